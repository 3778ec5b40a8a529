// Builds the compiled tables of one locale from its complete message list.
#pragma once

#include "diagnostic.h"
#include "source_reader.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qzc {

struct CompiledEntry {
  std::int32_t key = 0;
  std::uint32_t text = 0; // index into CompiledCatalog::texts
};

// The tables that a locale module carries: entries sorted by key, the group
// index from group 0 to the group limit, and each distinct text once. texts[0]
// is always the empty string, shared by every entry with an empty text.
struct CompiledCatalog {
  std::vector<CompiledEntry> entries;
  std::vector<std::int32_t> group_start;
  std::vector<std::int32_t> group_count;
  std::int32_t group_limit = -1;
  std::vector<std::string> texts;
};

// Sorts, indexes and deduplicates. Refuses (returns false, with one
// diagnostic per problem) a list with two messages of one key, an "absent"
// line, or no message at all.
bool build_catalog(const std::vector<qzcat::SourceMessage> &messages,
                   const std::string &catalog_name, CompiledCatalog &out,
                   qzcat::Diagnostics &errors);

// Bytes of text storage: every distinct text with its terminating NUL.
std::size_t text_storage_bytes(const CompiledCatalog &catalog);

} // namespace qzc
