// The floor: the texts in a flat array indexed by a dense message number,
// so that a lookup is one load. No catalog format can do less; the gap to
// it is what the format's search costs.
#pragma once

#include "message_set.h"

#include <string>
#include <vector>

namespace qzbench {

class FloorFormat {
public:
  static constexpr const char *name = "floor";
  using Query = std::uint32_t; // index into the array
  struct Scratch {};

  explicit FloorFormat(const MessageSet &set) : set_(set) {}

  // Copies the texts into one block and points the array at them; the
  // last element, null, answers every key that is not in the set.
  bool open(std::string &error);
  std::vector<Query> queries(const std::vector<Probe> &probes) const;
  const void *find(Query index, Scratch &) const { return array_[index]; }
  std::string text(const void *found) const {
    return static_cast<const char *>(found);
  }
  std::size_t touch(const void *found) const;
  std::vector<std::string> files() const { return {}; }

private:
  const MessageSet &set_;
  std::string storage_;
  std::vector<const char *> array_;
};

} // namespace qzbench
