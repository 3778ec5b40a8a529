/*
 * Edits a group's source by walking its lines and the sorted changes side by side. The source
 * reader tells which lines are messages of the group, and the others are copied. A change leaves
 * pending once it is handled, so what remains at the end is appended, or is a removal that found
 * no line.
 */
#include "source_edit.h"

#include "source_reader.h"

#include <vector>

namespace qzcat {

std::string edit_group_source(std::string_view content, int group,
                              const TextChanges &changes) {
  SourceFile file;
  Diagnostics ignored;
  // Errors can be ignored: a refused line is missing from by_line and is therefore copied
  // unchanged.
  read_source("", content, file, ignored);
  std::map<int, const SourceMessage *> by_line;
  for (const SourceMessage &m : file.messages)
    if (m.group == group && !m.absent)
      by_line[m.line] = &m;

  std::vector<std::string> lines;
  // Must split lines as read_source does, since by_line uses its line numbers.
  for (std::size_t start = 0; start < content.size();) {
    std::size_t end = content.find('\n', start);
    if (end == std::string_view::npos)
      end = content.size();
    lines.emplace_back(content.substr(start, end - start));
    start = end + 1;
  }
  if (lines.empty())
    lines.push_back("group " + std::to_string(group));

  TextChanges pending = changes;
  std::vector<std::string> out;
  int line_no = 0;
  for (const std::string &line : lines) {
    ++line_no;
    const auto m = by_line.find(line_no);
    if (m == by_line.end()) {
      out.push_back(line);
      continue;
    }
    // Relies on ascending numbers in the file: between lines for 5 and 9, a new 7 goes in before
    // 9.
    const int number = m->second->number;
    // New messages that come before this one.
    while (!pending.empty() && pending.begin()->first < number) {
      if (pending.begin()->second)
        out.push_back(format_message_line(pending.begin()->first,
                                          *pending.begin()->second));
      pending.erase(pending.begin());
    }
    const auto change = pending.find(number);
    if (change == pending.end()) {
      out.push_back(line);
      continue;
    }
    // Cutting after the first bar keeps "  572 |" of "  572 |old|", indentation included.
    if (change->second)
      out.push_back(line.substr(0, line.find('|') + 1) + *change->second + "|");
    pending.erase(change);
  }
  for (const auto &[number, text] : pending)
    if (text)
      out.push_back(format_message_line(number, *text));

  std::string result;
  for (const std::string &line : out)
    result += line + "\n";
  return result;
}

} // namespace qzcat
