// Reader of catalog source files (.msg).
//
// A source file is UTF-8 text with LF line ends. Each line is one of:
//
//   # comment                      comment line (blank lines are ignored too)
//   group 159  # subject           starts the messages of a message group
//   572 |Test of H0: Kappa = 0|    message number and text
//   0x00475835 |...|               message named by its 32-bit identifier
//   110 ||                         the empty text
//   219 absent                     in a locale's overlay: key not held
//
// The text is everything between the first "|" after the number and the "|"
// that ends the line, byte for byte: no escapes, so trailing spaces stay
// visible and bars inside the text need no quoting.
#pragma once

#include "diagnostic.h"
#include "key.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qzcat {

struct SourceMessage {
  int group = 0;
  int number = 0;
  std::string text;
  bool absent = false; // "N absent": the locale does not hold this key
  std::string file;
  int line = 0;

  std::int32_t key() const { return catalog_key(group, number); }
};

struct SourceGroupHeader {
  int group = 0;
  int line = 0;
};

struct SourceFile {
  std::string path;
  std::vector<SourceGroupHeader> groups;
  std::vector<SourceMessage> messages;
  // For a locale's overlay: true for a file of a shared overlay that the
  // locale names, which its own files override.
  bool shared = false;
  // The words of the file's first comment line before its first group
  // line ("Frequency and contingency tables"), or empty.
  std::string heading;
};

// Reads one source from memory. Appends every problem found to errors and
// returns true if there was none.
bool read_source(const std::string &path, std::string_view content,
                 SourceFile &out, Diagnostics &errors);

// Reads a whole file into content.
bool read_whole_file(const std::string &path, std::string &content,
                     Diagnostics &errors);

// Reads one source file from disk.
bool read_source_file(const std::string &path, SourceFile &out,
                      Diagnostics &errors);

// The error for a message whose key an earlier line already gives: at the
// later line, naming the earlier one.
Diagnostic duplicate_key(const SourceMessage &later, const std::string &file,
                         int line);

// Formats one message as a source line, the inverse of the reader.
std::string format_message_line(int number, std::string_view text);

} // namespace qzcat
