/*
 * Builds the message lists that the checks work on, keyed by message key and with the place of
 * each text kept for error reports. English is loaded first, since a locale's list is made by
 * merging its overlay with the English source files. Loading a locale goes on after a failed step,
 * so out may be partly filled when the result is false.
 */
#include "catalog.h"

#include "data_file.h"
#include "merge.h"
#include "source_tree.h"

#include <filesystem>

namespace qzcheck {

std::string CatalogText::name() const {
  return std::to_string(group) + "/" + std::to_string(number);
}

std::set<int> Catalog::groups() const {
  std::set<int> out;
  for (const auto &[key, t] : texts)
    out.insert(t.group);
  return out;
}

// The pointer refers into texts and is valid while that entry stays; null means the key is not
// held.
const CatalogText *Catalog::find(std::int32_t key) const {
  const auto it = texts.find(key);
  return it == texts.end() ? nullptr : &it->second;
}

namespace {

CatalogText from_source(const qzcat::SourceMessage &m, bool own,
                        bool shared = false) {
  CatalogText t{m.group, m.number, m.text, m.file, m.line, own};
  t.shared = shared;
  return t;
}

} // namespace

bool load_english(const std::string &directory, EnglishSources &out,
                  qzcat::Diagnostics &errors) {
  // If reading the directory fails, out.files keeps what was read but no texts are entered in the
  // catalog.
  out.catalog.code = "en";
  if (!qzcat::read_source_directory(directory, out.files, errors))
    return false;
  bool ok = true;
  for (const qzcat::SourceFile &f : out.files) {
    for (const qzcat::SourceMessage &m : f.messages) {
      if (m.absent) {
        errors.push_back(qzcat::Diagnostic{
            m.file, m.line, "absent in English",
            "the English catalog gives every message it holds a text"});
        ok = false;
        continue;
      }
      // emplace leaves an existing entry alone, so the first text of a key stays and the error can
      // name its file and line.
      const auto [it, fresh] =
          out.catalog.texts.emplace(m.key(), from_source(m, true));
      if (!fresh) {
        errors.push_back(
            qzcat::duplicate_key(m, it->second.file, it->second.line));
        ok = false;
      }
    }
  }
  return ok;
}

namespace {

// glossary.tsv: a heading line "english, term, note", then one term a line.
bool read_glossary(const std::string &path, Catalog &out,
                   qzcat::Diagnostics &errors) {
  std::string content;
  if (!qzcat::read_whole_file(path, content, errors))
    return false;
  bool ok = true;
  for (const auto &[line_no, f] : qzcat::table_rows(content, "english")) {
    // A row needs three cells even when the note is empty. The note itself is not stored.
    if (f.size() != 3 || f[0].empty() || f[1].empty()) {
      errors.push_back(qzcat::Diagnostic{
          path, line_no, "malformed glossary",
          "expected the English text, the locale's term and a note (which "
          "may be empty), separated by tabs"});
      ok = false;
      continue;
    }
    // The first term for an English text wins; a later one is reported with the line of the first.
    const auto [it, fresh] =
        out.glossary.emplace(f[0], GlossaryTerm{f[1], path, line_no});
    if (!fresh) {
      errors.push_back(qzcat::Diagnostic{path, line_no, "malformed glossary",
                                         "\"" + f[0] +
                                             "\" is already given at line " +
                                             std::to_string(it->second.line)});
      ok = false;
    }
  }
  return ok;
}

} // namespace

bool load_locale(const EnglishSources &english, const std::string &directory,
                 const std::string &code, Catalog &out,
                 qzcat::Diagnostics &errors) {
  out.code = code;
  const std::string carried_path =
      (std::filesystem::path(directory) / qzcat::carried_groups_file).string();
  std::vector<qzcat::CarriedGroup> carried;
  std::vector<qzcat::SourceFile> overlay;
  bool ok = qzcat::read_carried_groups_file(carried_path, carried, errors);
  // Each step is called before "&& ok", so that it runs and reports its errors even after an
  // earlier one failed.
  ok = qzcat::read_overlay(directory, overlay, errors) && ok;
  std::vector<qzcat::SourceMessage> merged;
  ok = qzcat::merge_locale(english.files, carried_path, carried, overlay,
                           merged, errors) &&
       ok;
  // The origin of a merged message is recovered from its file path. A path among the shared files
  // sets both own and shared, one among the locale's files sets own only, and a path in neither
  // set, as for a text taken from English, sets neither.
  std::set<std::string> overlay_files, shared_files;
  for (const qzcat::SourceFile &f : overlay)
    (f.shared ? shared_files : overlay_files).insert(f.path);
  for (const qzcat::SourceMessage &m : merged)
    out.texts.emplace(m.key(), from_source(m,
                                           overlay_files.count(m.file) > 0 ||
                                               shared_files.count(m.file) > 0,
                                           shared_files.count(m.file) > 0));
  const std::filesystem::path glossary =
      std::filesystem::path(directory) / glossary_file;
  std::error_code ec;
  // The glossary is optional: without the file, out.glossary stays as it is and no error is given.
  if (std::filesystem::exists(glossary, ec))
    ok = read_glossary(glossary.string(), out, errors) && ok;
  return ok;
}

std::string locale_code_of(const std::string &directory) {
  std::filesystem::path p(directory);
  // "catalogs/fr/" has an empty last component; its parent path is "catalogs/fr", which gives
  // "fr".
  if (!p.has_filename())
    p = p.parent_path();
  return p.filename().string();
}

} // namespace qzcheck
