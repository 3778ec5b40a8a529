// The figures of the catalogs, computed from the sources.
#pragma once

#include "catalog.h"
#include "check_data.h"
#include "checks.h"

#include <map>
#include <string>
#include <vector>

namespace qzcheck {

struct Figure {
  std::string table;  // "locales", "sizes", "translation_state", ...
  std::string row;    // a locale code
  std::string figure; // "entries", ...
  std::string value;  // as printed: "28044", "28.5", "5,6"
};

using FigureList = std::vector<Figure>;

// The coverage and size figures of any catalog, and for a locale other than
// English its translation state and consistency with English. check is the
// locale's check (for the comparisons of its differing texts).
FigureList locale_figures(const Catalog &catalog, const Catalog &english,
                          const CatalogCheck &check);

// How a locale's differing texts stand against their English texts:
// lengths, characters, punctuation, sentence ends, kept keywords, split
// headings, label pairs and directive comments (table "locale_texts").
FigureList locale_text_figures(const Catalog &catalog, const Catalog &english,
                               const CheckData &data);

// How a locale's texts render the severity words of their English texts
// (table "severity_words": per word, "kept 10" or the locale's words with
// their counts), the punctuation and signs outside ASCII that its texts
// write with their counts, the decimal numbers of the English wordings
// written with a comma or not at all, and, for a locale with a script of
// its own, where that script meets Latin with and without a space (table
// "locale_marks").
FigureList locale_mark_figures(const Catalog &catalog, const Catalog &english,
                               const CheckData &data);

// The figures of the English texts: directives, headings, leaders,
// placeholders, repetition.
FigureList english_text_figures(const Catalog &english, const CheckData &data);

// How often each of the given texts stands in English: keys in table
// "repeated_text_keys", groups in "repeated_text_groups", the text itself
// as the figure's name.
FigureList repeated_text_figures(const Catalog &english,
                                 const std::vector<std::string> &texts);

// The quoted texts and forms of the check data that no English text holds,
// each as it is written in the data.
std::vector<std::string> missing_quoted(const Catalog &english,
                                        const CheckData &data);

// One cell of the groups-by-locales map.
struct GroupState {
  int entries = 0;
  int shared = 0;    // keys with a non-empty text here and in English
  int differing = 0; // of those, the texts other than English
  int planned = -1;  // the keys the translation plan gives, -1: no plan
};

// Where a carried group stands by the share of its shared texts that
// differ: wholly English, under 50 %, 50 % to under 90 %, 90 % or more but
// not all, wholly translated.
enum class GroupBand { wholly_english, under_50, to_90, from_90, translated };
GroupBand band_of(const GroupState &g);

// Per group and locale code, for the groups that the locale carries.
using GroupMap = std::map<int, std::map<std::string, GroupState>>;

void add_group_states(const Catalog &catalog, const Catalog &english,
                      GroupMap &map);

// Reads a translation plan (catalogs/plan/<code>.txt: one group/number a
// line) into the map's planned counts of that locale. False if the file is
// there but not readable as such; a missing plan leaves the counts unset.
bool add_planned(const std::string &path, const std::string &code,
                 GroupMap &map, qzcat::Diagnostics &errors);

// The plan against what is written, per locale (table "plan"): keys
// planned, planned keys written, differing texts outside the plan.
FigureList plan_figures(const Catalog &catalog, const Catalog &english,
                        const std::string &plan_path);

} // namespace qzcheck
