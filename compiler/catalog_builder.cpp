/*
 * Turns a message list into sorted, indexed tables in two phases. The first collects every problem
 * it can find and leaves the output alone; the second runs only on a list with unique keys and
 * fills the tables from scratch. The group index relies on the sorted order, because it describes
 * each group as one run of entries.
 */
#include "catalog_builder.h"

#include <algorithm>
#include <unordered_map>

namespace qzc {

bool build_catalog(const std::vector<qzcat::SourceMessage> &messages,
                   const std::string &catalog_name, CompiledCatalog &out,
                   qzcat::Diagnostics &errors) {
  bool ok = true;
  // Pointers spare copying the messages; they hold as long as the caller's vector is not changed.
  std::vector<const qzcat::SourceMessage *> sorted;
  sorted.reserve(messages.size());
  for (const qzcat::SourceMessage &m : messages) {
    if (m.absent) {
      errors.push_back(qzcat::Diagnostic{
          m.file, m.line, "absent in complete list",
          "\"absent\" belongs in a locale's overlay; the compiler reads the "
          "complete message list of one locale"});
      ok = false;
      continue;
    }
    sorted.push_back(&m);
  }
  // This tests the input, not the sorted list: a list of nothing but absent lines has had its
  // diagnostics above.
  if (messages.empty()) {
    errors.push_back(qzcat::Diagnostic{catalog_name, 0, "empty catalog",
                                       "the sources hold no message"});
    return false;
  }
  // Stable, so messages of one key stay in input order and the later one is reported against the
  // earlier. Three of one key give two diagnostics.
  std::stable_sort(
      sorted.begin(), sorted.end(),
      [](const qzcat::SourceMessage *a, const qzcat::SourceMessage *b) {
        return a->key() < b->key();
      });
  for (std::size_t i = 1; i < sorted.size(); ++i) {
    const qzcat::SourceMessage &a = *sorted[i - 1];
    const qzcat::SourceMessage &b = *sorted[i];
    if (a.key() == b.key()) {
      errors.push_back(qzcat::duplicate_key(b, a.file, a.line));
      ok = false;
    }
  }
  if (!ok)
    return false;

  out = CompiledCatalog{};
  // Slot 0 and its index entry come first, so that an empty message text finds index 0 like any
  // repeated text.
  out.texts.emplace_back();
  std::unordered_map<std::string_view, std::uint32_t> index;
  index.emplace(std::string_view(), 0);
  // One slot for the empty text and at most one per message: push_back below can never exceed
  // this.
  out.texts.reserve(sorted.size() + 1);
  out.entries.reserve(sorted.size());
  for (const qzcat::SourceMessage *m : sorted) {
    auto found = index.find(m->text);
    std::uint32_t text_index;
    if (found == index.end()) {
      text_index = static_cast<std::uint32_t>(out.texts.size());
      out.texts.push_back(m->text);
      // texts is reserved, so the views into it stay valid.
      index.emplace(out.texts.back(), text_index);
    } else {
      text_index = found->second;
    }
    out.entries.push_back(CompiledEntry{m->key(), text_index});
  }

  // The shift drops the low 13 bits and leaves the group: key 1303100 is 159 * 8192 + 572, so
  // group 159. The last entry has the highest key and thus the limit.
  out.group_limit = out.entries.back().key >> 13;
  const auto groups = static_cast<std::size_t>(out.group_limit) + 1;
  out.group_start.assign(groups, -1);
  out.group_count.assign(groups, 0);
  for (std::size_t i = 0; i < out.entries.size(); ++i) {
    const auto g = static_cast<std::size_t>(out.entries[i].key >> 13);
    // Only the first entry of a group sets its start. A group without entries keeps start -1 and
    // count 0.
    if (out.group_count[g]++ == 0)
      out.group_start[g] = static_cast<std::int32_t>(i);
  }
  return true;
}

std::size_t text_storage_bytes(const CompiledCatalog &catalog) {
  std::size_t bytes = 0;
  for (const std::string &t : catalog.texts)
    bytes += t.size() + 1;
  return bytes;
}

} // namespace qzc
