// What the compiler made of the module's lookup: its machine code, read
// back with objdump, with the conditional moves and conditional branches
// counted. A search written branch-free must show conditional moves, and
// only the branches that leave early or end the halving.
#pragma once

#include <string>
#include <vector>

namespace qzbench {

struct LookupCode {
  bool read = false;
  std::string note; // why it could not be read
  int instructions = 0;
  int conditional_moves = 0;
  int conditional_branches = 0;
  std::vector<std::string> listing;
};

LookupCode inspect_lookup(const std::string &module_path);

} // namespace qzbench
