// One locale's compiled tables, linked in, and its built module: the table
// invariants, and every identifier of the 24-bit space looked up through the
// module against the compiler's own reading of the sources.
#include "catalog_tables.h"
#include "module_fixture.h"
#include "pipeline.h"
#include "source_tree.h"
#include "utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>

namespace {

using namespace qztables;

std::vector<qzcat::SourceMessage> complete_list() {
  std::vector<qzcat::SourceFile> files;
  qzcat::Diagnostics errors;
  const std::string path = QZMSG_COMPLETE_LIST;
  if (std::filesystem::is_directory(path)) {
    qzcat::read_source_directory(path, files, errors);
  } else {
    files.emplace_back();
    qzcat::read_source_file(path, files.back(), errors);
  }
  for (const auto &e : errors)
    ADD_FAILURE() << e.format();
  std::vector<qzcat::SourceMessage> out;
  for (const auto &f : files)
    out.insert(out.end(), f.messages.begin(), f.messages.end());
  std::sort(out.begin(), out.end(),
            [](const auto &a, const auto &b) { return a.key() < b.key(); });
  return out;
}

bool in_storage(const char *text) {
  return text >= text_storage && text < text_storage + text_storage_size;
}

TEST(CompiledTables, Invariants) {
  ASSERT_GT(entry_count, 0);
  // 1: keys strictly increase, so each key occurs once.
  for (int32_t i = 1; i < entry_count; ++i)
    ASSERT_LT(entries[i - 1].key, entries[i].key) << "at index " << i;
  int32_t expected_start = 0;
  for (int32_t g = 0; g <= group_limit; ++g) {
    SCOPED_TRACE("group " + std::to_string(g));
    // 2: a count of 0 exactly when the start is -1.
    ASSERT_GE(group_count[g], 0);
    ASSERT_EQ(group_count[g] == 0, group_start[g] == -1);
    if (group_count[g] == 0)
      continue;
    // 3: the groups with entries follow one another without gaps.
    ASSERT_EQ(group_start[g], expected_start);
    expected_start += group_count[g];
    // 4: every entry of the slice belongs to the group.
    for (int32_t i = group_start[g]; i < group_start[g] + group_count[g]; ++i)
      ASSERT_EQ(entries[i].key >> 13, g);
  }
  EXPECT_EQ(expected_start, entry_count);
  // 5: the limit is the highest group with an entry.
  EXPECT_GT(group_count[group_limit], 0);
  EXPECT_EQ(entries[entry_count - 1].key >> 13, group_limit);
  // 6 and 7: texts are valid UTF-8 within the storage, and equal texts share
  // one string, the empty one included.
  std::map<std::string, const char *> by_text;
  for (int32_t i = 0; i < entry_count; ++i) {
    const char *t = entries[i].text;
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(in_storage(t));
    ASSERT_LE(t + std::strlen(t), text_storage + text_storage_size - 1);
    ASSERT_EQ(qzcat::find_invalid_utf8(t), std::string_view::npos);
    const auto [it, fresh] = by_text.emplace(t, t);
    ASSERT_EQ(it->second, t) << "text stored twice: " << t;
  }
  const auto empty = by_text.find("");
  if (empty != by_text.end()) {
    EXPECT_EQ(empty->second, text_storage);
  }
  std::set<const char *> pointers;
  for (int32_t i = 0; i < entry_count; ++i)
    pointers.insert(entries[i].text);
  EXPECT_EQ(pointers.size(), by_text.size());
}

TEST(CompiledTables, HoldExactlyTheSources) {
  const auto sources = complete_list();
  ASSERT_EQ(static_cast<std::size_t>(entry_count), sources.size());
  for (std::size_t i = 0; i < sources.size(); ++i) {
    ASSERT_EQ(entries[i].key, sources[i].key());
    ASSERT_EQ(std::string(entries[i].text), sources[i].text)
        << sources[i].file << ":" << sources[i].line;
  }
  EXPECT_EQ(group_limit, sources.back().group);
}

// Identifier of a key, written out here rather than taken from the header.
uint32_t identifier_of_key(uint32_t key) {
  const uint32_t group = key >> 13;
  const uint32_t number = key & 0x1FFF;
  return (group << 11) | (number & 0x7FF) | ((number >> 11) << 22);
}

TEST(ModuleLookup, EveryIdentifierAnswersAsTheSourcesSay) {
  const auto sources = complete_list();
  qztest::LoadedModule m(QZMSG_LOCALE);
  ASSERT_NE(m.instance, nullptr);
  qzinstance *inst = m.instance;
  std::map<std::string, const char *> address_of_text;
  std::size_t next = 0, found = 0, failures = 0;
  for (uint32_t key = 0; key < (1u << 24) && failures < 10; ++key) {
    // Vary the ignored top byte across the space.
    const uint32_t id =
        identifier_of_key(key) | ((key * 2654435761u) & 0xFF000000u);
    const char *text = "unset";
    const uint32_t rc = inst->lookup(inst, id, &text);
    const bool listed = next < sources.size() &&
                        static_cast<uint32_t>(sources[next].key()) == key;
    const std::string *expected =
        listed && !sources[next].text.empty() ? &sources[next].text : nullptr;
    if (listed)
      ++next;
    if (expected == nullptr) {
      if (rc != qzrc_notfound || text != nullptr) {
        ADD_FAILURE() << "key " << key << " should not be found";
        ++failures;
      }
      continue;
    }
    if (rc != qzrc_ok || text == nullptr || *expected != text) {
      ADD_FAILURE() << "key " << (key >> 13) << "/" << (key & 0x1FFF)
                    << " expected \"" << *expected << "\"";
      ++failures;
      continue;
    }
    ++found;
    // Equal texts come back at one address.
    const auto [it, fresh] = address_of_text.emplace(*expected, text);
    if (it->second != text) {
      ADD_FAILURE() << "two addresses for \"" << *expected << "\"";
      ++failures;
    }
  }
  EXPECT_EQ(next, sources.size());
  EXPECT_GT(found, 0u);
}

} // namespace
