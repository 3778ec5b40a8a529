/*
 * Converts catalog sources to tab-separated rows and back. english_rows and overlay_rows walk
 * source files in file order through add_file_rows, while locale_rows lists the merged messages.
 * write_sources_from_rows works in stages: it collects the rows by group, renders each group,
 * passes the rendered text through the source reader, and begins writing only if no stage added an
 * error. Errors found in the rendered text are traced back to the row that caused them.
 */
#include "rows.h"

#include "atomic_file.h"
#include "data_file.h"
#include "key.h"
#include "merge.h"
#include "source_reader.h"
#include "source_tree.h"

#include <filesystem>
#include <map>
#include <set>

namespace qzcat {

namespace {

// Joins the fields without escaping, so none may hold a tab or line end; the source reader refuses
// both in message texts. number is a string so that group and carried rows can leave it empty.
void add_row(std::string &out, const char *kind, int group, const char *number,
             std::string_view text, const std::string &file, int line) {
  out += kind;
  out += '\t';
  out += std::to_string(group);
  out += '\t';
  out += number;
  out += '\t';
  out += text;
  out += '\t';
  out += file;
  out += '\t';
  out += std::to_string(line);
  out += '\n';
}

void add_message_row(std::string &out, const SourceMessage &m) {
  add_row(out, m.absent ? "absent" : "message", m.group,
          std::to_string(m.number).c_str(), m.text, m.file, m.line);
}

// One group's file as the rows give it.
struct GroupFile {
  std::string heading;
  // Line of the heading row, 0 while none has come. It is kept apart from the text because a
  // heading row with an empty text still counts as the group's one heading.
  int heading_line = 0;
  struct Line {
    bool comment = false;
    int number = 0;
    std::string text;
    // Line in the rows file, kept so that an error in the rendered source can be reported where
    // the user can mend it.
    int row = 0;
  };
  // Comments and messages share one list so that their order among each other survives.
  std::vector<Line> lines;
};

// The reader counts columns in the source line; a row's reader counts them
// in its text.
std::string in_text_columns(const std::string &message, std::size_t prefix) {
  // For a line that starts with "572 |" the prefix is 5, so "column 8" becomes "column 3 of the
  // text".
  const std::size_t at = message.find("column ");
  if (at == std::string::npos)
    return message;
  std::size_t end = at + 7;
  std::size_t column = 0;
  while (end < message.size() && message[end] >= '0' && message[end] <= '9')
    column = column * 10 + static_cast<std::size_t>(message[end++] - '0');
  // Such a column lies before the text; subtracting would give 0 or wrap around, as the type is
  // unsigned.
  if (column <= prefix)
    return message;
  return message.substr(0, at) + "column " + std::to_string(column - prefix) +
         " of the text" + message.substr(end);
}

// write_sources_from_rows relies on this layout to map errors back: the heading line if there is
// one, the group line, then exactly one line per entry of lines. A change here needs the same
// change in its line arithmetic.
std::string render_group(int group, const GroupFile &g) {
  std::string out;
  if (!g.heading.empty())
    out += "# " + g.heading + "\n";
  out += "group " + std::to_string(group) + "\n";
  for (const GroupFile::Line &l : g.lines) {
    out += l.comment ? "# " + l.text : format_message_line(l.number, l.text);
    out += '\n';
  }
  return out;
}

} // namespace

namespace {

// The group lines and messages of files in file order; refuses a key given
// twice, and "absent" lines unless allowed.
bool add_file_rows(const std::vector<SourceFile> &files, bool allow_absent,
                   std::string &out, Diagnostics &errors) {
  bool ok = true;
  // One map serves all files, so a key repeated in another file is found too.
  std::map<std::int32_t, const SourceMessage *> seen;
  for (const SourceFile &f : files) {
    std::size_t next_message = 0;
    for (const SourceGroupHeader &h : f.groups) {
      // The messages that stand before the next group line follow it.
      while (next_message < f.messages.size() &&
             f.messages[next_message].line < h.line)
        add_message_row(out, f.messages[next_message++]);
      add_row(out, "group", h.group, "", "", f.path, h.line);
    }
    for (; next_message < f.messages.size(); ++next_message)
      add_message_row(out, f.messages[next_message]);
    // The rows are appended before these checks, so out can hold refused messages when the result
    // is false; both callers clear it then.
    for (const SourceMessage &m : f.messages) {
      if (m.absent && !allow_absent) {
        errors.push_back(
            Diagnostic{m.file, m.line, "absent in English",
                       "the English catalog gives every message it holds a "
                       "text"});
        ok = false;
        // A refused absent line does not enter seen, so it is not reported as a duplicate as well.
        continue;
      }
      const auto [it, fresh] = seen.emplace(m.key(), &m);
      if (!fresh) {
        errors.push_back(duplicate_key(m, it->second->file, it->second->line));
        ok = false;
      }
    }
  }
  return ok;
}

} // namespace

bool english_rows(const std::string &directory, std::string &out,
                  Diagnostics &errors) {
  std::vector<SourceFile> files;
  out = rows_heading;
  // A failed read ends the work here, so duplicates are looked for only once the whole directory
  // was read without error.
  if (!read_source_directory(directory, files, errors) ||
      !add_file_rows(files, false, out, errors)) {
    out.clear();
    return false;
  }
  return true;
}

bool overlay_rows(const std::string &locale_dir, std::string &out,
                  Diagnostics &errors) {
  const std::string carried_path =
      (std::filesystem::path(locale_dir) / carried_groups_file).string();
  std::vector<CarriedGroup> carried;
  std::vector<SourceFile> files;
  bool ok = read_carried_groups_file(carried_path, carried, errors);
  // Reads even if the carried list failed, so that one run reports the problems of both.
  ok = read_source_directory(locale_dir, files, errors) && ok;
  out = rows_heading;
  for (const CarriedGroup &c : carried)
    add_row(out, "carried", c.group, "", "", carried_path, c.line);
  if (!ok || !add_file_rows(files, true, out, errors)) {
    out.clear();
    return false;
  }
  return true;
}

bool locale_rows(const std::string &reference_dir,
                 const std::string &locale_dir, std::string &out,
                 Diagnostics &errors) {
  std::vector<SourceMessage> messages;
  std::vector<CarriedGroup> carried;
  std::string carried_path;
  // On failure out keeps what it held before, while english_rows and overlay_rows clear it.
  if (!merge_directories(reference_dir, locale_dir, messages, carried,
                         carried_path, errors))
    return false;
  out = rows_heading;
  for (const CarriedGroup &c : carried)
    add_row(out, "carried", c.group, "", "", carried_path, c.line);
  for (const SourceMessage &m : messages)
    add_message_row(out, m);
  return true;
}

bool write_sources_from_rows(const std::string &rows_path,
                             std::string_view rows,
                             const std::string &directory,
                             Diagnostics &errors) {
  // The caller's list may hold errors already, so success is judged by whether it grew, not by
  // whether it is empty.
  const std::size_t before = errors.size();
  const auto error = [&](int line, const char *rule, std::string what) {
    errors.push_back(Diagnostic{rows_path, line, rule, std::move(what)});
  };
  std::map<int, GroupFile> groups;
  // Line of the row that first gave each key, quoted when the key comes again.
  std::map<std::int32_t, int> row_of_key;
  bool first = true;
  for (const auto &[line_no, line] : data_lines(std::string(rows))) {
    const std::vector<std::string> f = tab_fields(line);
    // Two matching fields are enough, so headings of four and of six columns are both skipped.
    // Only the first row is tried; a later one is checked like any other row and refused.
    if (first && f.size() >= 2 && f[0] == "kind" && f[1] == "group") {
      first = false;
      continue;
    }
    first = false;
    int group = 0;
    // The accesses to f[1], f[2] and f[3] below depend on this count.
    if (f.size() != 4) {
      error(line_no, "malformed row",
            "expected kind, group, number and text, separated by tabs");
      continue;
    }
    if (!parse_group(f[1], group)) {
      error(line_no, "malformed row", "\"" + f[1] + "\" is not a group");
      continue;
    }
    // Creates the group at its first row, so a group with nothing but a heading or a comment gets
    // a file too.
    GroupFile &g = groups[group];
    if (f[0] == "heading" || f[0] == "comment") {
      if (!f[2].empty()) {
        error(line_no, "malformed row",
              "a " + f[0] + " row leaves the number empty");
      } else if (f[0] == "heading" && g.heading_line > 0) {
        error(line_no, "malformed row",
              "group " + f[1] + " has a heading already, at line " +
                  std::to_string(g.heading_line));
      } else if (f[0] == "heading") {
        g.heading = f[3];
        g.heading_line = line_no;
      } else {
        g.lines.push_back(GroupFile::Line{true, 0, f[3], line_no});
      }
      continue;
    }
    int number = 0;
    if (f[0] != "message") {
      error(line_no, "malformed row",
            "\"" + f[0] + "\" is none of heading, comment, message");
    } else if (!parse_group_number(f[1] + "/" + f[2], group, number)) {
      // f[1] has already passed parse_group, so the fault lies in f[2]. A slash inside it fails as
      // well, because only the first slash of the joined text separates.
      error(line_no, "malformed row",
            "\"" + f[2] + "\" is not a message number");
    } else if (const auto [it, fresh] =
                   row_of_key.emplace(catalog_key(group, number), line_no);
               !fresh) {
      error(line_no, "duplicate key",
            "message " + format_group_number(group, number) +
                " is already given at " + rows_path + ":" +
                std::to_string(it->second));
    } else {
      g.lines.push_back(GroupFile::Line{false, number, f[3], line_no});
    }
  }

  // Every file must read back as the rows give it.
  std::map<std::string, std::string> outputs;
  for (const auto &[group, g] : groups) {
    const std::string path =
        (std::filesystem::path(directory) / (std::to_string(group) + ".msg"))
            .string();
    // The source reader itself is the test. Its errors go to a list of their own, since their line
    // numbers count lines of the rendered text and not rows.
    const std::string content = render_group(group, g);
    SourceFile back;
    Diagnostics problems;
    if (!read_source(path, content, back, problems)) {
      // A text the source format cannot hold: name the row it came from.
      for (const Diagnostic &d : problems) {
        int row = g.heading_line;
        std::size_t prefix = 2; // "# " before a heading or comment
        const int line_index = d.line - (g.heading.empty() ? 2 : 3);
        if (line_index >= 0 && line_index < static_cast<int>(g.lines.size())) {
          const GroupFile::Line &l =
              g.lines[static_cast<std::size_t>(line_index)];
          row = l.row;
          if (!l.comment)
            prefix = std::to_string(l.number).size() + 2; // "N |"
        }
        error(row, d.rule.c_str(), in_text_columns(d.message, prefix));
      }
      continue;
    }
    outputs.emplace(path, content);
  }
  // By now all groups have been rendered and checked, so the problems of all rows come out in one
  // run, ahead of the first write.
  if (errors.size() != before)
    return false;
  std::error_code ec;
  std::filesystem::create_directories(directory, ec);
  for (const auto &[path, content] : outputs) {
    std::string what;
    if (!write_file_atomically(path, content, what)) {
      errors.push_back(Diagnostic{path, 0, "output", what});
      return false;
    }
  }
  return true;
}

} // namespace qzcat
