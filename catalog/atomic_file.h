// Writing output files whole or not at all.
#pragma once

#include <string>
#include <string_view>

namespace qzcat {

// Writes content to a temporary file beside path and renames it into place,
// so that readers never see a partial file. Returns false and sets error on
// failure, leaving no temporary file behind. An existing path that is not a
// regular file (a symbolic link, a FIFO, a device) is refused.
bool write_file_atomically(const std::string &path, std::string_view content,
                           std::string &error);

// Removes a stale output so that a refused input leaves nothing behind; only
// a regular file is removed.
void remove_output(const std::string &path);

} // namespace qzcat
