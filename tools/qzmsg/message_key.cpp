/*
 * Turns typed text into a 32-bit identifier: a slash selects two decimal halves, checked against
 * 2047 and 8191 before they are combined, and without one the prefix picks base 16 or 10.
 */
#include "message_key.h"

#include "qzmsg.h"

#include <charconv>

namespace qzmsg {

namespace {

std::optional<std::uint64_t> parse_number(std::string_view text, int base) {
  std::uint64_t value = 0;
  const char *end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value, base);
  // from_chars stops at the first non-digit, so ptr != end rejects "12x".
  if (text.empty() || ec != std::errc() || ptr != end)
    return std::nullopt;
  return value;
}

} // namespace

std::optional<std::uint32_t> parse_message_key(std::string_view text) {
  const std::size_t slash = text.find('/');
  if (slash != std::string_view::npos) {
    const auto group = parse_number(text.substr(0, slash), 10);
    const auto number = parse_number(text.substr(slash + 1), 10);
    if (!group || !number || *group > 2047 || *number > 8191)
      return std::nullopt;
    return qzmsg_identifier(static_cast<std::uint32_t>(*group),
                            static_cast<std::uint32_t>(*number));
  }
  std::optional<std::uint64_t> id;
  if (text.substr(0, 2) == "0x" || text.substr(0, 2) == "0X")
    id = parse_number(text.substr(2), 16);
  else
    id = parse_number(text, 10);
  // Parsing in 64 bits lets 4294967296 be refused here instead of wrapping to 0.
  if (!id || *id > 0xFFFFFFFFull)
    return std::nullopt;
  return static_cast<std::uint32_t>(*id);
}

} // namespace qzmsg
