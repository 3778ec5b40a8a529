// All checks of one locale's catalog.
#pragma once

#include "catalog.h"
#include "check_data.h"
#include "consistency.h"
#include "findings.h"

#include <cstdint>
#include <map>

namespace qzcheck {

struct CatalogCheck {
  Findings findings;
  // The comparison of every differing text with its English text.
  std::map<std::int32_t, PairComparison> pairs;

  std::size_t count(Severity severity) const;
};

// Checks the texts that stand in the locale's own sources (for English, all
// of them) and every differing text against English. english is null when
// the catalog is English itself.
CatalogCheck check_catalog(const Catalog &catalog, const Catalog *english,
                           const CheckData &data);

// The data names keys that English must hold: each hot-key prompt key an
// English text beginning with "&" or "/", each key of another wording an
// English text.
Findings check_data_keys(const Catalog &english, const CheckData &data);

// True for a non-empty text at a key whose English text is non-empty and
// other than it.
bool is_differing(const CatalogText &text, const CatalogText *english);

} // namespace qzcheck
