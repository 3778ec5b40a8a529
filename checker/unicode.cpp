/*
 * Classifies characters and measures UTF-8 text for the checks, with no state kept between calls.
 * Text goes in as bytes: code_points splits it and display_width adds up columns over that split,
 * while the two normalization functions convert the text to ICU's UTF-16 string instead. The other
 * functions take a single code point and read its Unicode properties or write it out. An ICU
 * failure yields the answer for a character or text that does not qualify.
 */
#include "unicode.h"

#include "utf8.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>

#include <cstdint>
#include <cstdio>

namespace qzcheck {

std::vector<CodePoint> code_points(std::string_view text) {
  std::vector<CodePoint> out;
  // No code point takes less than one byte, so the byte count is an upper bound and the vector
  // never reallocates.
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    char32_t c = 0;
    std::size_t length = 0;
    if (!qzcat::decode_utf8(text, pos, c, length)) {
      // Both values are set again whatever the decoder left in them; the length of 1 keeps the
      // loop moving. The bytes 61 FF 62 give U+0061 at offset 0, U+FFFD at 1 and U+0062 at 2.
      c = 0xFFFD;
      length = 1;
    }
    out.push_back(CodePoint{c, pos});
    pos += length;
  }
  return out;
}

bool is_nfc(std::string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2 *nfc = icu::Normalizer2::getNFCInstance(status);
  if (U_FAILURE(status))
    return false;
  const icu::UnicodeString s = icu::UnicodeString::fromUTF8(
      icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  const bool normalized = nfc->isNormalized(s, status);
  return U_SUCCESS(status) && normalized;
}

std::size_t first_unnormalized(std::string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2 *nfc = icu::Normalizer2::getNFCInstance(status);
  // Offset 0 marks the whole text as suspect, in step with is_nfc, which answers false on the same
  // failure.
  if (U_FAILURE(status))
    return 0;
  const icu::UnicodeString s = icu::UnicodeString::fromUTF8(
      icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  if (nfc->isNormalized(s, status) && U_SUCCESS(status))
    return std::string_view::npos;
  // The span that is surely normalized ends before the first character
  // that changes (a letter that composes with the mark after it).
  const int32_t units = nfc->spanQuickCheckYes(s, status);
  // ICU counts in UTF-16 units but callers need bytes, so the UTF-8 length of each code point in
  // the span is added up. For "é" followed by "e" and U+0301 the span is one unit and the result
  // is 2.
  std::size_t byte = 0;
  for (int32_t i = 0; i < units;) {
    const UChar32 c = s.char32At(i);
    byte += c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    i = s.moveIndex32(i, 1);
  }
  return byte;
}

bool is_accented_capital(char32_t c) {
  const auto cp = static_cast<UChar32>(c);
  if (!u_isupper(cp))
    return false;
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2 *nfd = icu::Normalizer2::getNFDInstance(status);
  icu::UnicodeString decomposition;
  if (U_FAILURE(status) || !nfd->getDecomposition(cp, decomposition))
    return false;
  // Having a decomposition is not enough, as some are a single other letter: the ohm sign becomes
  // a plain omega and yields false. "É" becomes "E" and U+0301, whose combining class is not zero.
  for (int32_t i = 0; i < decomposition.length();) {
    const UChar32 part = decomposition.char32At(i);
    if (u_getCombiningClass(part) != 0)
      return true;
    i += U16_LENGTH(part);
  }
  return false;
}

bool is_control(char32_t c) {
  return u_charType(static_cast<UChar32>(c)) == U_CONTROL_CHAR;
}

std::size_t display_width(std::string_view text) {
  std::size_t width = 0;
  for (const CodePoint &cp : code_points(text)) {
    const auto c = static_cast<UChar32>(cp.value);
    const auto ea = static_cast<UEastAsianWidth>(
        u_getIntPropertyValue(c, UCHAR_EAST_ASIAN_WIDTH));
    // Characters of ambiguous width, such as "°", count as one column, so "a。" is 3 wide.
    width += ea == U_EA_WIDE || ea == U_EA_FULLWIDTH ? 2 : 1;
  }
  return width;
}

bool is_punctuation_or_sign(char32_t c) {
  constexpr std::uint32_t mask =
      U_GC_P_MASK | U_GC_S_MASK; // every P* and S* category
  return (U_GET_GC_MASK(static_cast<UChar32>(c)) & mask) != 0;
}

Script script_of(char32_t c) {
  const auto cp = static_cast<UChar32>(c);
  // These come before the script lookup because Unicode gives the prolonged sound mark U+30FC the
  // script Common, which the switch would turn into "other".
  if (c == 0x30FC || c == 0x309D || c == 0x309E || c == 0x30FD || c == 0x30FE)
    return Script::kana;
  if (c == 0x3005) // ideographic iteration mark
    return Script::han;
  if (!u_isalpha(cp))
    return Script::other;
  UErrorCode status = U_ZERO_ERROR;
  const UScriptCode script = uscript_getScript(cp, &status);
  if (U_FAILURE(status))
    return Script::other;
  switch (script) {
  case USCRIPT_LATIN:
    return Script::latin;
  case USCRIPT_CYRILLIC:
    return Script::cyrillic;
  case USCRIPT_HAN:
    return Script::han;
  case USCRIPT_HIRAGANA:
  case USCRIPT_KATAKANA:
    return Script::kana;
  case USCRIPT_HANGUL:
    return Script::hangul;
  default:
    return Script::other;
  }
}

std::string code_point_name(char32_t c) {
  // "U+", at most eight hexadecimal digits and the NUL make 11 bytes. Shorter values are padded to
  // four digits, and U+1F600 keeps its five.
  char buf[16];
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
  return buf;
}

std::string to_utf8(char32_t c) {
  std::string out;
  // The lead byte carries the length and the top bits, each further byte six bits: U+00E9 becomes
  // C3 A9, and U+20AC becomes E2 82 AC.
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

} // namespace qzcheck
