/*
 * Cuts text held in memory into lines, fields and words. table_rows() builds on data_lines(),
 * which builds on split_lines(), so line numbers count from 1 and include comment and blank lines.
 */
#include "data_file.h"

#include <sstream>

namespace qzcat {

// "a\n\nb\n" gives "a", "" and "b": a final LF adds no empty line, and empty content gives none.
std::vector<std::string> split_lines(const std::string &content) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < content.size()) {
    std::size_t end = content.find('\n', start);
    if (end == std::string::npos)
      end = content.size();
    lines.push_back(content.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

std::vector<std::pair<int, std::string>>
data_lines(const std::string &content) {
  std::vector<std::pair<int, std::string>> out;
  int line_no = 0;
  for (std::string &line : split_lines(content)) {
    ++line_no;
    const std::size_t pos = line.find_first_not_of(" \t");
    if (pos != std::string::npos && line[pos] != '#')
      out.emplace_back(line_no, std::move(line));
  }
  return out;
}

std::vector<std::string> tab_fields(const std::string &line) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = line.find('\t', start);
    // After the last tab, tab is npos and the huge count is clipped to the line's end. Empty
    // fields are kept, so "a\t" gives "a" and "".
    out.push_back(line.substr(start, tab - start));
    if (tab == std::string::npos)
      return out;
    start = tab + 1;
  }
}

std::vector<std::pair<int, std::vector<std::string>>>
table_rows(const std::string &content, const std::string &heading) {
  std::vector<std::pair<int, std::vector<std::string>>> out;
  for (const auto &[line_no, line] : data_lines(content)) {
    std::vector<std::string> f = tab_fields(line);
    // The heading is dropped only before the first kept row and only with a second field, so a
    // one-field row equal to it stays as data.
    if (out.empty() && !f.empty() && f[0] == heading && f.size() > 1)
      continue;
    out.emplace_back(line_no, std::move(f));
  }
  return out;
}

std::vector<std::string> words(const std::string &line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  std::string w;
  while (in >> w)
    out.push_back(w);
  return out;
}

} // namespace qzcat
