#include "figures.h"

#include "pair_checks.h"
#include "text_checks.h"
#include "text_reader.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace qzcheck {

namespace {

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

void add_group_states(const Catalog &catalog, const Catalog &english,
                      GroupMap &map) {
  for (const auto &[key, t] : catalog.texts) {
    GroupState &g = map[t.group][catalog.code];
    ++g.entries;
    const CatalogText *e = english.find(key);
    if (e == nullptr || e->text.empty() || t.text.empty())
      continue;
    ++g.shared;
    g.differing += t.text != e->text;
  }
}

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
    if (distinct.insert(t.text).second)
      bytes += t.text.size() + 1;
  }
  const std::set<int> groups = catalog.groups();
  std::size_t not_held = 0;
  for (const auto &[key, e] : english.texts)
    not_held += groups.count(e.group) && catalog.find(key) == nullptr;

  Sink locales(out, "locales", catalog.code);
  locales.add("entries", catalog.texts.size());
  locales.add("carried_groups", groups.size());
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
  if (is_english)
    return out;

  GroupMap map;
  add_group_states(catalog, english, map);
  std::size_t wholly_english = 0, under_50 = 0, to_90 = 0, from_90 = 0,
              wholly_translated = 0;
  for (const auto &[group, by_code] : map) {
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
  char share[32] = "-";
  if (identical + differing > 0)
    std::snprintf(share, sizeof share, "%.1f",
                  100.0 * static_cast<double>(differing) /
                      static_cast<double>(identical + differing));
  state.add("differing_share", share);

  std::size_t with_directives = 0, same = 0, other_order = 0;
  std::set<int> adaptations;
  for (const auto &[key, comparison] : check.pairs) {
    const auto has_directive = [](const std::string &text) {
      for (const Segment &s : read_text(text))
        if (s.type == SegmentType::directive)
          return true;
      return false;
    };
    if (!has_directive(english.texts.at(key).text) &&
        !has_directive(catalog.texts.at(key).text))
      continue;
    ++with_directives;
    same += comparison.same;
    other_order += comparison.numbered_other_order;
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
  consistency.add("numbered_other_order", other_order);
  return out;
}

FigureList english_text_figures(const Catalog &english, const CheckData &data) {
  std::map<char, std::size_t> by_conversion;
  std::size_t directives = 0, with_directives = 0, strays = 0, comments = 0,
              with_m = 0, leading = 0, trailing = 0, blank = 0,
              with_references = 0, references = 0, placeholders = 0,
              retired = 0;
  std::map<char, std::size_t> headings;
  std::map<std::string, std::pair<std::size_t, std::set<int>>> uses;
  std::vector<std::size_t> lengths;
  std::size_t total_length = 0, bytes = 0;
  for (const auto &[key, t] : english.texts) {
    // English is ASCII: a character is a byte.
    lengths.push_back(t.text.size());
    total_length += t.text.size();
    const std::vector<Segment> segments = read_text(t.text);
    std::size_t here = 0;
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
  std::sort(lengths.begin(), lengths.end());
  const std::size_t n = lengths.size();
  char value[32] = "-";
  if (n > 0)
    std::snprintf(
        value, sizeof value, "%g",
        n % 2 ? static_cast<double>(lengths[n / 2])
              : static_cast<double>(lengths[n / 2 - 1] + lengths[n / 2]) / 2.0);
  s.add("median_length", value);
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
  for (const std::string &text : texts) {
    keys.add(text, uses[text].first);
    groups.add(text, uses[text].second.size());
  }
  return out;
}

std::vector<std::string> missing_quoted(const Catalog &english,
                                        const CheckData &data) {
  std::set<std::string> whole;
  for (const auto &[key, t] : english.texts)
    whole.insert(t.text);
  std::vector<std::string> out;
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
