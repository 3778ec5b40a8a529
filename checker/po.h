// A locale's catalog as a PO file for translators' editors, and a PO file
// back into the locale's sources.
//
// One entry per key at which English and the locale both hold a non-empty
// text: msgctxt the key ("159/572"), msgid the English text, msgstr the
// locale's own text or empty where the locale keeps English; an extracted
// comment with the group's subject, a reference to the English source
// line, and the flag "qzmsg-format" (the directives are this catalog's,
// not C's). The locale's empty texts, the keys only it holds and the
// English keys it does not hold are not in the file, and an import leaves
// them as they are.
#pragma once

#include "catalog.h"
#include "check_data.h"

#include <string>
#include <vector>

namespace qzcheck {

std::string export_po(const EnglishSources &english, const Catalog &locale);

struct PoEntry {
  int line = 0; // where the entry's msgctxt stands
  std::string context, msgid, msgstr;
  int msgstr_line = 0;
  bool fuzzy = false;
};

// Reads a PO file. A string that is not a well-formed C string, a keyword
// out of place or an unterminated entry is refused at its line.
bool parse_po(const std::string &path, const std::string &content,
              std::vector<PoEntry> &out, qzcat::Diagnostics &errors);

struct PoImport {
  std::size_t changed = 0;        // texts written, replaced or removed
  std::vector<std::string> fuzzy; // the keys of the fuzzy entries left out
};

// Takes a PO file into the locale's sources in locale_dir: a non-empty
// msgstr becomes the key's text (the English text removes the key from the
// overlay), an empty one returns the key to English. An unknown context, an
// entry whose msgid is no longer the English text and an entry that breaks
// a rule of the checks are refused at their line; nothing is written unless
// the whole file is accepted.
bool import_po(const std::string &po_path, const std::string &content,
               const EnglishSources &english, const Catalog &locale,
               const std::string &locale_dir, const CheckData &data,
               PoImport &result, qzcat::Diagnostics &errors);

} // namespace qzcheck
