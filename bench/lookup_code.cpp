/*
 * Runs objdump on the module and reads its output line by line, skipping up to the heading of the
 * lookup's symbol and then recording and counting instructions until the blank line that ends the
 * function.
 */
#include "lookup_code.h"

#include <cstdio>
#include <sstream>

namespace qzbench {

namespace {

// The lookup's symbol: qzrt::lookup(void*, unsigned, const char**).
constexpr const char *lookup_symbol = "<_ZN4qzrt6lookupEPvjPPKc>:";

// The mnemonic of an objdump line "  12b0:\tmov    %esi,%eax".
std::string mnemonic(const std::string &line) {
  // The example line gives mov. A line without a tab gives an empty string, which inspect_lookup
  // skips.
  const auto tab = line.find('\t');
  if (tab == std::string::npos)
    return "";
  std::istringstream rest(line.substr(tab + 1));
  std::string word;
  rest >> word;
  return word;
}

} // namespace

LookupCode inspect_lookup(const std::string &module_path) {
  LookupCode out;
  const std::string command = std::string(QZBENCH_OBJDUMP) +
                              " -d --no-show-raw-insn '" + module_path +
                              "' 2>/dev/null";
  FILE *pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    out.note = "cannot run objdump";
    return out;
  }
  bool inside = false;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
    std::string line(buffer);
    if (!line.empty() && line.back() == '\n')
      line.pop_back();
    if (!inside) {
      inside = line.find(lookup_symbol) != std::string::npos;
      continue;
    }
    if (line.empty())
      break;
    const std::string m = mnemonic(line);
    if (m.empty())
      continue;
    out.listing.push_back(line);
    ++out.instructions;
    // cmovne counts as a conditional move and jne as a conditional branch; jmp is unconditional
    // and adds only to instructions.
    if (m.rfind("cmov", 0) == 0)
      ++out.conditional_moves;
    else if (m[0] == 'j' && m != "jmp")
      ++out.conditional_branches;
  }
  pclose(pipe);
  // popen tells only whether the shell could be started, so an objdump that fails is noticed here,
  // by a count of zero.
  out.read = out.instructions > 0;
  if (!out.read)
    out.note = "no symbol for the lookup in " + module_path;
  return out;
}

} // namespace qzbench
