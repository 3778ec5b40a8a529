// The checks of one text on its own: the grammar, the encoding and the
// characters that a locale never writes.
#pragma once

#include "check_data.h"
#include "findings.h"
#include "text_reader.h"

#include <string>
#include <string_view>
#include <vector>

namespace qzcheck {

// Errors in a text of a locale that keeps to `rules`.
void check_text(const LocaleRules &rules, const CatalogText &t,
                const std::vector<Segment> &segments, Findings &out);

// True if a well-formed character reference ("&#x", four hexadecimal
// digits, ";") starts at s[pos].
bool reference_at(std::string_view s, std::size_t pos);

// The character references of a text ("&#x0058;"), as written, in order.
// Only well-formed references are returned.
std::vector<std::string>
character_references(const std::vector<Segment> &segments);

} // namespace qzcheck
