/*
 * Holds a translated text against its English text and appends an error to the caller's findings
 * where the two do not fit. check_pair drives the work: it takes both texts already split into
 * segments, reports what compare_pair found, then picks one further check by the use that use_of
 * reads from the English text. Directive comments and character references are compared whatever
 * that use is. Nothing is kept between calls, and a text can collect several errors.
 */
#include "pair_checks.h"

#include "text_checks.h"

#include <algorithm>
#include <map>

namespace qzcheck {

namespace {

// At least one "#" must stand before the single closing digit, so "#5" passes while "5" and "##10"
// do not.
bool is_command_table_terminator(const std::string &text) {
  // "######0": "#" characters and a closing digit.
  return text.size() >= 2 && text.back() >= '0' && text.back() <= '9' &&
         text.find_first_not_of('#') == text.size() - 1;
}

// "&" other than the start of a character reference.
bool has_label_joint(const std::string &text) {
  for (std::size_t pos = text.find('&'); pos != std::string::npos;
       pos = text.find('&', pos + 1))
    if (!reference_at(text, pos))
      return true;
  return false;
}

// Adds at most one finding per text. Value directives are compared by position, layout directives
// by count.
void check_comments(const CatalogText &translation,
                    const std::vector<Segment> &english,
                    const std::vector<Segment> &segments, Findings &out) {
  const auto ev = value_sequence(english);
  const auto tv = value_sequence(segments);
  // Positions only correspond when both texts have the same number of values, so otherwise this
  // comparison is skipped.
  if (ev.size() == tv.size()) {
    for (std::size_t i = 0; i < ev.size(); ++i) {
      if (ev[i]->has_comment != tv[i]->has_comment) {
        add_finding(out, Severity::error, translation, "directive comment",
                    ev[i]->has_comment
                        ? "the English \"" + std::string(ev[i]->text) +
                              "\" has a directive comment that \"" +
                              std::string(tv[i]->text) + "\" lacks"
                        : "\"" + std::string(tv[i]->text) +
                              "\" has a directive comment that the English \"" +
                              std::string(ev[i]->text) + "\" lacks");
        return;
      }
    }
  }
  // English adds and the translation subtracts, so layout directives may change order. If one of
  // two "%n" has a comment in English and one in the translation, the sum is 1 - 1 = 0 and nothing
  // is reported.
  std::map<std::string, int> commented;
  for (const Directive *d : layout_sequence(english))
    commented[d->signature] += d->has_comment;
  for (const Directive *d : layout_sequence(segments))
    commented[d->signature] -= d->has_comment;
  for (const auto &[signature, n] : commented) {
    if (n != 0) {
      add_finding(out, Severity::error, translation, "directive comment",
                  "the directive comments of \"" + signature +
                      "\" are not those of the English text");
      return;
    }
  }
}

// The English text must not be empty, which use_of ensures before it returns split_heading. With
// the mark ";", both ";A;B" and "A B" pass, but "A;B" is reported.
void check_split_heading(const CatalogText &english,
                         const CatalogText &translation, Findings &out) {
  const char mark = english.text[0];
  const std::string &t = translation.text;
  if (!t.empty() && t[0] == mark)
    return;
  if (t.find(mark) == std::string::npos)
    return; // one line, without the split character
  add_finding(out, Severity::error, translation, "split heading",
              "the English heading is split at \"" + std::string(1, mark) +
                  "\"; a translation begins with it or does not hold it");
}

void check_hot_keys(const CatalogText &english, const CatalogText &translation,
                    Findings &out) {
  const char marker = english.text[0];
  const std::string &t = translation.text;
  if (t.empty() || t[0] != marker) {
    add_finding(out, Severity::error, translation, "hot-key prompt",
                "the prompt does not begin with its hot-key marker \"" +
                    std::string(1, marker) + "\"");
    return;
  }
  // The letters are compared as strings, so their order and repetitions must match too: "YN"
  // against "NY" is an error.
  const std::string expected = hot_keys(english.text, marker);
  const std::string found = hot_keys(t, marker);
  if (expected != found)
    add_finding(out, Severity::error, translation, "hot-key prompt",
                "marks the keys \"" + found + "\" where English marks \"" +
                    expected + "\"");
}

void check_references(const std::vector<Segment> &english,
                      const CatalogText &translation,
                      const std::vector<Segment> &segments, Findings &out) {
  std::map<std::string, int> count;
  for (const std::string &r : character_references(english))
    ++count[r];
  for (const std::string &r : character_references(segments))
    --count[r];
  // Only a positive rest is an error: a reference that English has twice and the translation once
  // leaves 1. References that the translation adds go below zero and are accepted.
  for (const auto &[reference, n] : count) {
    if (n > 0) {
      add_finding(out, Severity::error, translation, "character reference",
                  "the English reference \"" + reference +
                      "\" is not kept as written");
      return;
    }
  }
}

} // namespace

// The order of the tests decides. The lists in the check data come before the look at the first
// character, so a listed label pair that begins with ";" is still a label pair.
TextUse use_of(const CatalogText &english, const CheckData &data) {
  const std::string &t = english.text;
  if (data.hot_key_prompts.count(
          qzcat::catalog_key(english.group, english.number)))
    return TextUse::hot_key_prompt;
  if (data.label_pair_groups.count(english.group) && has_label_joint(t))
    return TextUse::label_pair;
  if (t.empty())
    return TextUse::plain;
  if (t[0] == ';' || (t[0] == '/' && t.compare(0, 2, "/*") != 0) ||
      (t[0] == '#' && !is_command_table_terminator(t)))
    return TextUse::split_heading;
  return TextUse::plain;
}

// Starts at index 1 to pass over the leading marker, so a capital right after that one is not
// collected: "#Press #Yes or #No" gives "YN". Writing the bound as i + 1 also keeps empty text out
// of the loop.
std::string hot_keys(const std::string &text, char marker) {
  std::string keys;
  for (std::size_t i = 1; i + 1 < text.size(); ++i)
    if (text[i] == marker && text[i + 1] >= 'A' && text[i + 1] <= 'Z')
      keys += text[i + 1];
  return keys;
}

PairComparison check_pair(const std::string &code, const CatalogText &english,
                          const std::vector<Segment> &english_segments,
                          const CatalogText &translation,
                          const std::vector<Segment> &segments,
                          const CheckData &data, Findings &out) {
  const std::int32_t key = qzcat::catalog_key(english.group, english.number);
  // Both the key and the locale must be listed; either alone leaves the usual comparison in force.
  const bool other_wording = data.other_wording_keys.count(key) &&
                             data.other_wording_locales.count(code);
  PairComparison c = compare_pair(english_segments, segments, other_wording);
  if (!c.value_problem.empty())
    add_finding(out, Severity::error, translation, "value rule",
                c.value_problem);
  if (!c.argument_problem.empty())
    add_finding(out, Severity::error, translation, "argument numbers",
                c.argument_problem);
  if (!c.layout_problem.empty())
    add_finding(out, Severity::error, translation, "layout rule",
                c.layout_problem);
  check_comments(translation, english_segments, segments, out);
  switch (use_of(english, data)) {
  case TextUse::split_heading:
    check_split_heading(english, translation, out);
    break;
  case TextUse::hot_key_prompt:
    check_hot_keys(english, translation, out);
    break;
  case TextUse::label_pair:
    // One joint anywhere is enough; its position and the number of joints are not compared.
    if (!has_label_joint(translation.text))
      add_finding(out, Severity::error, translation, "label pair",
                  "the English label pair joins its label and heading with "
                  "\"&\", which this text lacks");
    break;
  case TextUse::plain:
    break;
  }
  check_references(english_segments, translation, segments, out);
  return c;
}

} // namespace qzcheck
