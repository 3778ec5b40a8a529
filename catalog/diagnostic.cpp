/*
 * Builds one line of text per diagnostic; a line of 0 or less is left out together with its colon.
 */
#include "diagnostic.h"

namespace qzcat {

std::string Diagnostic::format(const char *severity) const {
  std::string out = file;
  if (line > 0)
    out += ':' + std::to_string(line);
  out += ": ";
  out += severity;
  out += ": ";
  out += rule;
  out += ": ";
  out += message;
  return out;
}

} // namespace qzcat
