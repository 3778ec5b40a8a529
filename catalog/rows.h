// A catalog as tab-separated rows, for tools in other languages: they read
// and write catalog sources only through these rows, so the source format
// has one reader and one writer.
//
// Read rows (qzcc rows), columns kind, group, number, text, file, line:
//   group    a "group N" line of an English source file
//   carried  a group of a locale's carried-groups list
//   message  a message and its text, with the file and line it stands at
//   absent   an English key that a locale's overlay does not hold
// Texts hold no tab, line end or other control character (the sources
// refuse them), so a row is the text byte for byte.
//
// Rows to write (qzcc write), columns kind, group, number, text:
//   heading  the comment line that opens the group's file (number empty)
//   comment  a comment line before the next message (number empty)
//   message  a message and its text
// A first line "kind TAB group ..." is a heading and is skipped; lines that
// begin with "#" and blank lines are ignored. Messages are written in the
// order of their rows, each comment before the message that follows it.
#pragma once

#include "diagnostic.h"

#include <string>
#include <string_view>

namespace qzcat {

inline constexpr const char *rows_heading =
    "kind\tgroup\tnumber\ttext\tfile\tline\n";

// The rows of the English catalog in directory: its files in name order,
// each group line and message in file order. Refuses a key given twice and
// "absent" lines.
bool english_rows(const std::string &directory, std::string &out,
                  Diagnostics &errors);

// The rows of a locale's own sources as they stand: its carried groups,
// then the group lines, messages and absent keys of its overlay files.
bool overlay_rows(const std::string &locale_dir, std::string &out,
                  Diagnostics &errors);

// The rows of a locale's complete catalog: its carried groups, then its
// merged messages in key order, each where its text stands.
bool locale_rows(const std::string &reference_dir,
                 const std::string &locale_dir, std::string &out,
                 Diagnostics &errors);

// Writes one <group>.msg file per group of the rows into directory. Every
// row is checked first, and every file is read back as a source before
// anything is written; on any error nothing is written.
bool write_sources_from_rows(const std::string &rows_path,
                             std::string_view rows,
                             const std::string &directory, Diagnostics &errors);

} // namespace qzcat
