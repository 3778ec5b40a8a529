/*
 * Lays a locale's changes over the reference catalog and hands back the resulting messages in key
 * order. merge_directories reads the three inputs and goes on to merge_locale only if all were
 * read without error. merge_locale indexes the reference and the changes by key, then copies the
 * surviving messages into out, gathering errors along the way instead of stopping at the first.
 * render_message_list turns such a sorted list into source text.
 */
#include "merge.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

namespace qzcat {

bool merge_locale(const std::vector<SourceFile> &reference,
                  const std::string &carried_path,
                  const std::vector<CarriedGroup> &carried,
                  const std::vector<SourceFile> &overlay,
                  std::vector<SourceMessage> &out, Diagnostics &errors) {
  bool ok = true;
  // The maps hold pointers into reference and overlay, so both must stay unchanged until the
  // messages are copied into out.
  std::map<std::int32_t, const SourceMessage *> english;
  std::set<int> english_groups;
  for (const SourceFile &file : reference) {
    for (const SourceMessage &m : file.messages) {
      english.emplace(m.key(), &m);
      english_groups.insert(m.group);
    }
  }
  std::set<int> carried_set;
  for (const CarriedGroup &c : carried) {
    carried_set.insert(c.group);
    if (!english_groups.count(c.group)) {
      errors.push_back(Diagnostic{
          carried_path, c.line, "carried group not in English",
          "group " + std::to_string(c.group) +
              " is carried, but the English catalog has no message in it"});
      ok = false;
    }
  }

  std::map<std::int32_t, const SourceMessage *> changes;
  // Whether the entry in changes came from a shared file; this separates an allowed override from
  // a duplicate.
  std::map<std::int32_t, bool> change_is_shared;
  // The locale's own files first, then the shared overlays, whose keys the
  // locale's own texts override.
  std::vector<const SourceFile *> files;
  for (const SourceFile &file : overlay)
    if (!file.shared)
      files.push_back(&file);
  for (const SourceFile &file : overlay)
    if (file.shared)
      files.push_back(&file);
  for (const SourceFile *file_ptr : files) {
    const SourceFile &file = *file_ptr;
    for (const SourceGroupHeader &h : file.groups) {
      // A shared overlay serves locales of different coverage: a group
      // that this locale does not carry is simply not its part.
      if (!carried_set.count(h.group) && !file.shared) {
        errors.push_back(Diagnostic{file.path, h.line, "group not carried",
                                    "group " + std::to_string(h.group) +
                                        " is not listed in " + carried_path});
        ok = false;
      }
    }
    for (const SourceMessage &m : file.messages) {
      if (!carried_set.count(m.group))
        continue; // reported at its group line
      // If 159/572 stands in an own file and in a shared one, the own text was entered first and
      // the shared one is skipped. Twice in own files, or twice in shared files without an own
      // text, is a duplicate, and the first stays.
      const auto [it, fresh] = changes.emplace(m.key(), &m);
      if (fresh)
        change_is_shared[m.key()] = file.shared;
      if (!fresh && file.shared && !change_is_shared[m.key()])
        continue; // the locale's own text overrides the shared one
      if (!fresh) {
        errors.push_back(duplicate_key(m, it->second->file, it->second->line));
        ok = false;
      } else if (m.absent && !english.count(m.key())) {
        errors.push_back(Diagnostic{
            m.file, m.line, "absent key not in English",
            "message " + std::to_string(m.group) + "/" +
                std::to_string(m.number) +
                " is marked absent, but the English catalog does not hold "
                "it"});
        ok = false;
      }
    }
  }
  // A refused overlay still yields its merged list, each key as first
  // given, so that a checker can go on to find the other problems; the
  // result says it was refused.
  out.clear();
  for (const auto &[key, m] : english) {
    if (!carried_set.count(m->group))
      continue;
    // A key without a change keeps the reference message, a change with text replaces it, and an
    // absent one drops it.
    const auto change = changes.find(key);
    if (change == changes.end())
      out.push_back(*m);
    else if (!change->second->absent)
      out.push_back(*change->second);
  }
  // Adds the keys that the reference lacks. No group test is needed, since changes holds carried
  // groups only.
  for (const auto &[key, m] : changes) {
    if (!m->absent && !english.count(key))
      out.push_back(*m);
  }
  // With reference keys 1 and 3 and an extra key 2, the loops above yield 1, 3, 2. No key occurs
  // twice, so the order is fully determined.
  std::sort(out.begin(), out.end(),
            [](const SourceMessage &a, const SourceMessage &b) {
              return a.key() < b.key();
            });
  return ok;
}

bool merge_directories(const std::string &reference_dir,
                       const std::string &locale_dir,
                       std::vector<SourceMessage> &out,
                       std::vector<CarriedGroup> &carried,
                       std::string &carried_path, Diagnostics &errors) {
  std::vector<SourceFile> reference;
  std::vector<SourceFile> overlay;
  carried_path =
      (std::filesystem::path(locale_dir) / carried_groups_file).string();
  bool ok = read_source_directory(reference_dir, reference, errors);
  // The call stands before "&& ok" so that it runs, and reports its errors, even after an earlier
  // read has failed.
  ok = read_carried_groups_file(carried_path, carried, errors) && ok;
  ok = read_overlay(locale_dir, overlay, errors) && ok;
  return ok &&
         merge_locale(reference, carried_path, carried, overlay, out, errors);
}

std::string render_message_list(const std::vector<SourceMessage> &messages,
                                const std::string &heading) {
  std::string out = "# " + heading + "\n";
  // No group has the number -1, so the first message opens a group line. The list must be sorted
  // by group, or group lines would repeat.
  int group = -1;
  for (const SourceMessage &m : messages) {
    if (m.group != group) {
      group = m.group;
      out += "\ngroup " + std::to_string(group) + "\n";
    }
    out += format_message_line(m.number, m.text);
    out += '\n';
  }
  return out;
}

} // namespace qzcat
