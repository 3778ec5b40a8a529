// What the readers promise for any input whatsoever. The fuzz targets run
// these checks on every input they make up, and the test suite runs them on
// the inputs kept in fuzz/regressions/.
#pragma once

#include <string>
#include <string_view>

namespace qzfuzz {

// Reads data as a catalog source file and, if it is accepted, compiles its
// messages. Returns the first broken promise, or an empty string.
std::string check_source_reader(std::string_view data);

// Reads data as one catalog text. Returns the first broken promise, or an
// empty string.
std::string check_text_reader(std::string_view data);

// Whether this build carries the text reader.
bool have_text_reader();

} // namespace qzfuzz
