// Diagnostics of the catalog tools: "file:line: error: rule: what".
#pragma once

#include <string>
#include <vector>

namespace qzcat {

struct Diagnostic {
  std::string file;
  int line = 0; // 0 when the problem concerns the file or catalog as a whole
  std::string rule;
  std::string message;

  std::string format(const char *severity = "error") const;
};

using Diagnostics = std::vector<Diagnostic>;

} // namespace qzcat
