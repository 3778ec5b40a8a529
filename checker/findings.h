// What the checks find: errors, which stop a locale's build, and warnings,
// which a translator weighs.
#pragma once

#include "catalog.h"
#include "diagnostic.h"

#include <string>
#include <vector>

namespace qzcheck {

enum class Severity { error, warning };

struct Finding {
  Severity severity = Severity::error;
  qzcat::Diagnostic diagnostic; // file, line, rule, and "key: what"

  std::string format() const {
    return diagnostic.format(severity == Severity::error ? "error" : "warning");
  }
};

using Findings = std::vector<Finding>;

// Adds a finding about the text t; the message starts with t's key.
inline void add_finding(Findings &out, Severity severity, const CatalogText &t,
                        const std::string &rule, const std::string &what) {
  out.push_back(Finding{severity, qzcat::Diagnostic{t.file, t.line, rule,
                                                    t.name() + ": " + what}});
}

} // namespace qzcheck
