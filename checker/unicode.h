// The character questions that the checks ask, answered with ICU.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qzcheck {

struct CodePoint {
  char32_t value = 0;
  std::size_t offset = 0; // byte offset in the text
};

// The code points of a text. A byte that does not begin a valid UTF-8
// sequence yields U+FFFD and reading goes on at the next byte.
std::vector<CodePoint> code_points(std::string_view text);

// True if the text is in normalization form C.
bool is_nfc(std::string_view text);

// The byte offset of the first code point from which text is not in
// normalization form C, or std::string_view::npos if it is.
std::size_t first_unnormalized(std::string_view text);

// An upper-case letter whose canonical decomposition carries a mark, as
// "É" or "Ž".
bool is_accented_capital(char32_t c);

// A character of general category Cc (C0 and C1 controls, DEL).
bool is_control(char32_t c);

// The columns a text takes in a terminal: two for wide and full-width
// characters (kana, Han, Hangul, "，"), one for the others.
std::size_t display_width(std::string_view text);

// Punctuation or a symbol (general category P* or S*): "。", "°", "¿".
bool is_punctuation_or_sign(char32_t c);

enum class Script { latin, cyrillic, han, kana, hangul, other };
// The script of a letter; digits, punctuation and marks are "other". The
// prolonged sound mark and the iteration marks count as kana.
Script script_of(char32_t c);

// "U+00A0".
std::string code_point_name(char32_t c);

// The UTF-8 bytes of one code point.
std::string to_utf8(char32_t c);

} // namespace qzcheck
