/*
 * Warns where a translated text departs from the typographic habits of its locale or from its
 * English counterpart. check_typography is the entry: the locale's rules choose the checks on
 * spacing and question marks, which need only the text itself. The checks on sentence ends,
 * severity words and upper-case keywords compare it with the English text and are left out when
 * there is none. Both word checks rest on contains_word, and script_joins gives its counts to the
 * script spacing check. Segments must come from the text they are passed with, because their
 * offsets index into it.
 */
#include "typography.h"

#include "pair_checks.h"
#include "unicode.h"

#include <algorithm>
#include <set>

namespace qzcheck {

namespace {

bool is_upper(char c) { return c >= 'A' && c <= 'Z'; }
bool is_lower(char c) { return c >= 'a' && c <= 'z'; }
// Only ASCII counts: the bytes of an accented or non-Latin letter are no word characters and so
// end a word.
bool is_word_char(char c) {
  return is_upper(c) || is_lower(c) || (c >= '0' && c <= '9') || c == '_';
}

std::string trim_right(const std::string &s) {
  const std::size_t end = s.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

bool ends_with(const std::string &s, const std::string &tail) {
  return s.size() >= tail.size() &&
         s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

void french_spacing(const CatalogText &t, const std::vector<Segment> &segments,
                    bool label_pair, Findings &out) {
  const std::string &text = t.text;
  int count = 0;
  std::string first;
  for (const Segment &s : segments) {
    if (s.type != SegmentType::literal)
      continue;
    // Starts at 1 because the character before the mark is looked at. A mark that opens a literal
    // run, as in "%s:", is therefore not examined.
    for (std::size_t i = 1; i < s.text.size(); ++i) {
      const char c = s.text[i];
      if (c != ':' && c != '?' && c != '!')
        continue;
      if (c == '!' && label_pair)
        continue; // "!" divides the heading of a label pair into lines
      // The next character is taken from the whole text, not the segment, so that the "%" of a
      // following directive is seen. The end of the text counts as a space.
      const std::size_t at = s.offset + i;
      const char next = at + 1 < text.size() ? text[at + 1] : ' ';
      if (next != ' ' && next != '%')
        continue; // "http://", "1:2"
      if (s.text[i - 1] == ' ')
        continue;
      // An upper-case word kept from English, or a label such as "H0".
      std::size_t start = i;
      while (start > 0 && is_word_char(s.text[start - 1]))
        --start;
      const std::string_view word = s.text.substr(start, i - start);
      bool upper = false, lower = false;
      for (char w : word) {
        upper = upper || is_upper(w);
        lower = lower || is_lower(w);
      }
      // "H0:" has a capital and no small letter and is passed over; "Erreur:" is counted. A mark
      // after something other than a word, such as ")", has an empty word and is counted too.
      if (upper && !lower)
        continue;
      if (count++ == 0)
        first = std::string(s.text.substr(start, i + 1 - start));
    }
  }
  // One warning covers the whole text: three places give the first one quoted "and 2 more places".
  // first holds at least the mark itself, so taking its last character is valid.
  if (count > 0)
    add_finding(out, Severity::warning, t, "french spacing",
                "no space before \"" + first.substr(first.size() - 1) +
                    "\" in \"" + first + "\"" +
                    (count > 1 ? " and " + std::to_string(count - 1) +
                                     " more place" + (count > 2 ? "s" : "")
                               : std::string()));
}

enum class Unit { own, latin, directive, space, other };

// Reduces the text to one unit for each character or directive, so that script_joins can look at
// neighbours without regard to byte lengths. Digits count as Latin. A layout directive or stray
// percent becomes "other" and so keeps its two sides from meeting.
std::vector<Unit> units(const std::vector<Segment> &segments,
                        const LocaleRules &rules) {
  std::vector<Unit> out;
  for (const Segment &s : segments) {
    if (s.type == SegmentType::directive) {
      out.push_back(s.directive.kind == DirectiveKind::value ? Unit::directive
                                                             : Unit::other);
      continue;
    }
    if (s.type == SegmentType::stray_percent) {
      out.push_back(Unit::other);
      continue;
    }
    for (const CodePoint &cp : code_points(s.text)) {
      const char32_t c = cp.value;
      const Script script = script_of(c);
      if (c == ' ')
        out.push_back(Unit::space);
      else if ((c >= '0' && c <= '9') || script == Script::latin)
        out.push_back(Unit::latin);
      else if ((rules.own_han && script == Script::han) ||
               (rules.own_kana && script == Script::kana) ||
               (rules.own_hangul && script == Script::hangul))
        out.push_back(Unit::own);
      else
        out.push_back(Unit::other);
    }
  }
  return out;
}

} // namespace

ScriptJoins script_joins(const LocaleRules &rules,
                         const std::vector<Segment> &segments) {
  const std::vector<Unit> u = units(segments, rules);
  auto foreign = [](Unit x) {
    return x == Unit::latin || x == Unit::directive;
  };
  ScriptJoins j;
  // Written as i + 1 < u.size() because u.size() - 1 would wrap around for an empty text.
  for (std::size_t i = 0; i + 1 < u.size(); ++i) {
    // Exactly one space is looked through. With two or more, next is itself a space and the pair
    // is not counted at all.
    const bool spaced =
        u[i + 1] == Unit::space && i + 2 < u.size() && u[i + 2] != Unit::space;
    const Unit next = spaced ? u[i + 2] : u[i + 1];
    if (u[i] == Unit::own && foreign(next)) {
      ++j.own_to_latin;
      j.own_to_latin_spaced += spaced;
    } else if (foreign(u[i]) && next == Unit::own) {
      ++j.latin_to_own;
      j.latin_to_own_spaced += spaced;
    }
  }
  return j;
}

namespace {

void script_spacing(const LocaleRules &rules, const CatalogText &t,
                    const std::vector<Segment> &segments, Findings &out) {
  // The totals include the spaced joins, so each difference is the number of joins without a
  // space. "한글 PC에" has one spaced join into Latin and one unspaced join out of it: 1 place if the
  // locale wants a space after Latin, otherwise 0.
  const ScriptJoins j = script_joins(rules, segments);
  // Korean joins particles and counters to the word before them.
  const std::size_t joins =
      (j.own_to_latin - j.own_to_latin_spaced) +
      (rules.space_after_latin ? j.latin_to_own - j.latin_to_own_spaced : 0);
  if (joins > 0)
    add_finding(out, Severity::warning, t, "script spacing",
                std::to_string(joins) + " place" + (joins > 1 ? "s" : "") +
                    (!rules.space_after_latin
                         ? " where Hangul runs into a Latin word, "
                           "number or directive without a space"
                         : " where the text's own script and a Latin "
                           "letter, digit or directive meet without "
                           "a space"));
}

void sentence_end(const LocaleRules &rules, const CatalogText &english,
                  const CatalogText &t, Findings &out) {
  const std::string e = trim_right(english.text);
  // An ending of two or more full stops is an ellipsis and asks for no sentence end.
  if (e.empty() || e.back() != '.' || ends_with(e, ".."))
    return;
  // An abbreviation is no sentence: "Obs.", "CUM. FREQ.".
  const bool lower = std::any_of(e.begin(), e.end(), is_lower);
  // Both a small letter and an inner space are required: "Obs." lacks the space and "CUM. FREQ."
  // the small letter.
  if (!lower || e.find(' ') == std::string::npos)
    return;
  const std::string mine = trim_right(t.text);
  const std::string &expected = rules.sentence_end;
  // expected must not be empty, since every text ends with an empty string; the caller tests this
  // first.
  if (!ends_with(mine, expected))
    add_finding(out, Severity::warning, t, "sentence end",
                "the English sentence ends with \".\"; this text does not "
                "end with \"" +
                    expected + "\"");
}

void severity_words(const std::string &code,
                    const std::vector<Segment> &english_segments,
                    const CatalogText &t, const std::vector<Segment> &segments,
                    const CheckData &data, Findings &out) {
  const auto row = data.severity.find(code);
  if (row == data.severity.end())
    return;
  for (const std::string &word : data.severity_words) {
    if (!contains_word(english_segments, word))
      continue;
    const auto r = row->second.find(word);
    // A word for which the locale has no entry is treated like one that may go either way.
    if (r == row->second.end() || r->second == SeverityRendering::either)
      continue;
    const bool kept = contains_word(segments, word);
    if (r->second == SeverityRendering::kept && !kept)
      add_finding(out, Severity::warning, t, "severity word",
                  "\"" + word + "\" is not kept, as this locale keeps it");
    else if (r->second == SeverityRendering::translated && kept)
      add_finding(out, Severity::warning, t, "severity word",
                  "\"" + word +
                      "\" stands in English, which this locale "
                      "translates");
  }
}

void upper_case_keywords(const std::vector<Segment> &english_segments,
                         const CatalogText &english, const CatalogText &t,
                         const std::vector<Segment> &segments,
                         const CheckData &data, Findings &out) {
  std::string missing;
  // keywords_of may return a word twice, so the list built so far is searched before adding. The
  // quotes around the word keep "SET" from being taken as present because "DATASET" is.
  for (const std::string &word : keywords_of(english, english_segments, data))
    if (!contains_word(segments, word) &&
        missing.find("\"" + word + "\"") == std::string::npos)
      missing += (missing.empty() ? "" : ", ") + ("\"" + word + "\"");
  if (!missing.empty())
    add_finding(out, Severity::warning, t, "upper-case keyword",
                "the English keyword " + missing +
                    " does not recur in this text");
}

} // namespace

// Each literal run is searched alone: a word broken by a directive is not found, and the edge of a
// run counts as a word boundary, so "%sERROR" contains "ERROR".
bool contains_word(const std::vector<Segment> &segments,
                   const std::string &word) {
  for (const Segment &s : segments)
    if (s.type == SegmentType::literal && contains_word(s.text, word))
      return true;
  return false;
}

bool contains_word(std::string_view text, const std::string &word) {
  for (std::size_t pos = text.find(word); pos != std::string::npos;
       pos = text.find(word, pos + 1)) {
    const bool left = pos == 0 || !is_word_char(text[pos - 1]);
    const std::size_t end = pos + word.size();
    // A word that ends in a mark needs no boundary after it: "ERROR:" is found in "ERROR:x", but
    // "ERROR" is not found in "ERRORS". The word must not be empty, as back() reads its last
    // character.
    const bool right = end >= text.size() || !is_word_char(text[end]) ||
                       !is_word_char(word.back());
    if (left && right)
      return true;
  }
  return false;
}

std::vector<std::string> keywords_of(const CatalogText &english,
                                     const std::vector<Segment> &segments,
                                     const CheckData &data) {
  std::vector<std::string> out;
  bool sentence = false;
  for (char c : english.text)
    sentence = sentence || is_lower(c);
  // In a text without small letters capitals set nothing apart, so it yields no keywords.
  if (!sentence)
    return out;
  std::set<std::string> severity;
  // Keeps only the leading letters, because the scan below yields words without punctuation:
  // "ERROR:" would be stored as "ERROR". If the word is all letters, npos makes substr take the
  // whole of it.
  for (const std::string &w : data.severity_words)
    severity.insert(
        w.substr(0, w.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                        "abcdefghijklmnopqrstuvwxyz")));
  for (const Segment &s : segments) {
    if (s.type != SegmentType::literal)
      continue;
    for (std::size_t i = 0; i < s.text.size();) {
      if (!is_word_char(s.text[i])) {
        ++i;
        continue;
      }
      std::size_t end = i;
      int capitals = 0;
      bool lower = false;
      while (end < s.text.size() && is_word_char(s.text[end])) {
        capitals += is_upper(s.text[end]);
        lower = lower || is_lower(s.text[end]);
        ++end;
      }
      std::string word(s.text.substr(i, end - i));
      i = end;
      // Digits and underscores may stand in a keyword but do not count as capitals: "UTF8" has
      // three and passes, "X11" has one and does not.
      if (capitals >= 3 && !lower && !severity.count(word))
        out.push_back(std::move(word));
    }
  }
  return out;
}

void check_typography(const std::string &code, const CatalogText *english,
                      const std::vector<Segment> *english_segments,
                      const CatalogText &text,
                      const std::vector<Segment> &segments,
                      const CheckData &data, Findings &out) {
  // Without an English text the use is unknown, and "!" is then checked like the other marks.
  const bool label_pair =
      english != nullptr && use_of(*english, data) == TextUse::label_pair;
  const LocaleRules &rules = data.rules_for(code);
  if (rules.space_before_punctuation)
    french_spacing(text, segments, label_pair, out);
  // Tests only that an opening mark occurs somewhere; the marks are not paired or counted.
  if (rules.opening_question_mark && text.text.find('?') != std::string::npos &&
      text.text.find("\xC2\xBF") == std::string::npos) // "¿"
    add_finding(out, Severity::warning, text, "spanish question mark",
                "a question without the opening \"\xC2\xBF\"");
  if (rules.has_own_script())
    script_spacing(rules, text, segments, out);
  if (english == nullptr || english_segments == nullptr)
    return;
  // Runs before the placeholder test, so the end of a placeholder is still compared with the
  // English, while its words are not.
  if (!rules.sentence_end.empty())
    sentence_end(rules, *english, text, out);
  // A placeholder of a retired message says only that it is retired.
  if (data.placeholders.count(text.text))
    return;
  severity_words(code, *english_segments, text, segments, data, out);
  upper_case_keywords(*english_segments, *english, text, segments, data, out);
}

} // namespace qzcheck
