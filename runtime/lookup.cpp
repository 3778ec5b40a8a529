// Message lookup: identifier -> group slice -> binary search by key.
#include "catalog_tables.h"
#include "module_state.h"

namespace qzrt {

uint32_t lookup(void *instance, uint32_t identifier, const char **text_out) {
  if (instance == nullptr)
    return qzrc_badhandle;
  const auto group = static_cast<int32_t>((identifier >> 11) & 0x7FFu);
  const auto key = static_cast<int32_t>(qzmsg_identifier_key(identifier));
  // The limit check comes first, so no array is read out of its bounds.
  if (group <= qztables::group_limit) {
    const int32_t count = qztables::group_count[group];
    const int32_t start = qztables::group_start[group];
    if (count != 0 && start >= 0) {
      int32_t lo = start;
      int32_t hi = start + count - 1;
      while (lo <= hi) {
        const int32_t mid = lo + (hi - lo) / 2;
        const int32_t k = qztables::entries[mid].key;
        if (key < k) {
          hi = mid - 1;
        } else if (key > k) {
          lo = mid + 1;
        } else {
          const char *text = qztables::entries[mid].text;
          if (text[0] == '\0')
            break; // an empty text counts as no text
          *text_out = text;
          return qzrc_ok;
        }
      }
    }
  }
  *text_out = nullptr;
  return qzrc_notfound;
}

} // namespace qzrt
