// Warnings about the typography that each locale follows as a rule of
// thumb, not without exception: a translator decides.
#pragma once

#include "check_data.h"
#include "findings.h"
#include "text_reader.h"

#include <string>
#include <string_view>
#include <vector>

namespace qzcheck {

// True if word stands in text with no letter, digit or "_" joined to it.
bool contains_word(std::string_view text, const std::string &word);
// The same within the literal runs of a text: the letter that ends a
// directive ("%wPROPORTION=", "%6hERROR:") joins no word.
bool contains_word(const std::vector<Segment> &segments,
                   const std::string &word);

// The upper-case keywords of an English text: in a sentence (a text with a
// lower-case letter), the words of its literal runs with three or more
// capitals and no lower-case letter, severity words left out.
std::vector<std::string> keywords_of(const CatalogText &english,
                                     const std::vector<Segment> &segments,
                                     const CheckData &data);

// Where a locale's own script (kana and kanji, Han, Hangul) meets a Latin
// letter, a digit or a value directive, directly or across one space:
// from its own script to Latin and from Latin to its own script, and how
// many of each have the space.
struct ScriptJoins {
  std::size_t own_to_latin = 0, own_to_latin_spaced = 0;
  std::size_t latin_to_own = 0, latin_to_own_spaced = 0;
};
ScriptJoins script_joins(const LocaleRules &rules,
                         const std::vector<Segment> &segments);

// Warnings about a text of locale `code` that is not the English text.
// english is the English text of the key, or null where English has none.
void check_typography(const std::string &code, const CatalogText *english,
                      const std::vector<Segment> *english_segments,
                      const CatalogText &text,
                      const std::vector<Segment> &segments,
                      const CheckData &data, Findings &out);

} // namespace qzcheck
