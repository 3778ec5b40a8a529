/*
 * Counts figures over the catalogs and returns them as flat lists of table, row, figure name and
 * value, the value already as text. The figure functions append through Sinks, so the order of the
 * add calls is the order of the output. Group states are built by add_group_states, which has to
 * run before add_planned because the latter fills only existing cells; band_of then sorts a state
 * into a band. locale_figures also needs the pair comparisons that check_catalog made for the same
 * catalog.
 */
#include "figures.h"
#include "data_file.h"
#include "key.h"
#include <filesystem>

#include "pair_checks.h"
#include "text_checks.h"
#include "text_reader.h"
#include "typography.h"
#include "unicode.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace qzcheck {

namespace {

// Appends figures under a fixed table and row name. It holds a reference to the list, so the list
// must outlive it, and several Sinks can fill the same list one after another.
class Sink {
public:
  Sink(FigureList &out, std::string table, std::string row)
      : out_(out), table_(std::move(table)), row_(std::move(row)) {}
  void add(const std::string &figure, std::size_t value) {
    add(figure, std::to_string(value));
  }
  void add(const std::string &figure, const std::string &value) {
    out_.push_back(Figure{table_, row_, figure, value});
  }

private:
  FigureList &out_;
  std::string table_;
  std::string row_;
};

} // namespace

// Adds to what the map already holds, so the states of several locales can be gathered in one map.
// A second call for the same catalog would count its texts twice.
void add_group_states(const Catalog &catalog, const Catalog &english,
                      GroupMap &map) {
  for (const auto &[key, t] : catalog.texts) {
    GroupState &g = map[t.group][catalog.code];
    ++g.entries;
    const CatalogText *e = english.find(key);
    // entries counts every text of the group, shared only the keys where both sides have a
    // non-empty text, and differing a part of those. Hence differing never exceeds shared, on
    // which band_of relies.
    if (e == nullptr || e->text.empty() || t.text.empty())
      continue;
    ++g.shared;
    g.differing += t.text != e->text;
  }
}

namespace {

// Goes on after a malformed line, so that one run reports them all; the keys of the good lines are
// in the set even when it returns false.
bool read_plan(const std::string &path, std::set<std::int32_t> &keys,
               qzcat::Diagnostics &errors) {
  std::string content;
  if (!qzcat::read_whole_file(path, content, errors))
    return false;
  bool ok = true;
  for (const auto &[line_no, line] : qzcat::data_lines(content)) {
    int group = 0, number = 0;
    if (!qzcat::parse_group_number(line, group, number)) {
      errors.push_back(
          qzcat::Diagnostic{path, line_no, "malformed plan",
                            "expected a key written group/number"});
      ok = false;
      continue;
    }
    // A key that the plan lists twice counts once.
    keys.insert(qzcat::catalog_key(group, number));
  }
  return ok;
}

} // namespace

bool add_planned(const std::string &path, const std::string &code,
                 GroupMap &map, qzcat::Diagnostics &errors) {
  std::error_code ec;
  // A locale without a plan file is no error: its cells keep the value they had. With the error
  // code passed, exists also returns false when the path cannot be examined.
  if (!std::filesystem::exists(path, ec))
    return true;
  std::set<std::int32_t> keys;
  // A plan with a malformed line leaves the map untouched, as the counts are reset only after
  // this.
  if (!read_plan(path, keys, errors))
    return false;
  // Once a plan is read, each cell of this locale starts from 0, so groups that the plan does not
  // name show 0.
  for (auto &[group, by_code] : map) {
    const auto it = by_code.find(code);
    if (it != by_code.end())
      it->second.planned = 0;
  }
  for (std::int32_t key : keys) {
    const auto it = map.find(qzcat::key_group(key));
    // A planned key whose group or locale has no cell is passed over; the map gets no new entries
    // here.
    if (it == map.end())
      continue;
    const auto cell = it->second.find(code);
    if (cell != it->second.end())
      ++cell->second.planned;
  }
  return true;
}

FigureList plan_figures(const Catalog &catalog, const Catalog &english,
                        const std::string &plan_path) {
  FigureList out;
  std::error_code ec;
  // Without a plan the list stays empty, instead of showing zeros that would look like an empty
  // plan.
  if (!std::filesystem::exists(plan_path, ec))
    return out;
  std::set<std::int32_t> keys;
  // Malformed lines are dropped silently here, since add_planned is the function that hands such
  // errors to its caller.
  qzcat::Diagnostics ignored;
  read_plan(plan_path, keys, ignored);
  std::size_t written = 0, outside = 0;
  for (const auto &[key, t] : catalog.texts) {
    // Only differing texts count as written, so planned_written and written_outside_plan add up to
    // the number of differing texts.
    if (!is_differing(t, english.find(key)))
      continue;
    if (keys.count(key))
      ++written;
    else
      ++outside;
  }
  Sink s(out, "plan", catalog.code);
  s.add("planned", keys.size());
  s.add("planned_written", written);
  s.add("written_outside_plan", outside);
  return out;
}

// The tests build on each other and must keep their order. They compare products rather than
// quotients, so nothing is rounded and a group with no shared text, where differing is 0 too,
// lands in the first case. Of 8 shared texts, 4 differing give 8 < 8, which fails, and then 40 <
// 72, so the band is to_90. Of 10 shared texts, 9 give 90 < 90, which fails, so the band is
// from_90.
GroupBand band_of(const GroupState &g) {
  if (g.differing == 0)
    return GroupBand::wholly_english;
  if (g.differing * 2 < g.shared)
    return GroupBand::under_50;
  if (g.differing * 10 < g.shared * 9)
    return GroupBand::to_90;
  return g.differing == g.shared ? GroupBand::translated : GroupBand::from_90;
}

FigureList locale_figures(const Catalog &catalog, const Catalog &english,
                          const CatalogCheck &check) {
  FigureList out;
  // English is recognized by its address: the caller must pass the same object twice, as an equal
  // copy would be treated as another locale.
  const bool is_english = &catalog == &english;
  std::size_t empty = 0, identical = 0, differing = 0, not_in_english = 0,
              high = 0, bytes = 0;
  std::set<std::string> distinct;
  for (const auto &[key, t] : catalog.texts) {
    const CatalogText *e = english.find(key);
    empty += t.text.empty();
    identical += !t.text.empty() && e != nullptr && e->text == t.text;
    differing += is_differing(t, e);
    not_in_english += e == nullptr;
    high += t.number >= 2048;
    // Each distinct text counts once with its length plus one byte. The texts "ab", "ab" and "c"
    // give 3 + 2 = 5.
    if (distinct.insert(t.text).second)
      bytes += t.text.size() + 1;
  }
  const std::set<int> groups = catalog.groups();
  std::size_t not_held = 0;
  // Only groups that the locale carries are searched for gaps; a group it lacks altogether adds
  // nothing.
  for (const auto &[key, e] : english.texts)
    not_held += groups.count(e.group) && catalog.find(key) == nullptr;

  Sink locales(out, "locales", catalog.code);
  locales.add("entries", catalog.texts.size());
  locales.add("carried_groups", groups.size());
  // The set is ordered, so its last element is the highest group number. The test for an empty set
  // keeps rbegin from being dereferenced without an element.
  locales.add("group_limit", groups.empty()
                                 ? std::size_t{0}
                                 : static_cast<std::size_t>(*groups.rbegin()));
  locales.add("empty_texts", empty);
  locales.add("identical", identical);
  locales.add("differing", differing);
  locales.add("keys_not_in_english", not_in_english);
  locales.add("english_keys_not_held", not_held);

  Sink sizes(out, "sizes", catalog.code);
  sizes.add("distinct_texts", distinct.size());
  sizes.add("entries_2048_up", high);
  sizes.add("text_bytes", bytes);
  // What follows measures a translation against English and has no meaning for English itself.
  if (is_english)
    return out;

  GroupMap map;
  add_group_states(catalog, english, map);
  std::size_t wholly_english = 0, under_50 = 0, to_90 = 0, from_90 = 0,
              wholly_translated = 0;
  for (const auto &[group, by_code] : map) {
    // The map was filled from this catalog alone, so each group in it has a cell for this code and
    // at cannot throw.
    const GroupState &g = by_code.at(catalog.code);
    switch (band_of(g)) {
    case GroupBand::wholly_english:
      ++wholly_english;
      break;
    case GroupBand::under_50:
      ++under_50;
      break;
    case GroupBand::to_90:
      ++to_90;
      break;
    // A wholly translated group counts in from_90 as well, so wholly_english, under_50,
    // from_50_to_90 and from_90 together give the number of groups.
    case GroupBand::translated:
      ++wholly_translated;
      ++from_90;
      break;
    case GroupBand::from_90:
      ++from_90;
      break;
    }
  }
  Sink state(out, "translation_state", catalog.code);
  state.add("wholly_english", wholly_english);
  state.add("under_50", under_50);
  state.add("from_50_to_90", to_90);
  state.add("from_90", from_90);
  state.add("wholly_translated", wholly_translated);
  // The dash stays where no text has a non-empty English counterpart. With 30 differing and 10
  // identical texts the share is 75.0.
  char share[32] = "-";
  if (identical + differing > 0)
    std::snprintf(share, sizeof share, "%.1f",
                  100.0 * static_cast<double>(differing) /
                      static_cast<double>(identical + differing));
  state.add("differing_share", share);

  std::size_t with_directives = 0, same = 0, numbered = 0, other_order = 0;
  std::set<int> adaptations;
  // The pairs must come from a check of these same two catalogs, because at throws for a key that
  // either of them lacks.
  for (const auto &[key, comparison] : check.pairs) {
    const auto has_directive = [](const std::string &text) {
      for (const Segment &s : read_text(text))
        if (s.type == SegmentType::directive)
          return true;
      return false;
    };
    // A pair counts if either side has a directive. Pairs without any would be equal by nature and
    // swell same_sequence.
    if (!has_directive(english.texts.at(key).text) &&
        !has_directive(catalog.texts.at(key).text))
      continue;
    ++with_directives;
    same += comparison.same;
    numbered += comparison.numbered;
    other_order += comparison.numbered_other_order;
    // Collects the adaptation numbers of all unequal pairs; the ordered set makes the list
    // ascending and free of repeats, such as "1,4".
    if (!comparison.same)
      adaptations.insert(comparison.adaptations.begin(),
                         comparison.adaptations.end());
  }
  std::string list;
  for (int a : adaptations)
    list += (list.empty() ? "" : ",") + std::to_string(a);
  Sink consistency(out, "consistency", catalog.code);
  consistency.add("with_directives", with_directives);
  consistency.add("same_sequence", same);
  consistency.add("adapted", with_directives - same);
  consistency.add("adaptations", list.empty() ? "-" : list);
  consistency.add("numbered", numbered);
  consistency.add("numbered_other_order", other_order);
  return out;
}

namespace {

// Gives "-" for a zero divisor. The format must take exactly one double, and its output is cut to
// the 31 characters that fit the buffer.
std::string ratio(std::size_t a, std::size_t b, const char *format) {
  char buf[32] = "-";
  if (b > 0)
    std::snprintf(buf, sizeof buf, format,
                  static_cast<double>(a) / static_cast<double>(b));
  return buf;
}

// Counts the bytes that are not UTF-8 continuation bytes (binary 10xxxxxx), so the two bytes C3 A9
// of an accented e count as one character.
std::size_t code_point_count(const std::string &text) {
  std::size_t n = 0;
  for (unsigned char c : text)
    n += (c & 0xC0) != 0x80;
  return n;
}

} // namespace

FigureList locale_text_figures(const Catalog &catalog, const Catalog &english,
                               const CheckData &data) {
  const LocaleRules &rules = data.rules_for(catalog.code);
  std::size_t chars = 0, english_chars = 0, bytes = 0, english_bytes = 0;
  std::set<char32_t> non_ascii;
  std::size_t colons = 0, colons_spaced = 0, questions = 0,
              questions_opened = 0, sentence_ends = 0, sentence_ends_kept = 0,
              capitals = 0, capitals_kept = 0, split_headings = 0,
              split_kept = 0, label_pairs = 0, label_short_kept = 0,
              commented = 0, comments_translated = 0;
  for (const auto &[key, t] : catalog.texts) {
    // Gathered before the filter below, so the characters of unchanged texts and placeholders are
    // included.
    for (const CodePoint &cp : code_points(t.text))
      if (cp.value >= 0x80)
        non_ascii.insert(cp.value);
    const CatalogText *e = english.find(key);
    // From here on only real translations count. Both texts are known to be non-empty, which the
    // accesses to their first character further down need.
    if (!is_differing(t, e) || data.placeholders.count(t.text))
      continue;
    chars += code_point_count(t.text);
    bytes += t.text.size();
    // The English side adds its byte length to both sums, because English is ASCII and a byte is a
    // character there.
    english_chars += e->text.size();
    english_bytes += e->text.size();
    const std::vector<Segment> segments = read_text(t.text);
    const std::vector<Segment> english_segments = read_text(e->text);
    for (const Segment &s : segments) {
      if (s.type != SegmentType::literal)
        continue;
      // Starts at 1 because the test looks at the character before the colon. A colon at the very
      // start of a literal is not counted, even if a directive stands before it.
      for (std::size_t i = 1; i < s.text.size(); ++i) {
        if (s.text[i] != ':')
          continue;
        ++colons;
        colons_spaced += s.text[i - 1] == ' ';
      }
    }
    // Counts texts, not marks: a text with two question marks adds one. The two bytes are the
    // UTF-8 form of the inverted question mark, which may stand anywhere in the text.
    if (t.text.find('?') != std::string::npos) {
      ++questions;
      questions_opened += t.text.find("\xC2\xBF") != std::string::npos;
    }
    std::string trimmed = e->text;
    while (!trimmed.empty() && trimmed.back() == ' ')
      trimmed.pop_back();
    // Only a single full stop at the end makes a sentence: "Not found." counts, while "Wait..."
    // and a lone "." do not. Locales without a sentence end in their rules are left out.
    if (!rules.sentence_end.empty() && !trimmed.empty() &&
        trimmed.back() == '.' && trimmed.size() > 1 &&
        trimmed[trimmed.size() - 2] != '.') {
      ++sentence_ends;
      std::string mine = t.text;
      while (!mine.empty() && mine.back() == ' ')
        mine.pop_back();
      // The size test comes first, since the subtraction would wrap for a text shorter than the
      // sentence end.
      sentence_ends_kept +=
          mine.size() >= rules.sentence_end.size() &&
          mine.compare(mine.size() - rules.sentence_end.size(),
                       rules.sentence_end.size(), rules.sentence_end) == 0;
    }
    for (const std::string &w : keywords_of(*e, english_segments, data)) {
      ++capitals;
      capitals_kept += contains_word(segments, w);
    }
    const TextUse use = use_of(*e, data);
    if (use == TextUse::split_heading) {
      ++split_headings;
      split_kept += t.text[0] == e->text[0];
    } else if (use == TextUse::label_pair) {
      // Compares everything from the first "&" on. For the English "File name&FILE" the text
      // "Dateiname&FILE" keeps the heading and "Dateiname&DATEI" does not.
      ++label_pairs;
      const std::size_t amp = e->text.find('&');
      const std::size_t mine = t.text.find('&');
      label_short_kept += amp != std::string::npos &&
                          mine != std::string::npos &&
                          t.text.substr(mine) == e->text.substr(amp);
    }
    // Whole directives with a comment are compared in text order, so a change in their number or
    // sequence counts as translated too.
    std::vector<std::string> english_comments, comments;
    for (const Segment &s : english_segments)
      if (s.type == SegmentType::directive && s.directive.has_comment)
        english_comments.emplace_back(s.directive.text);
    for (const Segment &s : segments)
      if (s.type == SegmentType::directive && s.directive.has_comment)
        comments.emplace_back(s.directive.text);
    if (!english_comments.empty()) {
      ++commented;
      comments_translated += comments != english_comments;
    }
  }
  FigureList out;
  Sink s(out, "locale_texts", catalog.code);
  s.add("length_ratio_characters", ratio(chars, english_chars, "%.2f"));
  s.add("length_ratio_bytes", ratio(bytes, english_bytes, "%.2f"));
  s.add("non_ascii_characters", non_ascii.size());
  s.add("colons", colons);
  s.add("colons_with_space", colons_spaced);
  s.add("questions", questions);
  s.add("questions_opened", questions_opened);
  s.add("sentence_ends", sentence_ends);
  s.add("sentence_ends_own", sentence_ends_kept);
  s.add("capital_words_kept_share",
        ratio(capitals_kept * 100, capitals, "%.1f"));
  s.add("split_headings", split_headings);
  s.add("split_headings_kept", split_kept);
  s.add("label_pairs", label_pairs);
  s.add("label_pairs_english_heading", label_short_kept);
  s.add("commented_texts", commented);
  s.add("comments_translated", comments_translated);
  return out;
}

FigureList english_text_figures(const Catalog &english, const CheckData &data) {
  std::map<char, std::size_t> by_conversion;
  std::size_t directives = 0, with_directives = 0, strays = 0, comments = 0,
              with_m = 0, leading = 0, trailing = 0, blank = 0,
              with_references = 0, references = 0, placeholders = 0,
              retired = 0;
  std::map<char, std::size_t> headings;
  // Text -> the number of its keys and the groups in which it stands.
  std::map<std::string, std::pair<std::size_t, std::set<int>>> uses;
  std::vector<std::size_t> lengths;
  std::size_t total_length = 0, bytes = 0;
  for (const auto &[key, t] : english.texts) {
    // English is ASCII: a character is a byte.
    lengths.push_back(t.text.size());
    total_length += t.text.size();
    const std::vector<Segment> segments = read_text(t.text);
    std::size_t here = 0;
    // Remembers whether an "m" occurred at all, so a text with several of them counts once.
    bool m = false;
    for (const Segment &s : segments) {
      if (s.type == SegmentType::stray_percent)
        ++strays;
      if (s.type != SegmentType::directive)
        continue;
      ++here;
      ++by_conversion[s.directive.conversion];
      comments += s.directive.has_comment;
      m = m || s.directive.conversion == 'm';
    }
    directives += here;
    with_directives += here > 0;
    with_m += m;
    if (use_of(t, data) == TextUse::split_heading)
      ++headings[t.text[0]];
    // A text of spaces only also counts among those that begin and those that end with spaces.
    const bool spaces_only =
        !t.text.empty() && t.text.find_first_not_of(' ') == std::string::npos;
    blank += spaces_only;
    leading += !t.text.empty() && t.text.front() == ' ';
    trailing += !t.text.empty() && t.text.back() == ' ';
    const std::size_t refs = character_references(segments).size();
    references += refs;
    with_references += refs > 0;
    placeholders += data.placeholders.count(t.text);
    retired += data.is_retired(t.text);
    auto &use = uses[t.text];
    ++use.first;
    use.second.insert(t.group);
  }
  std::size_t repeated = 0, repeated_keys = 0, several_groups = 0;
  for (const auto &[text, use] : uses) {
    bytes += text.size() + 1;
    // A text at three keys adds 1 to repeated and 3 to repeated_keys.
    if (use.first > 1) {
      ++repeated;
      repeated_keys += use.first;
    }
    several_groups += use.second.size() > 1;
  }

  FigureList out;
  Sink s(out, "english_texts", "en");
  s.add("directives", directives);
  s.add("texts_with_directives", with_directives);
  // Starts from all directives and loses those of each table row, so the rest are conversions
  // outside the table. The count is unsigned and relies on each character standing only once in
  // the table; a second row would subtract it again.
  std::size_t unknown = directives;
  for (const ConversionInfo &c : conversion_table) {
    s.add(std::string("directives_") + c.name, by_conversion[c.character]);
    unknown -= by_conversion[c.character];
  }
  if (unknown > 0)
    s.add("directives_other", unknown);
  s.add("stray_percents", strays);
  s.add("directive_comments", comments);
  s.add("split_headings_semicolon", headings[';']);
  s.add("split_headings_slash", headings['/']);
  s.add("split_headings_hash", headings['#']);
  s.add("texts_with_m", with_m);
  s.add("texts_beginning_with_spaces", leading);
  s.add("texts_ending_with_spaces", trailing);
  s.add("blank_texts", blank);
  s.add("texts_with_references", with_references);
  s.add("character_references", references);
  s.add("placeholder_texts", placeholders);
  s.add("retired_labels", retired);
  s.add("texts_at_several_keys", repeated);
  s.add("keys_of_repeated_texts", repeated_keys);
  s.add("texts_in_several_groups", several_groups);
  // The median below needs the lengths in order. For 3, 5, 8 and 12 it is (5 + 8) / 2 = 6.5, and
  // "%g" writes a whole value without decimals.
  std::sort(lengths.begin(), lengths.end());
  const std::size_t n = lengths.size();
  char value[32] = "-";
  if (n > 0)
    std::snprintf(
        value, sizeof value, "%g",
        n % 2 ? static_cast<double>(lengths[n / 2])
              : static_cast<double>(lengths[n / 2 - 1] + lengths[n / 2]) / 2.0);
  s.add("median_length", value);
  // The buffer is used again for the mean; with no texts it still holds the dash.
  if (n > 0)
    std::snprintf(value, sizeof value, "%.1f",
                  static_cast<double>(total_length) / static_cast<double>(n));
  s.add("mean_length", value);
  s.add("distinct_text_bytes", bytes);
  s.add("quoted_missing", missing_quoted(english, data).size());
  return out;
}

FigureList repeated_text_figures(const Catalog &english,
                                 const std::vector<std::string> &texts) {
  std::map<std::string, std::pair<std::size_t, std::set<int>>> uses;
  // Creates an entry with zero counts for each wanted text, so one that English no longer holds
  // still gets its rows, and the loop below can pass over all others.
  for (const std::string &text : texts)
    uses[text];
  for (const auto &[key, t] : english.texts) {
    const auto it = uses.find(t.text);
    if (it == uses.end())
      continue;
    ++it->second.first;
    it->second.second.insert(t.group);
  }
  FigureList out;
  Sink keys(out, "repeated_text_keys", "en");
  Sink groups(out, "repeated_text_groups", "en");
  // Follows the caller's list rather than the map, so the rows keep its order and a text given
  // twice gets its rows twice.
  for (const std::string &text : texts) {
    keys.add(text, uses[text].first);
    groups.add(text, uses[text].second.size());
  }
  return out;
}

std::vector<std::string> missing_quoted(const Catalog &english,
                                        const CheckData &data) {
  // A set, so that a text at several keys is searched only once for the forms below.
  std::set<std::string> whole;
  for (const auto &[key, t] : english.texts)
    whole.insert(t.text);
  std::vector<std::string> out;
  // A quoted text has to equal a whole English text, while a form may stand anywhere inside one.
  // The bars in the result show where the quoted passage begins and ends, which matters for spaces
  // at its edges.
  for (const auto &[text, where] : data.quoted_texts)
    if (!whole.count(text))
      out.push_back("text |" + text + "|");
  for (const auto &[form, where] : data.quoted_forms) {
    const bool found =
        std::any_of(whole.begin(), whole.end(), [&](const std::string &t) {
          return t.find(form) != std::string::npos;
        });
    if (!found)
      out.push_back("form |" + form + "|");
  }
  return out;
}

} // namespace qzcheck
