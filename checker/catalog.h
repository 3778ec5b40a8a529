// A locale's complete message list as the checks see it: every text with
// the file and line where it stands.
#pragma once

#include "diagnostic.h"
#include "source_reader.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace qzcheck {

struct CatalogText {
  int group = 0;
  int number = 0;
  std::string text;
  std::string file;
  int line = 0;
  // True if the text stands in the locale's own sources; false for a text
  // that the locale takes from the English catalog unchanged.
  bool own = false;
  // True for a text of a shared overlay, which several locales hold alike
  // (for hu, ru, sv and cs the older English wordings of their edition).
  bool shared = false;

  std::string name() const; // "159/572"
};

// A term of a locale's glossary: how the locale words an English text.
struct GlossaryTerm {
  std::string term;
  std::string file;
  int line = 0;
};

struct Catalog {
  std::string code; // "en", "fr", ...
  std::map<std::int32_t, CatalogText> texts;
  // English text -> the locale's term (glossary.tsv of its directory).
  std::map<std::string, GlossaryTerm> glossary;

  std::set<int> groups() const; // the groups with at least one entry
  const CatalogText *find(std::int32_t key) const;
};

struct EnglishSources {
  std::vector<qzcat::SourceFile> files;
  Catalog catalog;
};

// Reads catalogs/en. Refuses a key given twice.
bool load_english(const std::string &directory, EnglishSources &out,
                  qzcat::Diagnostics &errors);

inline constexpr const char *glossary_file = "glossary.tsv";

// Reads a locale's overlay and merges it with English into its complete
// list, as the build does, and its glossary if it has one. On a refusal (a
// key given twice, say) out holds what could be merged, for the other
// checks.
bool load_locale(const EnglishSources &english, const std::string &directory,
                 const std::string &code, Catalog &out,
                 qzcat::Diagnostics &errors);

// The locale code of a catalog directory: its last path component.
std::string locale_code_of(const std::string &directory);

} // namespace qzcheck
