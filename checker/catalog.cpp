#include "catalog.h"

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

const CatalogText *Catalog::find(std::int32_t key) const {
  const auto it = texts.find(key);
  return it == texts.end() ? nullptr : &it->second;
}

namespace {

CatalogText from_source(const qzc::SourceMessage &m, bool own) {
  return CatalogText{m.group, m.number, m.text, m.file, m.line, own};
}

} // namespace

bool load_english(const std::string &directory, EnglishSources &out,
                  qzc::Diagnostics &errors) {
  out.catalog.code = "en";
  if (!qzc::read_source_directory(directory, out.files, errors))
    return false;
  bool ok = true;
  for (const qzc::SourceFile &f : out.files) {
    for (const qzc::SourceMessage &m : f.messages) {
      if (m.absent) {
        errors.push_back(qzc::Diagnostic{
            m.file, m.line, "absent in English",
            "the English catalog gives every message it holds a text"});
        ok = false;
        continue;
      }
      const auto [it, fresh] =
          out.catalog.texts.emplace(m.key(), from_source(m, true));
      if (!fresh) {
        errors.push_back(qzc::Diagnostic{
            m.file, m.line, "duplicate key",
            "message " + it->second.name() + " is already given at " +
                it->second.file + ":" + std::to_string(it->second.line)});
        ok = false;
      }
    }
  }
  return ok;
}

bool load_locale(const EnglishSources &english, const std::string &directory,
                 const std::string &code, Catalog &out,
                 qzc::Diagnostics &errors) {
  out.code = code;
  const std::string carried_path =
      (std::filesystem::path(directory) / qzc::carried_groups_file).string();
  std::vector<qzc::CarriedGroup> carried;
  std::vector<qzc::SourceFile> overlay;
  bool ok = qzc::read_carried_groups_file(carried_path, carried, errors);
  ok = qzc::read_source_directory(directory, overlay, errors) && ok;
  std::vector<qzc::SourceMessage> merged;
  if (!ok || !qzc::merge_locale(english.files, carried_path, carried, overlay,
                                merged, errors))
    return false;
  std::set<std::string> overlay_files;
  for (const qzc::SourceFile &f : overlay)
    overlay_files.insert(f.path);
  for (const qzc::SourceMessage &m : merged)
    out.texts.emplace(m.key(), from_source(m, overlay_files.count(m.file) > 0));
  return true;
}

std::string locale_code_of(const std::string &directory) {
  std::filesystem::path p(directory);
  if (!p.has_filename())
    p = p.parent_path();
  return p.filename().string();
}

} // namespace qzcheck
