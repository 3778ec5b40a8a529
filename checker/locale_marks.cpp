// How a locale's texts render the severity words, which punctuation and
// signs outside ASCII they write, how they write the decimal numbers of
// their English texts, and where their own script meets Latin.
#include "figures.h"

#include "pair_checks.h"
#include "text_reader.h"
#include "typography.h"
#include "unicode.h"

#include <algorithm>
#include <map>

namespace qzcheck {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// "kept 10", "Note : 1, Remarque : 1": the most frequent first, ties in
// byte order; "none" where no text has the word.
std::string tally(const std::map<std::string, std::size_t> &counts,
                  const char *separator) {
  if (counts.empty())
    return "none";
  std::vector<std::pair<std::string, std::size_t>> v(counts.begin(),
                                                     counts.end());
  std::stable_sort(v.begin(), v.end(), [](const auto &a, const auto &b) {
    return a.second > b.second;
  });
  std::string out;
  for (const auto &[what, n] : v)
    out += (out.empty() ? "" : separator) + what + " " + std::to_string(n);
  return out;
}

// Where a severity word stands in its English text: at the start (after
// the leading layout directives and a split character), inside
// parentheses, or after a layout directive further on ("%nNote:").
struct Place {
  enum { start, parenthesis, after_directive } kind = start;
  char conversion = 0; // of that directive
};

Place place_of(const std::vector<Segment> &segments, const std::string &word) {
  Place p;
  bool leading = true;
  char after = 0;
  for (const Segment &s : segments) {
    if (s.type == SegmentType::directive) {
      if (s.directive.kind == DirectiveKind::value)
        leading = false;
      else if (!leading)
        after = s.directive.conversion;
      continue;
    }
    const std::size_t at = s.text.find(word);
    if (at == std::string_view::npos) {
      leading = leading && s.text.find_first_not_of(" ;/") == std::string::npos;
      after = 0;
      continue;
    }
    std::size_t before = s.text.find_last_not_of(' ', at == 0 ? 0 : at - 1);
    if (at > 0 && before != std::string_view::npos && s.text[before] == '(')
      p.kind = Place::parenthesis;
    else if (after != 0 && s.text.find_first_not_of(" ") >= at)
      p = Place{Place::after_directive, after};
    return p;
  }
  return p;
}

// The word a text writes where its English text has a severity word, found
// at the same place: up to and including the first ":" or "!"; "other" if
// that is no short label.
std::string rendering(const std::string &text,
                      const std::vector<Segment> &segments, Place place) {
  std::size_t begin = std::string::npos;
  if (place.kind == Place::parenthesis) {
    // The parenthesis may be full-width ("（", Chinese running text).
    const std::size_t ascii = text.find('('), wide = text.find("\xEF\xBC\x88");
    begin = ascii < wide    ? ascii + 1
            : wide != ascii ? wide + 3
                            : std::string::npos;
  } else if (place.kind == Place::after_directive) {
    for (const Segment &s : segments)
      if (s.type == SegmentType::directive &&
          s.directive.conversion == place.conversion && s.offset > 0) {
        begin = s.offset + s.text.size();
        break;
      }
  } else {
    begin = 0;
    for (const Segment &s : segments) {
      if (s.type == SegmentType::directive &&
          s.directive.kind != DirectiveKind::value) {
        begin = s.offset + s.text.size();
        continue;
      }
      break;
    }
    while (begin < text.size() && (text[begin] == ';' || text[begin] == '/'))
      ++begin;
  }
  if (begin == std::string::npos)
    return "other";
  while (begin < text.size() && text[begin] == ' ')
    ++begin;
  const std::size_t end = text.find_first_of(":!", begin);
  if (end == std::string::npos)
    return "other";
  std::string word = text.substr(begin, end + 1 - begin);
  if (word.find('%') != std::string::npos || display_width(word) > 24)
    return "other";
  return word;
}

// The decimal numbers written in an English text's literal runs: digits, a
// full stop, digits, with no digit or full stop joined on either side.
std::vector<std::string> decimal_numbers(const std::vector<Segment> &segs) {
  std::vector<std::string> out;
  for (const Segment &s : segs) {
    if (s.type != SegmentType::literal)
      continue;
    const std::string_view t = s.text;
    for (std::size_t i = 0; i < t.size(); ++i) {
      if (!is_digit(t[i]) || (i > 0 && (is_digit(t[i - 1]) || t[i - 1] == '.')))
        continue;
      std::size_t j = i;
      while (j < t.size() && is_digit(t[j]))
        ++j;
      if (j + 1 >= t.size() || t[j] != '.' || !is_digit(t[j + 1]))
        continue;
      std::size_t k = j + 1;
      while (k < t.size() && is_digit(t[k]))
        ++k;
      if (k < t.size() &&
          (t[k] == '.' && k + 1 < t.size() && is_digit(t[k + 1])))
        continue; // "1.2.3" is no decimal number
      out.emplace_back(t.substr(i, k - i));
      i = k;
    }
  }
  return out;
}

bool has_number(const std::string &text, const std::string &number) {
  for (std::size_t at = text.find(number); at != std::string::npos;
       at = text.find(number, at + 1)) {
    const std::size_t after = at + number.size();
    if ((at == 0 || !is_digit(text[at - 1])) &&
        (after == text.size() || !is_digit(text[after])))
      return true;
  }
  return false;
}

} // namespace

FigureList locale_mark_figures(const Catalog &catalog, const Catalog &english,
                               const CheckData &data) {
  const LocaleRules &rules = data.rules_for(catalog.code);
  std::map<std::string, std::map<std::string, std::size_t>> severity;
  std::map<std::string, std::size_t> marks;
  std::size_t numbers = 0, commas = 0, lost = 0;
  ScriptJoins joins;
  for (const auto &[key, t] : catalog.texts) {
    for (const CodePoint &cp : code_points(t.text))
      if (cp.value >= 0x80 && is_punctuation_or_sign(cp.value))
        ++marks[to_utf8(cp.value)];
    const CatalogText *e = english.find(key);
    if (!is_differing(t, e) || data.placeholders.count(t.text))
      continue;
    const std::vector<Segment> english_segments = read_text(e->text);
    const std::vector<Segment> segments = read_text(t.text);
    for (const std::string &word : data.severity_words)
      if (contains_word(english_segments, word))
        ++severity[word][contains_word(segments, word)
                             ? "kept"
                             : rendering(t.text, segments,
                                         place_of(english_segments, word))];
    for (const std::string &n : decimal_numbers(english_segments)) {
      ++numbers;
      std::string with_comma = n;
      with_comma[with_comma.find('.')] = ',';
      if (has_number(t.text, n))
        continue;
      if (has_number(t.text, with_comma))
        ++commas;
      else
        ++lost;
    }
    if (rules.has_own_script()) {
      const ScriptJoins j = script_joins(rules, segments);
      joins.own_to_latin += j.own_to_latin;
      joins.own_to_latin_spaced += j.own_to_latin_spaced;
      joins.latin_to_own += j.latin_to_own;
      joins.latin_to_own_spaced += j.latin_to_own_spaced;
    }
  }
  FigureList out;
  Figure f{"severity_words", catalog.code, "", ""};
  for (const std::string &word : data.severity_words) {
    f.figure = word;
    f.value = tally(severity[word], ", ");
    out.push_back(f);
  }
  const auto add = [&](const std::string &figure, const std::string &value) {
    out.push_back(Figure{"locale_marks", catalog.code, figure, value});
  };
  add("punctuation", tally(marks, ", "));
  add("decimal_numbers", std::to_string(numbers));
  add("decimal_numbers_comma", std::to_string(commas));
  add("decimal_numbers_lost", std::to_string(lost));
  if (rules.has_own_script()) {
    add("joins_own_latin", std::to_string(joins.own_to_latin));
    add("joins_own_latin_spaced", std::to_string(joins.own_to_latin_spaced));
    add("joins_latin_own", std::to_string(joins.latin_to_own));
    add("joins_latin_own_spaced", std::to_string(joins.latin_to_own_spaced));
  }
  return out;
}

} // namespace qzcheck
