// The manners every command-line tool of the project keeps: --help prints
// the usage to standard output and exits 0, --version prints the version,
// a usage error names what was wrong and exits 2, and a failed write to
// standard output fails the command.
#pragma once

#include <string>

namespace qzcat {

struct Tool {
  const char *name;  // "qzcc"
  const char *usage; // the whole usage text, ending with a newline
};

// True, with status set, if the first argument asks for --help (or -h) or
// --version: the answer has been printed.
bool answered_help_or_version(const Tool &tool, int argc, char **argv,
                              int &status);

// Prints "name: problem" and the usage to standard error; returns 2.
int usage_error(const Tool &tool, const std::string &problem);

// Flushes standard output; if anything written to it was lost (a full
// disk, a closed pipe), says so and returns 1, else status.
int finish_output(const Tool &tool, int status);

} // namespace qzcat
