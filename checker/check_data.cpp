/*
 * Loads the data files that steer the checks into one CheckData and answers lookups on it.
 * load_check_data pairs each file name with a reader, reads the file whole and passes its content
 * on. The readers return nothing: they report a bad line to errors and mostly go on with the next,
 * so success is judged by whether errors grew. Tables with a heading line take it first, because
 * the cells of later rows get their meaning from its columns.
 */
#include "check_data.h"

#include "data_file.h"
#include "source_reader.h"

#include <algorithm>
#include <filesystem>
#include <iterator>

namespace qzcheck {

namespace {

std::string join(const std::string &directory, const char *name) {
  return (std::filesystem::path(directory) / name).string();
}

using qzcat::data_lines;
using qzcat::words;

std::vector<std::string> fields(const std::string &line) {
  return qzcat::tab_fields(line);
}

void error(qzcat::Diagnostics &errors, const std::string &file, int line,
           const char *rule, std::string what) {
  errors.push_back(qzcat::Diagnostic{file, line, rule, std::move(what)});
}

// Serves two files. A null locales means the file has no "locales" line, and such a line is then
// handled as a key like the rest.
void read_key_list(const std::string &path, const std::string &content,
                   std::map<std::int32_t, DataLine> &keys,
                   std::set<std::string> *locales, qzcat::Diagnostics &errors) {
  for (const auto &[line_no, line] : data_lines(content)) {
    const std::vector<std::string> w = words(line);
    if (locales != nullptr && w.front() == "locales") {
      // Skips the word "locales" itself. Several such lines add up, as the codes go into a set.
      locales->insert(w.begin() + 1, w.end());
      continue;
    }
    int group = 0, number = 0;
    if (w.size() != 1 || !qzcat::parse_group_number(w[0], group, number)) {
      error(errors, path, line_no, "malformed data",
            "expected one key written group/number");
      continue;
    }
    const std::int32_t key = qzcat::catalog_key(group, number);
    // Compared by the combined key, and the first line that gives it remains the recorded place.
    if (!keys.emplace(key, DataLine{path, line_no}).second)
      error(errors, path, line_no, "malformed data",
            "key " + w[0] + " is listed twice");
  }
}

// A line may hold several groups. A bad word is reported and the others on its line are still
// taken; a repeated group is no error, as the set holds it once.
void read_label_groups(const std::string &path, const std::string &content,
                       std::set<int> &groups, qzcat::Diagnostics &errors) {
  for (const auto &[line_no, line] : data_lines(content)) {
    for (const std::string &w : words(line)) {
      int group = 0;
      if (!qzcat::parse_group(w, group))
        error(errors, path, line_no, "malformed data",
              "\"" + w + "\" is not a group number");
      else
        groups.insert(group);
    }
  }
}

void read_severity(const std::string &path, const std::string &content,
                   CheckData &out, qzcat::Diagnostics &errors) {
  for (const auto &[line_no, line] : data_lines(content)) {
    const std::vector<std::string> f = fields(line);
    // Empty severity_words stands for "heading not read yet", so out must come in without any. The
    // size test below guarantees at least one word, so this branch is not entered again after a
    // good heading.
    if (out.severity_words.empty()) {
      if (f.size() < 2 || f[0] != "locale") {
        error(errors, path, line_no, "malformed data",
              "expected the heading line \"locale\" and the severity words");
        // Without the heading no cell can be matched to a word, so the rest of the file is not
        // read.
        return;
      }
      out.severity_words.assign(f.begin() + 1, f.end());
      continue;
    }
    // One more than the words, for the locale code in front. This also keeps severity_words[i - 1]
    // below within range.
    if (f.size() != out.severity_words.size() + 1) {
      error(errors, path, line_no, "malformed data",
            "expected a locale code and one rendering per severity word");
      continue;
    }
    auto &row = out.severity[f[0]];
    for (std::size_t i = 1; i < f.size(); ++i) {
      SeverityRendering r;
      if (f[i] == "kept")
        r = SeverityRendering::kept;
      else if (f[i] == "translated")
        r = SeverityRendering::translated;
      else if (f[i] == "either")
        r = SeverityRendering::either;
      else {
        error(errors, path, line_no, "malformed data",
              "\"" + f[i] + "\" is none of kept, translated, either");
        // Only this cell is left out; the row's other cells are still stored.
        continue;
      }
      // f[0] is the locale code, so cell i belongs to word i - 1: f[1] goes with the first word.
      row[out.severity_words[i - 1]] = r;
    }
  }
}

// A line "word |text|" of the two words given: the word and the text, or
// false with the line reported.
bool barred_line(const std::string &path, int line_no, const std::string &line,
                 const char *first, const char *second, std::string &word,
                 std::string &text, qzcat::Diagnostics &errors) {
  // The first bar opens the text and the last character of the line must be the closing one, so
  // bars inside the text are kept.
  const std::size_t bar = line.find('|');
  word = bar == std::string::npos ? line : line.substr(0, bar);
  // The length test demands a second bar: in "text |" the last character is the opening bar
  // itself. Comparing with the blank included demands exactly one blank between word and bar.
  if (bar == std::string::npos || line.size() < bar + 2 || line.back() != '|' ||
      (word != std::string(first) + " " && word != std::string(second) + " ")) {
    error(errors, path, line_no, "malformed data",
          std::string("expected \"") + first + " |text|\" or \"" + second +
              " |text|\"");
    return false;
  }
  word.pop_back();
  // For "suffix |abc|" the bar is at 7 and the size is 12, so 12 - 7 - 2 = 3 characters from
  // position 8 give "abc". "suffix ||" gives the empty text.
  text = line.substr(bar + 1, line.size() - bar - 2);
  return true;
}

void read_retired(const std::string &path, const std::string &content,
                  CheckData &out, qzcat::Diagnostics &errors) {
  for (const auto &[line_no, line] : data_lines(content)) {
    std::string word, text;
    // Lines that do not fit are already reported by barred_line, so they are just passed over.
    if (!barred_line(path, line_no, line, "placeholder", "suffix", word, text,
                     errors))
      continue;
    if (word == "placeholder")
      out.placeholders.insert(text);
    else
      out.retired_suffixes.push_back(text);
  }
}

void read_quoted(const std::string &path, const std::string &content,
                 CheckData &out, qzcat::Diagnostics &errors) {
  for (const auto &[line_no, line] : data_lines(content)) {
    std::string word, text;
    if (!barred_line(path, line_no, line, "text", "form", word, text, errors))
      continue;
    auto &list = word == "text" ? out.quoted_texts : out.quoted_forms;
    // Both lists keep file order and repeated entries, each with its own line.
    list.emplace_back(text, DataLine{path, line_no});
  }
}

// One row of locale-rules.tsv into rules; false with `what` set if a cell
// is not one that its column takes.
bool parse_rules(const std::vector<std::string> &heading,
                 const std::vector<std::string> &f, LocaleRules &r,
                 std::string &what) {
  // heading and f must have the same length, which the caller checks. Column 0 is the locale code.
  // what must come in empty, since a non-empty what is the sign of failure after each column.
  for (std::size_t i = 1; i < f.size(); ++i) {
    const std::string &column = heading[i];
    const std::string &v = f[i];
    // Writes the field only for one of the two accepted words; otherwise it leaves the field alone
    // and sets what.
    const auto flag = [&](bool &out, const char *on, const char *off) {
      if (v == on)
        out = true;
      else if (v == off)
        out = false;
      else
        what = "column " + column + " takes \"" + on + "\" or \"" + off +
               "\", not \"" + v + "\"";
    };
    // The columns that are one of two words.
    static const struct {
      // Ties a column name to the LocaleRules member it sets and to the words for true and false.
      // A new two-word column needs only a row here.
      const char *column;
      bool LocaleRules::*field;
      const char *on, *off;
    } flags[] = {
        {"ascii_only", &LocaleRules::ascii_only, "yes", "no"},
        {"accented_capitals", &LocaleRules::accented_capitals, "allowed",
         "refused"},
        {"full_width_forms", &LocaleRules::full_width_forms, "allowed",
         "refused"},
        {"ideographic_punct", &LocaleRules::ideographic_punctuation, "allowed",
         "refused"},
        {"han", &LocaleRules::han, "allowed", "refused"},
        {"inverted_exclamation", &LocaleRules::inverted_exclamation, "allowed",
         "refused"},
        {"full_width_colon", &LocaleRules::full_width_colon, "allowed",
         "refused"},
        {"space_before_punct", &LocaleRules::space_before_punctuation, "yes",
         "no"},
        {"opening_question", &LocaleRules::opening_question_mark, "yes", "no"},
        {"space_after_latin", &LocaleRules::space_after_latin, "yes", "no"},
    };
    const auto two_words =
        std::find_if(std::begin(flags), std::end(flags),
                     [&](const auto &entry) { return column == entry.column; });
    if (two_words != std::end(flags))
      flag(r.*two_words->field, two_words->on, two_words->off);
    else if (column == "sentence_end")
      r.sentence_end = v == "-" ? std::string() : v;
    else if (column == "typographic_quotes") {
      // "all" sets this flag and "none" clears it, both without listing code points. Any other
      // cell clears it too and is read as a list.
      r.all_typographic_quotes = v == "all";
      if (v == "all" || v == "none")
        continue;
      for (const std::string &w : words(v)) {
        // "U+" and at least four digits, upper case only: "U+2019" passes, "U+201" and "u+2019" do
        // not.
        if (w.size() < 6 || w.compare(0, 2, "U+") != 0 ||
            w.find_first_not_of("0123456789ABCDEF", 2) != std::string::npos) {
          what = "column typographic_quotes takes all, none or code points "
                 "written U+XXXX, not \"" +
                 w + "\"";
          break;
        }
        // The digits after "U+" are read in base 16, so "U+2019" stores 0x2019.
        r.typographic_quotes.insert(
            static_cast<char32_t>(std::stoul(w.substr(2), nullptr, 16)));
      }
    } else if (column == "own_script") {
      // Scripts add up, so "han kana" sets two flags, while "-" sets none.
      for (const std::string &w : words(v)) {
        if (w == "han")
          r.own_han = true;
        else if (w == "kana")
          r.own_kana = true;
        else if (w == "hangul")
          r.own_hangul = true;
        else if (w != "-")
          what = "column own_script takes han, kana, hangul or -, not \"" + w +
                 "\"";
      }
    } else {
      what = "unknown column \"" + column + "\"";
    }
    // Stops at the first column with a bad cell. r may then be partly filled, so the caller must
    // not use it.
    if (!what.empty())
      return false;
  }
  return true;
}

void read_locale_only_keys(const std::string &path, const std::string &content,
                           CheckData &out, qzcat::Diagnostics &errors) {
  for (const auto &[line_no, line] : data_lines(content)) {
    const std::vector<std::string> f = fields(line);
    int group = 0, number = 0;
    // The code must be two characters long, and a third cell may only be the word "empty".
    if (f.size() < 2 || f.size() > 3 || f[0].size() != 2 ||
        !qzcat::parse_group_number(f[1], group, number) ||
        (f.size() == 3 && f[2] != "empty")) {
      error(errors, path, line_no, "malformed data",
            "expected a locale code, a key written group/number and "
            "optionally \"empty\", separated by tabs");
      continue;
    }
    // The first key of a locale creates its set. A key counts as repeated for the same locale even
    // if only one of the two lines says "empty".
    if (!out.locale_only_keys[f[0]]
             .insert(qzcat::catalog_key(group, number))
             .second)
      error(errors, path, line_no, "malformed data",
            f[0] + " " + f[1] + " is listed twice");
  }
}

void read_locale_rules(const std::string &path, const std::string &content,
                       CheckData &out, qzcat::Diagnostics &errors) {
  std::vector<std::string> heading;
  for (const auto &[line_no, line] : data_lines(content)) {
    const std::vector<std::string> f = fields(line);
    // As in read_severity, the first data line must be the heading, and a bad one ends the
    // reading.
    if (heading.empty()) {
      if (f.size() < 2 || f[0] != "locale") {
        error(errors, path, line_no, "malformed data",
              "expected the heading line \"locale\" and the rule columns");
        return;
      }
      heading = f;
      continue;
    }
    if (f.size() != heading.size()) {
      error(errors, path, line_no, "malformed data",
            "expected a locale code and one cell per rule column");
      continue;
    }
    // Fresh for each row, so a column missing from the heading keeps its default and nothing
    // carries over from the row before.
    LocaleRules rules;
    std::string what;
    // A row enters the map only if all its cells were accepted; of two rows for one locale the
    // first stays.
    if (!parse_rules(heading, f, rules, what))
      error(errors, path, line_no, "malformed data", what);
    else if (!out.locale_rules.emplace(f[0], rules).second)
      error(errors, path, line_no, "malformed data",
            "locale " + f[0] + " is given twice");
  }
  if (!heading.empty() && !out.locale_rules.count("*"))
    error(errors, path, 1, "malformed data",
          "no row \"*\" for the locales without a row of their own");
}

} // namespace

// Looks for the locale's own row, then for "*", and finally takes default rules. Rows are not
// combined: a locale with its own row gets nothing from "*". The default object is static so that
// the returned reference outlives the call.
const LocaleRules &CheckData::rules_for(const std::string &code) const {
  static const LocaleRules none;
  auto it = locale_rules.find(code);
  if (it == locale_rules.end())
    it = locale_rules.find("*");
  return it == locale_rules.end() ? none : it->second;
}

// The text must be longer than the suffix: with the suffix "abc", "xabc" is retired but "abc"
// alone is not.
bool CheckData::is_retired(const std::string &text) const {
  for (const std::string &suffix : retired_suffixes)
    if (text.size() > suffix.size() &&
        text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0)
      return true;
  return false;
}

bool load_check_data(const std::string &directory, CheckData &out,
                     qzcat::Diagnostics &errors) {
  // Taken before any file is read, so that errors from the caller's earlier work do not make this
  // load fail.
  const std::size_t before = errors.size();
  using Reader = void (*)(const std::string &, const std::string &, CheckData &,
                          qzcat::Diagnostics &);
  // The lambdas capture nothing and so convert to the plain function pointer. They adapt readers
  // that fill one member to the common signature, and the other readers take the whole CheckData
  // directly.
  const std::pair<const char *, Reader> readers[] = {
      {hot_key_prompts_file,
       [](const std::string &path, const std::string &content, CheckData &d,
          qzcat::Diagnostics &e) {
         // The null pointer turns off the "locales" line for this file.
         read_key_list(path, content, d.hot_key_prompts, nullptr, e);
       }},
      {other_wording_keys_file,
       [](const std::string &path, const std::string &content, CheckData &d,
          qzcat::Diagnostics &e) {
         read_key_list(path, content, d.other_wording_keys,
                       &d.other_wording_locales, e);
       }},
      {label_pair_groups_file,
       [](const std::string &path, const std::string &content, CheckData &d,
          qzcat::Diagnostics &e) {
         read_label_groups(path, content, d.label_pair_groups, e);
       }},
      {severity_words_file, read_severity},
      {retired_texts_file, read_retired},
      {locale_only_keys_file, read_locale_only_keys},
      {locale_rules_file, read_locale_rules},
      {quoted_english_file, read_quoted},
  };
  for (const auto &[file, read] : readers) {
    const std::string path = join(directory, file);
    std::string content;
    // A file that cannot be read is passed over and the remaining ones are still loaded.
    if (qzcat::read_whole_file(path, content, errors))
      read(path, content, out, errors);
  }
  return errors.size() == before;
}

} // namespace qzcheck
