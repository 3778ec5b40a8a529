// Writes the complete message list of a locale from the English catalog and
// the locale's overlay.
#pragma once

#include "diagnostic.h"
#include "source_reader.h"
#include "source_tree.h"

#include <string>
#include <vector>

namespace qzcat {

// For every carried group: English's messages, with the overlay's texts put
// in their place, the overlay's extra keys added and its "absent" keys left
// out. The result is sorted by key. Refuses an overlay that names a group
// the locale does not carry, a carried group that English lacks, an "absent"
// key that English does not hold, or one key given twice; a refused overlay
// still yields the list, each key as first given, for a checker to go on.
bool merge_locale(const std::vector<SourceFile> &reference,
                  const std::string &carried_path,
                  const std::vector<CarriedGroup> &carried,
                  const std::vector<SourceFile> &overlay,
                  std::vector<SourceMessage> &out, Diagnostics &errors);

// Reads the English catalog in reference_dir and the locale in locale_dir
// (its carried-groups list and overlay) and merges them as merge_locale
// does; carried receives the locale's carried groups and carried_path the
// list's path.
bool merge_directories(const std::string &reference_dir,
                       const std::string &locale_dir,
                       std::vector<SourceMessage> &out,
                       std::vector<CarriedGroup> &carried,
                       std::string &carried_path, Diagnostics &errors);

// Renders a sorted message list as one source file with a group line before
// each group.
std::string render_message_list(const std::vector<SourceMessage> &messages,
                                const std::string &heading);

} // namespace qzcat
