// UTF-8 validation and decoding for catalog sources.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace qzcat {

// Decodes one UTF-8 sequence at s[pos]. On success stores the code point and
// the sequence length and returns true. Rejects overlong forms, surrogates,
// code points above U+10FFFF and truncated sequences.
bool decode_utf8(std::string_view s, std::size_t pos, char32_t &code_point,
                 std::size_t &length);

// Returns the offset of the first byte that does not start a valid UTF-8
// sequence, or std::string_view::npos if the whole string is valid.
std::size_t find_invalid_utf8(std::string_view s);

} // namespace qzcat
