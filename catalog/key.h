// Message groups, numbers, catalog keys and identifiers as the catalog
// tools see them: one definition, built on the identifier layout of
// qzmsg.h, of their limits, of the catalog key and of how a message is
// written ("159/572").
#pragma once

#include "qzmsg.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qzcat {

inline constexpr int max_group = static_cast<int>(QZMSG_MAX_GROUP);
inline constexpr int max_number = static_cast<int>(QZMSG_MAX_NUMBER);

// The catalog key of a message: its group and number in one 24-bit
// number, in the order of the compiled entries.
inline std::int32_t catalog_key(int group, int number) {
  return static_cast<std::int32_t>(qzmsg_key(
      static_cast<std::uint32_t>(group), static_cast<std::uint32_t>(number)));
}
inline int key_group(std::int32_t key) {
  return static_cast<int>(qzmsg_key_group(static_cast<std::uint32_t>(key)));
}
inline int key_number(std::int32_t key) {
  return static_cast<int>(qzmsg_key_number(static_cast<std::uint32_t>(key)));
}

// The 32-bit identifier of a message and the message it names (bits 24-31
// are ignored, as the lookup ignores them).
inline std::uint32_t message_identifier(int group, int number) {
  return qzmsg_identifier(static_cast<std::uint32_t>(group),
                          static_cast<std::uint32_t>(number));
}
inline int identifier_group(std::uint32_t identifier) {
  return static_cast<int>(qzmsg_identifier_group(identifier));
}
inline int identifier_number(std::uint32_t identifier) {
  return static_cast<int>(qzmsg_identifier_number(identifier));
}

// "group/number": decimal digits, at most four on each side, within the
// limits. False, with group and number untouched, if the text is not one.
bool parse_group_number(std::string_view text, int &group, int &number);

// A group number alone: decimal digits, at most four, within the limit.
bool parse_group(std::string_view text, int &group);

// "159/572".
std::string format_group_number(int group, int number);
std::string format_key(std::int32_t key);

// A message as people type it: "group/number", a hexadecimal identifier
// ("0x00475835") or a decimal one. Returns its identifier.
std::optional<std::uint32_t> parse_message_name(std::string_view text);

// Why text is not a message name: "the message number is above 8191", ...
std::string why_not_a_message_name(std::string_view text);

} // namespace qzcat
