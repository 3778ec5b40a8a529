// Warnings about the typography that each locale follows as a rule of
// thumb, not without exception: a translator decides.
#pragma once

#include "check_data.h"
#include "findings.h"
#include "text_reader.h"

#include <string>
#include <vector>

namespace qzcheck {

// True if word stands in text with no letter, digit or "_" joined to it.
bool contains_word(const std::string &text, const std::string &word);

// The upper-case keywords of an English text: in a sentence (a text with a
// lower-case letter), the words of its literal runs with three or more
// capitals and no lower-case letter, severity words left out.
std::vector<std::string> keywords_of(const CatalogText &english,
                                     const std::vector<Segment> &segments,
                                     const CheckData &data);

// Warnings about a text of locale `code` that is not the English text.
// english is the English text of the key, or null where English has none.
void check_typography(const std::string &code, const CatalogText *english,
                      const std::vector<Segment> *english_segments,
                      const CatalogText &text,
                      const std::vector<Segment> &segments,
                      const CheckData &data, Findings &out);

} // namespace qzcheck
