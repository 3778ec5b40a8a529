/*
 * Turns typed message names into numbers and back. The parsers share one strict digit parser and
 * add the limits on group, number and 32-bit identifier themselves. Results are stored only after
 * all parts have passed, so a failed parse leaves the caller's variables alone.
 * why_not_a_message_name parses again with wider digit limits to find the rule that a refused text
 * broke.
 */
#include "key.h"

#include <charconv>

namespace qzcat {

namespace {

// A number of 1 to max_digits digits in the given base, and nothing else.
std::optional<std::uint64_t> parse_number(std::string_view text, int base,
                                          std::size_t max_digits) {
  std::uint64_t value = 0;
  const char *end = text.data() + text.size();
  // The length cap keeps 16 hexadecimal digits within 64 bits; 20 decimal digits can still
  // overflow, which from_chars reports through ec.
  if (text.empty() || text.size() > max_digits || text.front() == '+' ||
      text.front() == '-')
    return std::nullopt;
  const auto [ptr, ec] = std::from_chars(text.data(), end, value, base);
  // Stopping short of end means trailing characters: "12a" converts to 12 but stops at the "a", so
  // it is refused.
  if (ec != std::errc() || ptr != end)
    return std::nullopt;
  return value;
}

} // namespace

bool parse_group_number(std::string_view text, int &group, int &number) {
  const std::size_t slash = text.find('/');
  if (slash == std::string_view::npos)
    return false;
  const auto g = parse_number(text.substr(0, slash), 10, 4);
  const auto n = parse_number(text.substr(slash + 1), 10, 4);
  if (!g || !n || *g > static_cast<std::uint64_t>(max_group) ||
      *n > static_cast<std::uint64_t>(max_number))
    return false;
  group = static_cast<int>(*g);
  number = static_cast<int>(*n);
  return true;
}

bool parse_group(std::string_view text, int &group) {
  const auto g = parse_number(text, 10, 4);
  if (!g || *g > static_cast<std::uint64_t>(max_group))
    return false;
  group = static_cast<int>(*g);
  return true;
}

std::string format_group_number(int group, int number) {
  return std::to_string(group) + "/" + std::to_string(number);
}

std::string format_key(std::int32_t key) {
  return format_group_number(key_group(key), key_number(key));
}

std::optional<std::uint32_t> parse_message_name(std::string_view text) {
  int group = 0, number = 0;
  if (text.find('/') != std::string_view::npos)
    return parse_group_number(text, group, number)
               ? std::optional<std::uint32_t>(message_identifier(group, number))
               : std::nullopt;
  std::optional<std::uint64_t> id;
  if (text.substr(0, 2) == "0x" || text.substr(0, 2) == "0X")
    id = parse_number(text.substr(2), 16, 16);
  else
    id = parse_number(text, 10, 20);
  // The digit limits alone admit larger values; leading zeros are fine as long as the value fits
  // 32 bits.
  if (!id || *id > 0xFFFFFFFFull)
    return std::nullopt;
  return static_cast<std::uint32_t>(*id);
}

std::string why_not_a_message_name(std::string_view text) {
  const std::size_t slash = text.find('/');
  if (slash != std::string_view::npos) {
    // Twenty digits instead of four, so that 159/99999 is reported as above the limit and not as
    // malformed.
    const auto g = parse_number(text.substr(0, slash), 10, 20);
    const auto n = parse_number(text.substr(slash + 1), 10, 20);
    if (!g || !n)
      return "write a message as group/number in decimal digits (159/572)";
    if (*g > static_cast<std::uint64_t>(max_group))
      return "the group is above " + std::to_string(max_group);
    if (*n > static_cast<std::uint64_t>(max_number))
      return "the message number is above " + std::to_string(max_number);
    // Both values are in range here, so it was the length that failed, as in 00159/572.
    return "write the group and the number with at most four digits each";
  }
  return "not a message: write group/number (159/572), a hexadecimal "
         "identifier (0x00475835) or a decimal one of at most 32 bits";
}

} // namespace qzcat
