// Reading every unit of a text, so that its pages become resident.
#pragma once

#include <cstddef>

namespace qzbench {

template <typename Unit> std::size_t touch_bytes(const Unit *text) {
  std::size_t sum = 0;
  for (; *text != 0; ++text)
    sum += static_cast<std::size_t>(*text);
  return sum;
}

} // namespace qzbench
