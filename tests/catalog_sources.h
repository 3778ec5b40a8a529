// The answers a locale's module must give, read from the catalog sources it
// was built from.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace qztest {

// Catalog key (group << 13 | number) to text, for every message of the
// locale's complete list; an empty text is a message the module answers as
// not found. Fails the test if the sources cannot be read.
std::unordered_map<std::int32_t, std::string>
expected_texts(const std::string &code);

} // namespace qztest
