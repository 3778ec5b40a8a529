// libFuzzer target: the reader of one catalog text.
#include "checks.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Hands each input to the text reader's checks and, on a broken promise, prints it and aborts,
// which libFuzzer records as a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data,
                                      std::size_t size) {
  const std::string problem = qzfuzz::check_text_reader(
      std::string_view(reinterpret_cast<const char *>(data), size));
  if (!problem.empty()) {
    std::fprintf(stderr, "text reader: %s\n", problem.c_str());
    std::abort();
  }
  return 0;
}
