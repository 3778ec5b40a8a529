// A catalog source that is hard on the compiler but valid: a text of one
// megabyte, texts that are nothing but quotes, backslashes, bars or
// four-byte characters, the highest message number written as an
// identifier, and no newline after the last line. The build compiles it
// into a module of its own, k9w3xx, whose answers the tests compare with
// these texts.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace qztest {

inline constexpr int hostile_group = 139;

struct HostileText {
  int number;
  std::string text;
};

inline std::string megabyte_text() {
  // Every kind of byte the table writer has to escape or keep, in a unit
  // that is repeated up to one megabyte; ASCII pads the end so that no
  // sequence is cut.
  const std::string unit = "Ab \"%*s\" \\n 100%% é€😀 |x| ? \\\\0 */ ";
  constexpr std::size_t size = 1 << 20;
  std::string text;
  text.reserve(size);
  while (text.size() + unit.size() <= size)
    text += unit;
  text.append(size - text.size(), 'z');
  return text;
}

inline std::vector<HostileText> hostile_texts() {
  return {
      {1, megabyte_text()},
      {2, "\\"},
      {3, "|"},
      {4, "\"\"\""},
      {5, "😀𝄞🀄"},
      {6, "%"},
      {8191, "the highest number, named by its identifier"},
  };
}

// The source file: group line, then one line per text; the last one,
// given by identifier, ends the file without a newline.
inline std::string hostile_source() {
  std::string out = "group " + std::to_string(hostile_group) + "\n";
  for (const HostileText &t : hostile_texts()) {
    if (t.number == 8191)
      out += "0x00C45FFF |" + t.text + "|";
    else
      out += std::to_string(t.number) + " |" + t.text + "|\n";
  }
  return out;
}

} // namespace qztest
