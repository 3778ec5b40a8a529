// The catalog sources of one locale on disk.
//
// catalogs/en/ holds the complete English catalog, one <group>.msg per
// message group. Every other locale's directory holds carried-groups.txt,
// the groups its module carries, and .msg files with only what differs from
// English: its own wordings, its empty texts, keys English lacks, and
// "absent" lines for English keys it does not hold.
#pragma once

#include "diagnostic.h"
#include "source_reader.h"

#include <string>
#include <vector>

namespace qzcat {

inline constexpr const char *carried_groups_file = "carried-groups.txt";
inline constexpr const char *shared_overlays_file = "shared-overlays.txt";

// The .msg files of a directory, sorted by name.
std::vector<std::string> list_sources(const std::string &directory,
                                      Diagnostics &errors);

// Reads every .msg file of a directory. A file named after a group
// (165.msg) may open that group only.
bool read_source_directory(const std::string &directory,
                           std::vector<SourceFile> &out, Diagnostics &errors);

// A locale's overlay: the .msg files of its directory and, if it has a
// shared-overlays.txt, those of the directories it lists (one a line,
// relative to the directory above the locale's, "#" starting a comment),
// marked shared.
bool read_overlay(const std::string &locale_dir, std::vector<SourceFile> &out,
                  Diagnostics &errors);

struct CarriedGroup {
  int group = 0;
  int line = 0;
};

// Reads a carried-groups list: group numbers separated by blanks or line
// ends, "#" starting a comment that runs to the end of the line.
bool read_carried_groups(const std::string &path, std::string_view content,
                         std::vector<CarriedGroup> &out, Diagnostics &errors);
bool read_carried_groups_file(const std::string &path,
                              std::vector<CarriedGroup> &out,
                              Diagnostics &errors);

} // namespace qzcat
