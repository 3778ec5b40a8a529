/*
 * Answers help and version requests, reports usage errors and turns lost standard output into a
 * failing exit status. The help and version answers go through finish_output() too, so their
 * status becomes 1 if they could not be written.
 */
#include "cli.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#ifndef QZMSG_VERSION
#define QZMSG_VERSION "unknown"
#endif

namespace qzcat {

bool answered_help_or_version(const Tool &tool, int argc, char **argv,
                              int &status) {
  if (argc < 2)
    return false;
  const std::string_view first = argv[1];
  if (first == "--help" || first == "-h" || first == "help") {
    std::fputs(tool.usage, stdout);
    status = finish_output(tool, 0);
    return true;
  }
  if (first == "--version") {
    std::printf("%s %s\n", tool.name, QZMSG_VERSION);
    status = finish_output(tool, 0);
    return true;
  }
  return false;
}

int usage_error(const Tool &tool, const std::string &problem) {
  if (!problem.empty())
    std::fprintf(stderr, "%s: %s\n", tool.name, problem.c_str());
  std::fputs(tool.usage, stderr);
  return 2;
}

int finish_output(const Tool &tool, int status) {
  // Cleared so that an old error is not named: ferror() may recall an earlier failed write while
  // this flush succeeds, and then "write error" is printed.
  errno = 0;
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "%s: cannot write the output: %s\n", tool.name,
                 errno != 0 ? std::strerror(errno) : "write error");
    return 1;
  }
  return status;
}

} // namespace qzcat
