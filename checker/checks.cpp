/*
 * Runs the text, typography and pair checks over one locale's catalog and gathers their findings
 * in one list. check_catalog reads each text into segments and sends it down one of three ways: a
 * text that is not the locale's own is checked by the English rules alone, an own text without a
 * differing English counterpart is judged by itself, and a differing one is compared with English.
 * Differing wordings are collected during the loop and can be judged for drift only after it; the
 * sort comes last. check_data_keys works apart from this, on the keys that the data files name.
 */
#include "checks.h"

#include "pair_checks.h"
#include "text_checks.h"
#include "typography.h"

#include <algorithm>
#include <map>

namespace qzcheck {

std::size_t CatalogCheck::count(Severity severity) const {
  return static_cast<std::size_t>(
      std::count_if(findings.begin(), findings.end(),
                    [&](const Finding &f) { return f.severity == severity; }));
}

// A null english gives false, so callers can pass the result of find directly and may dereference
// it once this returns true.
bool is_differing(const CatalogText &text, const CatalogText *english) {
  return english != nullptr && !text.text.empty() && !english->text.empty() &&
         text.text != english->text;
}

namespace {

// One warning per English text that the locale translates in two or more
// ways, at the first key of its first wording: a term may have drifted.
void add_drift_warnings(
    const std::map<std::string,
                   std::map<std::string, std::vector<const CatalogText *>>>
        &wordings,
    Findings &out) {
  for (const auto &[english_text, by_wording] : wordings) {
    if (by_wording.size() < 2)
      continue;
    std::string list;
    const CatalogText *first = nullptr;
    for (const auto &[wording, texts] : by_wording) {
      std::string keys;
      for (const CatalogText *t : texts) {
        keys += (keys.empty() ? "" : ", ") + t->name();
        // The wordings come in the order of their text, not of their keys, so the lowest key is
        // searched across all of them.
        if (first == nullptr ||
            qzcat::catalog_key(t->group, t->number) <
                qzcat::catalog_key(first->group, first->number))
          first = t;
      }
      list +=
          (list.empty() ? "" : "; ") + ("\"" + wording + "\" (" + keys + ")");
    }
    add_finding(out, Severity::warning, *first, "term drift",
                "the English \"" + english_text + "\" is worded " +
                    std::to_string(by_wording.size()) + " ways: " + list);
  }
}

} // namespace

CatalogCheck check_catalog(const Catalog &catalog, const Catalog *english,
                           const CheckData &data) {
  CatalogCheck result;
  // English text -> the locale's wordings of it, each with its keys.
  std::map<std::string, std::map<std::string, std::vector<const CatalogText *>>>
      wordings;
  for (const auto &[key, t] : catalog.texts) {
    const std::vector<Segment> segments = read_text(t.text);
    if (!t.own) {
      // An English text that the locale holds unchanged: it goes into this
      // locale's module, so a broken one stops this locale too.
      check_text(data.rules_for("en"), t, segments, result.findings);
      continue;
    }
    check_text(data.rules_for(catalog.code), t, segments, result.findings);
    const CatalogText *e = english ? english->find(key) : nullptr;
    if (english != nullptr && e == nullptr) {
      const auto allowed = data.locale_only_keys.find(catalog.code);
      // A locale without an entry in the data may add no key at all.
      if (allowed == data.locale_only_keys.end() || !allowed->second.count(key))
        add_finding(result.findings, Severity::error, t, "key not in English",
                    "the English catalog has no message " + t.name() +
                        ", and it is none of the keys that " + catalog.code +
                        " may add (" + locale_only_keys_file + ")");
    }
    // Two equal texts, also two empty ones, leave nothing to compare; the text check above has
    // already run.
    if (e != nullptr && e->text == t.text)
      continue;
    // What arrives here has no English text to be measured by: the catalog is English, the key is
    // missing there, or one of the two texts is empty. The argument numbers must then be
    // consistent in themselves.
    if (!is_differing(t, e)) {
      const std::string problem = check_own_numbering(segments);
      if (!problem.empty())
        add_finding(result.findings, Severity::error, t, "argument numbers",
                    problem);
      if (english != nullptr && !t.text.empty())
        check_typography(catalog.code, nullptr, nullptr, t, segments, data,
                         result.findings);
      continue;
    }
    const std::vector<Segment> english_segments = read_text(e->text);
    // A placeholder says only that a message is retired, and a shared
    // overlay's text is no wording of this locale's translators.
    const bool placeholder = data.placeholders.count(t.text) > 0;
    // The stored pointer refers to the catalog's own entry, which outlives this map.
    if (!placeholder && !t.shared)
      wordings[e->text][t.text].push_back(&t);
    const auto term = catalog.glossary.find(e->text);
    if (!placeholder && !t.shared && term != catalog.glossary.end() &&
        term->second.term != t.text)
      add_finding(result.findings, Severity::warning, t, "glossary term",
                  "the glossary (" + term->second.file + ":" +
                      std::to_string(term->second.line) + ") words \"" +
                      e->text + "\" as \"" + term->second.term + "\"");
    // Placeholders and shared texts are compared too; only the wording checks above pass over
    // them.
    result.pairs.emplace(key, check_pair(catalog.code, *e, english_segments, t,
                                         segments, data, result.findings));
    check_typography(catalog.code, e, &english_segments, t, segments, data,
                     result.findings);
  }
  add_drift_warnings(wordings, result.findings);
  // Drift warnings were appended at the end and move to their lines here. The stable sort keeps
  // findings of the same line in the order in which the checks made them.
  std::stable_sort(result.findings.begin(), result.findings.end(),
                   [](const Finding &a, const Finding &b) {
                     if (a.diagnostic.file != b.diagnostic.file)
                       return a.diagnostic.file < b.diagnostic.file;
                     return a.diagnostic.line < b.diagnostic.line;
                   });
  return result;
}

Findings check_data_keys(const Catalog &english, const CheckData &data) {
  Findings out;
  auto error = [&](const DataLine &where, const char *rule,
                   const std::string &what) {
    // The finding points at the line of the data file that names the key, not at a catalog.
    out.push_back(
        Finding{Severity::error,
                qzcat::Diagnostic{where.file, where.line, rule, what}});
  };
  for (const auto &[key, where] : data.hot_key_prompts) {
    const CatalogText *e = english.find(key);
    const std::string name = qzcat::format_key(key);
    // The order of the tests matters: null first, then empty, and only then the first character.
    if (e == nullptr)
      error(where, "hot-key prompt data", name + " is not an English message");
    else if (e->text.empty() || (e->text[0] != '&' && e->text[0] != '/'))
      error(where, "hot-key prompt data",
            name + " does not begin with the marker \"&\" or \"/\"");
  }
  for (const auto &[key, where] : data.other_wording_keys) {
    if (english.find(key) == nullptr)
      error(where, "other wording data",
            qzcat::format_key(key) + " is not an English message");
  }
  return out;
}

} // namespace qzcheck
