/*
 * Gathers a locale's catalog sources from disk: the .msg files of its own directory, then those of
 * the shared directories it lists, and separately the groups it carries. Problems are appended to
 * errors and reading goes on where it can, so that one run reports many of them. The directory
 * reader appends to its output, and the overlay reader relies on this to tell shared files from
 * the locale's own.
 */
#include "source_tree.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace qzcat {

std::vector<std::string> list_sources(const std::string &directory,
                                      Diagnostics &errors) {
  std::vector<std::string> paths;
  std::error_code ec;
  // With ec passed, a directory that cannot be opened gives an empty loop instead of an exception,
  // so ec is tested afterwards.
  for (const auto &item : std::filesystem::directory_iterator(directory, ec)) {
    if (item.path().extension() == ".msg")
      paths.push_back(item.path().string());
  }
  if (ec)
    errors.push_back(Diagnostic{directory, 0, "unreadable", ec.message()});
  // Directory iteration has no specified order; sorting keeps the order of files and errors the
  // same from run to run.
  std::sort(paths.begin(), paths.end());
  return paths;
}

bool read_source_directory(const std::string &directory,
                           std::vector<SourceFile> &out, Diagnostics &errors) {
  // Success is judged by the growth of errors, which also covers what list_sources and the stem
  // check below report. Errors already there on entry do not count.
  const std::size_t before = errors.size();
  for (const std::string &path : list_sources(directory, errors)) {
    out.emplace_back();
    read_source_file(path, out.back(), errors);
    // A file named after a group holds that group only.
    const std::string stem = std::filesystem::path(path).stem().string();
    int named = 0;
    // A stem that parse_group refuses leaves the file free to open any groups.
    if (!parse_group(stem, named))
      continue;
    for (const SourceGroupHeader &h : out.back().groups)
      if (h.group != named)
        errors.push_back(Diagnostic{
            path, h.line, "group outside its file",
            "this line opens group " + std::to_string(h.group) + ", but " +
                stem + ".msg holds group " + stem + " only"});
  }
  return errors.size() == before;
}

bool read_overlay(const std::string &locale_dir, std::vector<SourceFile> &out,
                  Diagnostics &errors) {
  bool ok = read_source_directory(locale_dir, out, errors);
  const std::filesystem::path list =
      std::filesystem::path(locale_dir) / shared_overlays_file;
  std::error_code ec;
  if (!std::filesystem::exists(list, ec))
    return ok;
  std::string content;
  if (!read_whole_file(list.string(), content, errors))
    return false;
  // For catalogs/fr this is catalogs, where the shared directories stand beside the locale's.
  const std::filesystem::path catalogs =
      std::filesystem::path(locale_dir).lexically_normal().parent_path();
  int line_no = 0;
  std::size_t start = 0;
  while (start < content.size()) {
    std::size_t end = content.find('\n', start);
    if (end == std::string::npos)
      end = content.size();
    std::string line = content.substr(start, end - start);
    // On a last line without a line end, end is content.size(), so start moves past it and the
    // loop stops.
    start = end + 1;
    ++line_no;
    line = line.substr(0, line.find('#'));
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos)
      continue;
    // "  old  # x" is cut to "  old  " above; first is 2 and the last non-blank is at 4, so 3
    // characters remain: "old".
    line = line.substr(first, line.find_last_not_of(" \t") - first + 1);
    const std::filesystem::path dir = catalogs / line;
    if (line.find('/') != std::string::npos || line == "." || line == ".." ||
        !std::filesystem::is_directory(dir, ec)) {
      errors.push_back(Diagnostic{
          list.string(), line_no, "shared overlay",
          "\"" + line + "\" is no directory beside " +
              std::filesystem::path(locale_dir).filename().string()});
      ok = false;
      continue;
    }
    // An index, not an iterator, because appending may reallocate out. Only files from this
    // position on belong to the shared directory.
    const std::size_t before = out.size();
    // The read stands before "&& ok" so that an earlier failure does not skip it.
    ok = read_source_directory(dir.string(), out, errors) && ok;
    for (std::size_t i = before; i < out.size(); ++i)
      out[i].shared = true;
  }
  return ok;
}

bool read_carried_groups(const std::string &path, std::string_view content,
                         std::vector<CarriedGroup> &out, Diagnostics &errors) {
  bool ok = true;
  std::set<int> seen;
  int line = 1;
  std::size_t i = 0;
  while (i < content.size()) {
    const char c = content[i];
    if (c == '\n') {
      ++line;
      ++i;
    } else if (c == ' ' || c == '\t') {
      ++i;
    } else if (c == '#') {
      // Stops at the line end without consuming it, so that the branch above counts the line.
      while (i < content.size() && content[i] != '\n')
        ++i;
    } else {
      std::size_t end = i;
      while (end < content.size() && content[end] != '\n' &&
             content[end] != ' ' && content[end] != '\t' && content[end] != '#')
        ++end;
      const std::string_view word = content.substr(i, end - i);
      i = end;
      // At most four digits, so that std::stoi below cannot overflow.
      const bool numeric =
          word.size() <= 4 && std::all_of(word.begin(), word.end(), [](char d) {
            return d >= '0' && d <= '9';
          });
      if (!numeric) {
        std::string what = "\"";
        what += word;
        what += "\" is not a group number";
        errors.push_back(Diagnostic{path, line, "malformed line", what});
        ok = false;
        continue;
      }
      const int group = std::stoi(std::string(word));
      if (group > max_group) {
        errors.push_back(Diagnostic{path, line, "group out of range",
                                    "group " + std::to_string(group) +
                                        " is above " +
                                        std::to_string(max_group)});
        ok = false;
      } else if (!seen.insert(group).second) {
        // Duplicates are found by value: "159" and "0159" are the same group.
        errors.push_back(
            Diagnostic{path, line, "duplicate group",
                       "group " + std::to_string(group) + " is listed twice"});
        ok = false;
      } else {
        out.push_back(CarriedGroup{group, line});
      }
    }
  }
  return ok;
}

bool read_carried_groups_file(const std::string &path,
                              std::vector<CarriedGroup> &out,
                              Diagnostics &errors) {
  std::string content;
  return read_whole_file(path, content, errors) &&
         read_carried_groups(path, content, out, errors);
}

} // namespace qzcat
