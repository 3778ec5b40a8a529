// The compiled catalog of one locale, as the module's lookup reads it.
//
// The catalog compiler generates the definitions; every locale module links
// exactly one set. All of it is constant: after relocation it lies in
// read-only memory.
#pragma once

#include <cstdint>

#pragma GCC visibility push(hidden)

namespace qztables {

struct entry {
  std::int32_t key; // group << 13 | message number
  const char *text; // never null; empty texts point at text_storage
};

// Sorted by key, strictly increasing.
extern const entry entries[];
extern const std::int32_t entry_count;

// One element per group from 0 to group_limit: index of the group's first
// entry (-1 if none) and its number of entries (0 if none).
extern const std::int32_t group_start[];
extern const std::int32_t group_count[];

// Highest group with entries.
extern const std::int32_t group_limit;

// Every distinct text once, NUL-terminated. The first byte is the NUL of the
// one shared empty text, so every entry with an empty text points here.
extern const char text_storage[];
extern const std::int32_t text_storage_size;

} // namespace qztables

#pragma GCC visibility pop
