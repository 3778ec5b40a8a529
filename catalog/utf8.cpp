/*
 * Decodes UTF-8 one sequence at a time; the validator steps through a string with the decoder and
 * stops where it fails.
 */
#include "utf8.h"

namespace qzcat {

// pos must lie inside s. The outputs are written only on success.
bool decode_utf8(std::string_view s, std::size_t pos, char32_t &code_point,
                 std::size_t &length) {
  const auto byte = [&](std::size_t i) {
    return static_cast<unsigned char>(s[i]);
  };
  const unsigned char lead = byte(pos);
  if (lead < 0x80) {
    code_point = lead;
    length = 1;
    return true;
  }
  std::size_t need;
  char32_t cp;
  char32_t minimum;
  if (lead >= 0xC2 && lead <= 0xDF) {
    need = 1;
    cp = lead & 0x1F;
    minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    need = 2;
    cp = lead & 0x0F;
    minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    need = 3;
    cp = lead & 0x07;
    minimum = 0x10000;
  } else {
    return false; // continuation byte, C0/C1 overlong lead, or F5..FF
  }
  // pos + need is the index of the last byte. E2 82 AC needs 2 more and gives 0x20AC.
  if (pos + need >= s.size())
    return false; // truncated at the end of the string
  for (std::size_t i = 1; i <= need; ++i) {
    const unsigned char c = byte(pos + i);
    if ((c & 0xC0) != 0x80)
      return false;
    cp = (cp << 6) | (c & 0x3F);
  }
  // The lead alone does not exclude these: E0 80 80 decodes to 0, below 0x800, and F4 90 80 80 to
  // 0x110000.
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
    return false;
  code_point = cp;
  length = need + 1;
  return true;
}

std::size_t find_invalid_utf8(std::string_view s) {
  std::size_t pos = 0;
  while (pos < s.size()) {
    char32_t cp;
    std::size_t length;
    if (!decode_utf8(s, pos, cp, length))
      return pos;
    pos += length;
  }
  return std::string_view::npos;
}

} // namespace qzcat
