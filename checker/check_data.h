// The data that the checks and the report read from checker/data: which
// keys the host uses as hot-key prompts, where some locales may hold an
// English text of another wording, label-pair groups, severity words and
// retired texts.
#pragma once

#include "diagnostic.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace qzcheck {

struct DataLine {
  std::string file;
  int line = 0;
};

enum class SeverityRendering { kept, translated, either };

// What a locale writes and how it punctuates (locale-rules.tsv).
struct LocaleRules {
  bool ascii_only = false;
  bool accented_capitals = true;
  bool full_width_forms = false;
  bool ideographic_punctuation = false;
  bool all_typographic_quotes = false;
  std::set<char32_t> typographic_quotes; // allowed one by one
  bool han = true;
  bool inverted_exclamation = true;
  bool full_width_colon = false;
  bool space_before_punctuation = false;
  bool opening_question_mark = false;
  bool own_han = false, own_kana = false, own_hangul = false;
  bool space_after_latin = false;
  std::string sentence_end; // empty where the check does not apply

  bool has_own_script() const { return own_han || own_kana || own_hangul; }
};

struct CheckData {
  // Catalog key -> where the data names it.
  std::map<std::int32_t, DataLine> hot_key_prompts;
  std::map<std::int32_t, DataLine> other_wording_keys;
  std::set<std::string> other_wording_locales;
  std::set<int> label_pair_groups;
  // The severity words in the order of the table, and per locale and word
  // how the locale renders it.
  std::vector<std::string> severity_words;
  std::map<std::string, std::map<std::string, SeverityRendering>> severity;
  std::set<std::string> placeholders;
  std::vector<std::string> retired_suffixes;
  // Texts that must stand whole at some English key, and directive forms
  // or other passages that must occur inside some English text, each with
  // where the data names it.
  std::vector<std::pair<std::string, DataLine>> quoted_texts;
  std::vector<std::pair<std::string, DataLine>> quoted_forms;
  // Per locale code, the keys it may hold that English does not.
  std::map<std::string, std::set<std::int32_t>> locale_only_keys;
  // Per locale code; "*" for a locale without a row of its own.
  std::map<std::string, LocaleRules> locale_rules;

  const LocaleRules &rules_for(const std::string &code) const;

  bool is_retired(const std::string &text) const;
};

// File names inside the data directory.
inline constexpr const char *hot_key_prompts_file = "hot-key-prompts.txt";
inline constexpr const char *other_wording_keys_file = "other-wording-keys.txt";
inline constexpr const char *label_pair_groups_file = "label-pair-groups.txt";
inline constexpr const char *severity_words_file = "severity-words.tsv";
inline constexpr const char *retired_texts_file = "retired-texts.txt";
inline constexpr const char *locale_rules_file = "locale-rules.tsv";
inline constexpr const char *locale_only_keys_file = "locale-only-keys.txt";
inline constexpr const char *quoted_english_file = "quoted-english.txt";
inline constexpr const char *expected_figures_file = "expected-figures.tsv";

// Reads the data files of a directory. Reports malformed lines as errors.
bool load_check_data(const std::string &directory, CheckData &out,
                     qzcat::Diagnostics &errors);

} // namespace qzcheck
