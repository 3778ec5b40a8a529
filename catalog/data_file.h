// The lines of the tools' data files: "#" starts a comment line, blank
// lines are ignored, fields are separated by tabs or words by blanks.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace qzcat {

// Splits content into lines without their LF; the last line may lack it.
std::vector<std::string> split_lines(const std::string &content);

// The lines that hold data, each with its line number.
std::vector<std::pair<int, std::string>> data_lines(const std::string &content);

// The data lines of a tab-separated table, split into fields, without a
// first line whose first field is `heading` (the table's column names).
std::vector<std::pair<int, std::vector<std::string>>>
table_rows(const std::string &content, const std::string &heading);

// The tab-separated fields of a line (one field if it has no tab).
std::vector<std::string> tab_fields(const std::string &line);

// The blank-separated words of a line.
std::vector<std::string> words(const std::string &line);

} // namespace qzcat
