// Message lookup: identifier -> group slice -> binary search by key.
#include "catalog_tables.h"
#include "module_state.h"

#include <cstddef>

namespace qzrt {

namespace {

// The last entry of the slice [first, first + count) whose key is not above
// key, or first itself if every key is above it; count is at least 1. Each
// step halves the part still in question and moves the base with a
// conditional move rather than a branch, so the search never waits for a
// mispredicted comparison; how many steps there are depends only on count,
// at most 12 for the largest group. Counting in size_t spares the
// sign extension of every index.
const qztables::entry *last_not_above(const qztables::entry *first,
                                      int32_t count, int32_t key) {
  std::size_t n = static_cast<std::size_t>(count);
  while (n > 1) {
    const std::size_t half = n / 2;
    first = first[half].key <= key ? first + half : first;
    n -= half;
  }
  return first;
}

} // namespace

uint32_t lookup(void *instance, uint32_t identifier, const char **text_out) {
  if (instance == nullptr)
    return qzrc_badhandle;
  const auto group = static_cast<int32_t>(qzmsg_identifier_group(identifier));
  const auto key = static_cast<int32_t>(qzmsg_identifier_key(identifier));
  const char *text = nullptr;
  // The limit check comes first, so no array is read out of its bounds. A
  // count that is not positive or a negative start means no entries.
  if (group <= qztables::group_limit) {
    const int32_t count = qztables::group_count[group];
    const int32_t start = qztables::group_start[group];
    if (count > 0 && start >= 0) {
      const qztables::entry *e =
          last_not_above(qztables::entries + start, count, key);
      // Every empty text is the one at text_storage, so comparing the
      // pointer answers "is the text empty" without reading the text.
      if (e->key == key && e->text != qztables::text_storage)
        text = e->text;
    }
  }
  *text_out = text;
  return text != nullptr ? qzrc_ok : qzrc_notfound;
}

} // namespace qzrt
