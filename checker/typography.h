// Warnings about the typography that each locale follows as a rule of
// thumb, not without exception: a translator decides.
#pragma once

#include "check_data.h"
#include "findings.h"
#include "text_reader.h"

#include <string>
#include <vector>

namespace qzcheck {

// Warnings about a text of locale `code` that is not the English text.
// english is the English text of the key, or null where English has none.
void check_typography(const std::string &code, const CatalogText *english,
                      const std::vector<Segment> *english_segments,
                      const CatalogText &text,
                      const std::vector<Segment> &segments,
                      const CheckData &data, Findings &out);

} // namespace qzcheck
