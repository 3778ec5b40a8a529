// Parsing of the message names people type: "group/number", a hexadecimal
// identifier "0x00475835" or a decimal identifier.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace qzmsg {

std::optional<std::uint32_t> parse_message_key(std::string_view text);

} // namespace qzmsg
