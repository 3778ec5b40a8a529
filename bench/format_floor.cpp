/*
 * Packs each distinct text once into a single block and answers a lookup from an array of pointers
 * into it.
 */
#include "format_floor.h"

#include "touch.h"

#include <map>

namespace qzbench {

bool FloorFormat::open(std::string &) {
  std::map<std::string, std::size_t> offset_of;
  for (const Message &m : set_.messages)
    if (!m.text.empty() && offset_of.emplace(m.text, storage_.size()).second)
      storage_.append(m.text).push_back('\0');
  // Pointers are taken only after the last append, since an append can move the block. The texts
  // ab, c, ab have offsets 0, 3 and 0.
  array_.clear();
  for (const Message &m : set_.messages)
    array_.push_back(m.text.empty() ? nullptr
                                    : storage_.data() + offset_of[m.text]);
  array_.push_back(nullptr);
  return true;
}

std::vector<FloorFormat::Query>
FloorFormat::queries(const std::vector<Probe> &probes) const {
  std::vector<Query> out;
  out.reserve(probes.size());
  for (const Probe &p : probes)
    out.push_back(
        static_cast<Query>(p.message >= 0 ? p.message : set_.messages.size()));
  return out;
}

std::size_t FloorFormat::touch(const void *found) const {
  return touch_bytes(static_cast<const char *>(found));
}

} // namespace qzbench
