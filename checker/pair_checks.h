// The checks of a differing text against the English text of its key.
#pragma once

#include "check_data.h"
#include "consistency.h"
#include "findings.h"

#include <string>

namespace qzcheck {

// How the host reads the English text of a key, from where it uses it.
enum class TextUse { plain, split_heading, hot_key_prompt, label_pair };

TextUse use_of(const CatalogText &english, const CheckData &data);

// The key letters of a hot-key prompt: each capital letter right after the
// marker, the leading marker excepted.
std::string hot_keys(const std::string &text, char marker);

// Errors of a translation against its English text. Returns the
// comparison, for the figures.
PairComparison check_pair(const std::string &code, const CatalogText &english,
                          const std::vector<Segment> &english_segments,
                          const CatalogText &translation,
                          const std::vector<Segment> &segments,
                          const CheckData &data, Findings &out);

} // namespace qzcheck
