/*
 * Sets figures computed from the message catalog beside the documented ones and prints the result
 * as plain text, tab-separated values or an HTML page. A static list of table definitions decides
 * which figures exist, how they are labelled and in what order they come out. Documented values
 * are read and checked against that list, then joined with the computed values into one flat
 * vector of report rows, which the three renderers take as input. The text and tab-separated forms
 * mark exact differences, while the HTML page judges rows by a percentage tolerance. The HTML page
 * also draws a map of groups by locale from separate data that does not pass through the join.
 */
#include "report.h"

#include "check_data.h"
#include "data_file.h"
#include "source_reader.h"
#include "text_reader.h"
#include "unicode.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace qzcheck {

namespace {

// Holds bare pointers and owns nothing, so the characters must live as long as the static table
// list. String literals do, and names built at run time need static storage of their own.
struct FigureDef {
  // Matched as text against the figure names of the computed list and the third column of the
  // expected-figures file, so a change here must be made in those places too.
  const char *id;
  const char *heading; // short, for the columns of the text report
  const char *label;
};

// The id is the key that computed figures and the first column of the expected-figures file use,
// while the title is for display. The order of figures is the order of columns in the text grid
// and of rows elsewhere.
struct TableDef {
  const char *id;
  const char *title;
  std::vector<FigureDef> figures;
  // The list form prints labels and not headings, which is why tables of this kind can leave their
  // headings empty.
  bool one_row; // printed as a list of figures rather than a grid
  // The figures are named by the data rather than by the table: any name
  // is accepted, and the name is its label.
  bool open = false;
};

// The figures of the English texts: one per conversion character of the
// text reader's table after the first two.
std::vector<FigureDef> english_text_defs(std::vector<FigureDef> defs) {
  // Static because the returned definitions keep c_str() pointers into these strings. Both vectors
  // are filled completely before the first pointer is taken, since growth of a vector may move its
  // strings and leave earlier pointers dangling.
  static std::vector<std::string> names, labels;
  if (names.empty())
    for (const ConversionInfo &c : conversion_table) {
      // The id ends in the name from the conversion table and the label shows the character: a
      // conversion written with d is labelled "Directives %d".
      names.push_back(std::string("directives_") + c.name);
      labels.push_back(
          std::string("Directives %") +
          (c.character == '%' ? "%" : std::string(1, c.character)));
    }
  // Needs at least two definitions in defs. With A, B, C given and conversions x and y, the result
  // is A, B, x, y, C.
  std::vector<FigureDef> out(defs.begin(), defs.begin() + 2);
  for (std::size_t i = 0; i < names.size(); ++i)
    out.push_back(FigureDef{names[i].c_str(), "", labels[i].c_str()});
  out.insert(out.end(), defs.begin() + 2, defs.end());
  return out;
}

// Built on the first call and kept for the life of the program, so references to tables and
// pointers to their figures stay valid. Loading, joining and rendering all go through this list.
const std::vector<TableDef> &tables() {
  // In a table that is not open, a figure must be listed here to appear in a report: join_figures
  // passes over computed figures with other names, and load_expected_figures rejects documented
  // ones. The order of tables here is their order in the reports.
  static const std::vector<TableDef> defs = {
      {"locales",
       "Locales and coverage",
       {{"entries", "entries", "Entries"},
        {"carried_groups", "groups", "Carried groups"},
        {"group_limit", "limit", "Group limit"},
        {"empty_texts", "empty", "Empty texts"},
        {"identical", "identical", "Identical texts"},
        {"differing", "differing", "Differing texts"},
        {"keys_not_in_english", "not in en", "Keys not in English"},
        {"english_keys_not_held", "en not held", "English keys not held"}},
       false},
      {"sizes",
       "Compiled tables",
       {{"distinct_texts", "distinct", "Distinct texts"},
        {"entries_2048_up", ">=2048",
         "Entries with message number 2048 or "
         "above"},
        {"text_bytes", "bytes", "Text storage, bytes with NULs"}},
       false},
      {"translation_state",
       "Translation state",
       {{"wholly_english", "wholly en", "Wholly English groups"},
        {"under_50", "<50%", "Groups under 50 % differing"},
        {"from_50_to_90", "50-90%", "Groups 50 % to under 90 % differing"},
        {"from_90", ">=90%", "Groups 90 % or more differing"},
        {"wholly_translated", "wholly tr", "of which wholly translated"},
        {"differing_share", "share %", "Differing, whole locale, %"}},
       false},
      {"consistency",
       "Consistency with English",
       {{"with_directives", "with dir", "Differing texts with directives"},
        {"same_sequence", "same", "Same directive sequence"},
        {"adapted", "adapted", "Adapted"},
        {"adaptations", "adaptations", "Layout adaptations used"},
        {"numbered", "numbered", "Texts that number their arguments"},
        {"numbered_other_order", "renumbered", "of them in another order"}},
       false},
      {"plan",
       "Against the translation plan",
       {{"planned", "planned", "Keys the plan gives"},
        {"planned_written", "written", "of them written"},
        {"written_outside_plan", "outside",
         "Differing texts outside the plan"}},
       false},
      {"locale_texts",
       "Differing texts against English",
       {{"length_ratio_characters", "chars",
         "Length against English, characters"},
        {"length_ratio_bytes", "bytes", "Length against English, bytes"},
        {"non_ascii_characters", "non-ASCII",
         "Distinct characters outside ASCII"},
        {"colons", ":", "Colons"},
        {"colons_with_space", "\" :\"", "Colons with a space before"},
        {"questions", "?", "Questions"},
        {"questions_opened", "opened",
         "Questions opened with an inverted mark"},
        {"sentence_ends", "ends", "Sentences that end with \".\" in English"},
        {"sentence_ends_own", "own end", "of them ending as the locale does"},
        {"capital_words_kept_share", "CAPS %", "Upper-case words kept, %"},
        {"split_headings", "split", "Split headings"},
        {"split_headings_kept", "kept", "of them keeping the split character"},
        {"label_pairs", "pairs", "Label pairs"},
        {"label_pairs_english_heading", "en head",
         "of them with the English short heading"},
        {"commented_texts", "comments", "Texts with directive comments"},
        {"comments_translated", "translated",
         "of them with a comment translated"}},
       false},
      {"severity_words",
       "Severity words in differing texts",
       {{"WARNING:", "WARNING:", "\"WARNING:\""},
        {"ERROR:", "ERROR:", "\"ERROR:\""},
        {"NOTE:", "NOTE:", "\"NOTE:\""},
        {"Warning:", "Warning:", "\"Warning:\""},
        {"Note:", "Note:", "\"Note:\""}},
       false},
      {"locale_marks",
       "Differing texts: marks, numbers and script joins",
       {{"punctuation", "punctuation",
         "Punctuation and signs outside ASCII, with counts"},
        {"decimal_numbers", "numbers",
         "Decimal numbers of the English wordings"},
        {"decimal_numbers_comma", "comma", "of them written with a comma"},
        {"decimal_numbers_lost", "lost", "of them not recurring"},
        {"joins_own_latin", "own>Latin",
         "Own script followed by Latin, a digit or a directive"},
        {"joins_own_latin_spaced", "spaced", "of them with a space"},
        {"joins_latin_own", "Latin>own",
         "Latin, a digit or a directive followed by the own script"},
        {"joins_latin_own_spaced", "spaced", "of them with a space"}},
       false},
      {"english_texts", "English texts",
       english_text_defs(
           {{"directives", "", "Directives"},
            {"texts_with_directives", "", "Texts with directives"},
            {"directives_other", "", "Directives with another conversion"},
            {"stray_percents", "", "Stray percent signs"},
            {"directive_comments", "", "Directive comments"},
            {"split_headings_semicolon", "", "Split headings with \";\""},
            {"split_headings_slash", "", "Split headings with \"/\""},
            {"split_headings_hash", "", "Split headings with \"#\""},
            {"texts_with_m", "", "Texts with \"%m\""},
            {"texts_beginning_with_spaces", "", "Texts beginning with spaces"},
            {"texts_ending_with_spaces", "", "Texts ending with spaces"},
            {"blank_texts", "", "Texts of spaces only"},
            {"texts_with_references", "", "Texts with character references"},
            {"character_references", "", "Character references"},
            {"placeholder_texts", "", "Placeholder texts"},
            {"retired_labels", "", "Retired labels"},
            {"texts_at_several_keys", "", "Texts at more than one key"},
            {"keys_of_repeated_texts", "", "Keys of those texts"},
            {"texts_in_several_groups", "", "Texts in more than one group"},
            {"median_length", "", "Median text length, characters"},
            {"mean_length", "", "Mean text length, characters"},
            {"distinct_text_bytes", "", "Distinct texts, bytes with NULs"},
            {"quoted_missing", "", "Quoted texts and forms not placed"}}),
       true},
      {"repeated_text_keys", "Repeated texts: keys", {}, true, true},
      {"repeated_text_groups", "Repeated texts: groups", {}, true, true},
  };
  return defs;
}

// Returns a pointer into the table's own vector, or null when the id is not listed. Open tables
// list no figures, so callers must test the open flag before they take null for an error.
const FigureDef *find_figure(const TableDef &table, const std::string &id) {
  for (const FigureDef &f : table.figures)
    if (id == f.id)
      return &f;
  return nullptr;
}

// Never shortens: text already as wide as the column comes back whole and pushes the rest of the
// line along. With right set the spaces go in front, which lines up numbers at their last digit.
std::string pad(const std::string &s, std::size_t width, bool right) {
  // Cells may hold a locale's words and marks: widths are columns.
  const std::size_t have = display_width(s);
  if (have >= width)
    return s;
  return right ? std::string(width - have, ' ') + s
               : s + std::string(width - have, ' ');
}

// Computed value, slash, documented value, then a mark: 12 against 10 gives "12/10*", and 12 with
// nothing documented starts "12/-". A row that does not differ ends in a space instead of the
// star, so right-aligned cells keep their digits in line.
std::string cell(const ReportRow &r) {
  std::string out = (r.computed.empty() ? "-" : r.computed) + "/" +
                    (r.expected.empty() ? "-" : r.expected);
  return out + (r.differs() ? "*" : " ");
}

// The single quote is left as it is, so the result fits element text and attributes written in
// double quotes. Bytes outside ASCII pass through unchanged, which the page's utf-8 declaration
// relies on.
std::string html_escape(const std::string &s) {
  std::string out;
  for (char c : s) {
    switch (c) {
    case '<':
      out += "&lt;";
      break;
    case '>':
      out += "&gt;";
      break;
    case '&':
      out += "&amp;";
      break;
    case '"':
      out += "&quot;";
      break;
    default:
      out += c;
    }
  }
  return out;
}

// Rows of one table, grouped by locale in the order in which they come.
std::vector<std::pair<std::string, std::vector<const ReportRow *>>>
by_locale(const std::vector<ReportRow> &rows, const std::string &table) {
  // A vector of pairs rather than a map, because a map would sort the locales and lose the order
  // that join_figures gave them. The stored pointers refer to the caller's rows, which must
  // outlive the result and not be resized meanwhile.
  std::vector<std::pair<std::string, std::vector<const ReportRow *>>> out;
  for (const ReportRow &r : rows) {
    if (r.table != table)
      continue;
    auto it = std::find_if(out.begin(), out.end(),
                           [&](const auto &p) { return p.first == r.row; });
    // The iterator is taken afresh after emplace_back, because the insertion may reallocate the
    // vector and invalidate the old one.
    if (it == out.end()) {
      out.emplace_back(r.row, std::vector<const ReportRow *>{});
      it = out.end() - 1;
    }
    it->second.push_back(&r);
  }
  return out;
}

} // namespace

// A bad line is reported and skipped and reading goes on, so one run shows all the bad lines. The
// good lines stay in out even when the result is false. Nothing is cleared first, so a figure
// already in out counts as given twice.
bool load_expected_figures(const std::string &path, ExpectedFigures &out,
                           qzcat::Diagnostics &errors) {
  std::string content;
  if (!qzcat::read_whole_file(path, content, errors))
    return false;
  bool ok = true;
  for (const auto &[line_no, f] : qzcat::table_rows(content, "table")) {
    const TableDef *table = nullptr;
    // The size is tested before f[0] is read, because this lookup runs ahead of the check that
    // rejects lines with the wrong number of fields.
    for (const TableDef &t : tables())
      if (f.size() == 4 && f[0] == t.id)
        table = &t;
    // An empty value is refused because an empty string stands for "nothing documented" in the
    // report rows. This branch must also come first, since the later ones read f[1] and f[2].
    if (f.size() != 4 || f[3].empty()) {
      errors.push_back(qzcat::Diagnostic{
          path, line_no, "malformed data",
          "expected table, row, figure and value, separated by tabs"});
      ok = false;
    } else if (table == nullptr ||
               (!table->open && find_figure(*table, f[2]) == nullptr)) {
      errors.push_back(qzcat::Diagnostic{path, line_no, "unknown figure",
                                         "the report computes no figure \"" +
                                             f[2] + "\" in table \"" + f[0] +
                                             "\""});
      ok = false;
    } else if (!out.values.emplace(FigureKey{f[0], f[1], f[2]}, f[3]).second) {
      // The emplace in the condition has already stored the value if the key was new. On a
      // repeated key it changes nothing, so the first value given is the one kept.
      errors.push_back(qzcat::Diagnostic{path, line_no, "malformed data",
                                         "figure given twice"});
      ok = false;
    } else if (std::find(out.row_order.begin(), out.row_order.end(), f[1]) ==
               out.row_order.end()) {
      // Reached just for lines whose value was accepted, so a row named solely by faulty lines
      // gets no place in the order. Rows are listed by first appearance in the file.
      out.row_order.push_back(f[1]);
    }
  }
  return ok;
}

std::vector<ReportRow> join_figures(const FigureList &computed,
                                    const ExpectedFigures &expected) {
  // Uses the same key type as the documented values, so one key finds both sides. If a figure is
  // computed twice for the same table and row, the later value replaces the earlier.
  std::map<FigureKey, std::string> values;
  std::set<std::string> rows;
  for (const Figure &f : computed) {
    values[FigureKey{f.table, f.row, f.figure}] = f.value;
    rows.insert(f.row);
  }
  for (const auto &[key, value] : expected.values)
    rows.insert(std::get<1>(key));
  // Documented rows come first in file order, then the others in the sorted order of the set. With
  // en and de documented and en, fr and cs computed, the order is en, de, cs, fr.
  std::vector<std::string> order = expected.row_order;
  for (const std::string &r : rows)
    if (std::find(order.begin(), order.end(), r) == order.end())
      order.push_back(r);

  std::vector<ReportRow> out;
  // Adds one row if at least one side knows the figure. The side that lacks it gets an empty
  // string, which the text and HTML renderers show as "-".
  const auto add = [&](const TableDef &table, const std::string &row,
                       const std::string &id, const std::string &label) {
    const FigureKey key{table.id, row, id};
    const auto c = values.find(key);
    const auto e = expected.values.find(key);
    // Without this test every locale would get a row for every listed figure, including those that
    // neither side gives, and the totals of the reports would count them.
    if (c == values.end() && e == expected.values.end())
      return;
    out.push_back(ReportRow{table.id, row, id, label,
                            c == values.end() ? "" : c->second,
                            e == expected.values.end() ? "" : e->second});
  };
  // Rows come out by table, then row name, then figure. by_locale depends on this for the order of
  // locales and cells within a table.
  for (const TableDef &table : tables()) {
    for (const std::string &row : order) {
      if (!table.open) {
        for (const FigureDef &fig : table.figures)
          add(table, row, fig.id, fig.label);
        continue;
      }
      // Figures in the order computed, then any only documented.
      std::vector<std::string> ids;
      for (const Figure &f : computed)
        if (f.table == table.id && f.row == row)
          ids.push_back(f.figure);
      // The search in ids keeps a figure that is both computed and documented from getting a
      // second row.
      for (const auto &[key, value] : expected.values)
        if (std::get<0>(key) == table.id && std::get<1>(key) == row &&
            std::find(ids.begin(), ids.end(), std::get<2>(key)) == ids.end())
          ids.push_back(std::get<2>(key));
      // An open table has no definition to take a label from, so the name itself is shown, in
      // quotes.
      for (const std::string &id : ids)
        add(table, row, id, "\"" + id + "\"");
    }
  }
  return out;
}

// Equal rows pass at once, whatever they hold. Otherwise both sides must be numbers and the target
// above 20: at 5 percent a target of 200 allows 10 either way, so 191 passes and 189 does not,
// while 19 against a target of 20 fails.
bool within_tolerance(const ReportRow &row, double percent) {
  if (!row.differs())
    return true;
  // Must come before the parsing: strtod on an empty string gives 0 and leaves end at the
  // terminator, so a missing value would pass for a number.
  if (row.computed.empty() || row.expected.empty())
    return false;
  char *end = nullptr;
  const double expected = std::strtod(row.expected.c_str(), &end);
  // Text left over after the number means the value is not purely numeric, such as a list of marks
  // with counts. Such values have to match exactly, which the first test has already ruled out.
  if (*end != '\0')
    return false;
  const double computed = std::strtod(row.computed.c_str(), &end);
  if (*end != '\0' || expected <= 20)
    return false;
  return std::abs(computed - expected) <= expected * percent / 100.0;
}

std::string render_text(const std::vector<ReportRow> &rows) {
  std::string out =
      "Each figure: from the sources / as documented; \"*\" marks a "
      "difference.\n";
  std::size_t differing = 0;
  // Counts exact differences, with no tolerance, so this total can be higher than the
  // out-of-tolerance figures of the HTML page.
  for (const ReportRow &r : rows)
    differing += r.differs();
  for (const TableDef &table : tables()) {
    const auto locales = by_locale(rows, table.id);
    if (locales.empty())
      continue;
    out += "\n";
    out += table.title;
    out += "\n";
    // The list form does not print the row name, so it suits tables that hold a single row. Labels
    // are padded to 38 columns and both values to 8.
    if (table.one_row) {
      for (const auto &[code, cells] : locales)
        for (const ReportRow *r : cells)
          out += "  " + pad(r->label, 38, false) + " " +
                 pad(r->computed.empty() ? "-" : r->computed, 8, true) + " / " +
                 pad(r->expected.empty() ? "-" : r->expected, 8, true) +
                 (r->differs() ? " *" : "") + "\n";
      continue;
    }
    // One column per figure, as wide as its widest cell.
    std::vector<std::size_t> width(table.figures.size());
    // Starts from the heading's size in bytes, which equals its columns because the headings are
    // plain ASCII. A heading with other characters would need display_width here, as the cells
    // have.
    for (std::size_t i = 0; i < table.figures.size(); ++i)
      width[i] = std::string(table.figures[i].heading).size();
    for (const auto &[code, cells] : locales)
      for (const ReportRow *r : cells)
        for (std::size_t i = 0; i < table.figures.size(); ++i)
          if (r->figure == table.figures[i].id)
            width[i] = std::max(width[i], display_width(cell(*r)));
    out += "  code";
    for (std::size_t i = 0; i < table.figures.size(); ++i)
      out += "  " + pad(table.figures[i].heading, width[i], true);
    out += "\n";
    for (const auto &[code, cells] : locales) {
      // Four columns match the word "code" in the heading line. A longer code is not cut and
      // shifts the cells after it.
      out += "  " + pad(code, 4, false);
      // Goes through the table's figures rather than the cells at hand, so a figure the locale
      // lacks leaves a blank of full width and later cells stay under their headings.
      for (std::size_t i = 0; i < table.figures.size(); ++i) {
        std::string c;
        for (const ReportRow *r : cells)
          if (r->figure == table.figures[i].id)
            c = cell(*r);
        out += "  " + pad(c, width[i], true);
      }
      out += "\n";
    }
  }
  out += "\n" + std::to_string(differing) + " of " +
         std::to_string(rows.size()) +
         " figures differ from the documented ones.\n";
  return out;
}

// Values are written raw, without quoting or thousands separators. A missing side stays an empty
// field rather than "-", and the last column tells of exact difference, not of tolerance.
std::string render_tsv(const std::vector<ReportRow> &rows) {
  std::string out = "table\trow\tfigure\tlabel\tsources\tdocumented\tdiffers\n";
  for (const ReportRow &r : rows)
    out += r.table + "\t" + r.row + "\t" + r.figure + "\t" + r.label + "\t" +
           r.computed + "\t" + r.expected + "\t" +
           (r.differs() ? "yes" : "no") + "\n";
  return out;
}

namespace {

// "27900" -> "27,900"; other values as they stand.
std::string with_separators(const std::string &value) {
  if (value.empty() ||
      value.find_first_not_of("0123456789") != std::string::npos)
    return value;
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    // A comma goes in where the digits still to come are a multiple of three. For 27900 that is at
    // i = 2, with three digits left; for 279 it would be at i = 0, which the first condition
    // excludes.
    if (i > 0 && (value.size() - i) % 3 == 0)
      out += ',';
    out += value[i];
  }
  return out;
}

// The computed figure less the target, for numbers: "+1,234", "-5.0".
std::string difference(const ReportRow &r) {
  // A missing side has no difference to show, and strtod would otherwise read it as 0.
  if (r.computed.empty() || r.expected.empty())
    return "";
  char *end = nullptr;
  const double c = std::strtod(r.computed.c_str(), &end);
  if (*end != '\0')
    return "";
  const double e = std::strtod(r.expected.c_str(), &end);
  if (*end != '\0')
    return "";
  const double d = c - e;
  // Decided from the text, not the numbers: a point on either side gives one decimal. 13 against
  // 10 gives "+3", while 12.5 against 10 gives "+2.5".
  const bool whole = r.computed.find('.') == std::string::npos &&
                     r.expected.find('.') == std::string::npos;
  char buf[48];
  if (whole)
    std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(d));
  else
    std::snprintf(buf, sizeof buf, "%.1f", d);
  std::string s = buf;
  // The sign comes off first because with_separators leaves anything but pure digits alone. For
  // -1234.5 the part before the point becomes "1,234", then ".5" and the minus are put back,
  // giving "-1,234.5".
  const bool negative = s[0] == '-';
  if (negative)
    s.erase(0, 1);
  const std::size_t dot = s.find('.');
  const std::string whole_part = with_separators(s.substr(0, dot));
  s = whole_part + (dot == std::string::npos ? "" : s.substr(dot));
  // An exact zero is shown without a sign or decimals.
  return d == 0 ? "0" : (negative ? "-" : "+") + s;
}

// For display alone. Option values and data-locale attributes carry the bare code, which is what
// the page's script compares.
std::string locale_label(const std::string &code) {
  return code == "en" ? "en (English)" : code;
}

} // namespace

// The page carries its own styles and script and loads nothing else. The rows feed the totals, the
// filter and the figure tables, while groups and codes feed the map, so the map's columns follow
// codes and not the locales found in the rows.
std::string render_html(const std::vector<ReportRow> &rows,
                        const GroupMap &groups,
                        const std::vector<std::string> &codes,
                        const HtmlPage &page) {
  char tolerance[32];
  // The %g format drops needless zeros, so 5.0 reads "5" and 2.5 stays "2.5" in the sentence
  // below.
  std::snprintf(tolerance, sizeof tolerance, "%g", page.tolerance_percent);
  std::string out =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<title>QZMsg catalog figures</title>\n<style>\n"
      "body{font-family:sans-serif;margin:1.5em;max-width:80em}\n"
      "table{border-collapse:collapse;margin-bottom:1.5em}\n"
      "th,td{border:1px solid #bbb;padding:2px 6px;font-size:13px}\n"
      "th{background:#f0f0f0;text-align:left}\n"
      "td.n{text-align:right;white-space:nowrap;font-variant-numeric:"
      "tabular-nums}\n"
      "tr.off td.state{background:#fde2e1}\n"
      "tr.ok td.state{background:#e3f4e1}\n"
      "p.meta{color:#555}\n"
      ".map td{text-align:right;font-size:11px;white-space:nowrap}\n"
      ".none{background:#f4f4f4;color:#999}\n"
      ".en{background:#ffffff}\n"
      ".low{background:#d6e6f5}\n"
      ".mid{background:#8fbbe0}\n"
      ".high{background:#3d85c6;color:#fff}\n"
      ".full{background:#1c4f80;color:#fff}\n"
      ".ref{background:#e8e8d0}\n"
      "span.plan{font-size:10px;opacity:0.8}\n"
      "@media print{#filter{display:none}}\n"
      "</style>\n</head>\n<body>\n<h1>QZMsg catalog figures</h1>\n"
      "<p class=\"meta\">Made from " +
      html_escape(page.made_from) +
      ".</p>\n"
      "<p>Every figure is computed from the catalog sources and set beside "
      "its <em>target</em>, the figure the catalog is meant to reach "
      "(<code>checker/data/expected-figures.tsv</code>). A figure is "
      "<em>in tolerance</em> when it is within " +
      tolerance +
      " % of its target, or equal to it where the target is 20 or less or "
      "not a number; a figure out of tolerance needs work on the catalog "
      "(or, if the target is wrong, on the target).</p>\n";

  // Per-locale totals.
  std::map<std::string, std::pair<std::size_t, std::size_t>> totals;
  // Keeps the locales in the order of the rows, since the totals map would list them by code.
  std::vector<std::string> row_codes;
  for (const ReportRow &r : rows) {
    // Must be asked before the next statement, because indexing the map creates the entry and the
    // code would then never be recorded.
    if (!totals.count(r.row))
      row_codes.push_back(r.row);
    auto &t = totals[r.row];
    ++t.first;
    // The second number counts rows within tolerance; those outside are later found by subtracting
    // it from the first.
    t.second += within_tolerance(r, page.tolerance_percent);
  }
  out += "<h2>Totals</h2>\n<table>\n<tr><th>locale</th><th>figures</th>"
         "<th>in tolerance</th><th>out of tolerance</th></tr>\n";
  for (const std::string &code : row_codes) {
    const auto &t = totals[code];
    out += "<tr><td>" + html_escape(locale_label(code)) +
           "</td><td class=\"n\">" + std::to_string(t.first) +
           "</td><td class=\"n\">" + std::to_string(t.second) +
           "</td><td class=\"n\">" + std::to_string(t.first - t.second) +
           "</td></tr>\n";
  }
  out += "</table>\n";

  // The empty option value is what the script takes to mean no filter. The ids and the codes here
  // have to agree with the script and the data-locale attributes of the rows.
  out += "<p id=\"filter\"><label>Show the figures of <select id=\"locale\">"
         "<option value=\"\">every locale</option>";
  for (const std::string &code : row_codes)
    out += "<option value=\"" + html_escape(code) + "\">" +
           html_escape(locale_label(code)) + "</option>";
  out += "</select></label></p>\n";

  for (const TableDef &table : tables()) {
    const auto locales = by_locale(rows, table.id);
    if (locales.empty())
      continue;
    // The class "figures" is what the script selects on, so the totals and the map are not
    // filtered. The heading row has no data-locale attribute and stays visible whichever locale is
    // chosen.
    out += "<h2>" + html_escape(table.title) +
           "</h2>\n<table class=\"figures\">\n<tr><th>locale</th><th>figure"
           "</th><th>from the sources</th><th>target</th><th>difference</th>"
           "<th>state</th></tr>\n";
    for (const auto &[code, cells] : locales)
      for (const ReportRow *r : cells) {
        // Sets the row's class, and with it the colour of the state cell. The state text first
        // tests for a missing target, then for an equal value, so "in tolerance" is left for
        // values that differ from the target but lie close enough.
        const bool ok = within_tolerance(*r, page.tolerance_percent);
        out += "<tr class=\"" + std::string(ok ? "ok" : "off") +
               "\" data-locale=\"" + html_escape(code) + "\"><td>" +
               html_escape(code) + "</td><td>" + html_escape(r->label) +
               "</td><td class=\"n\">" +
               html_escape(r->computed.empty() ? "-"
                                               : with_separators(r->computed)) +
               "</td><td class=\"n\">" +
               html_escape(r->expected.empty() ? "-"
                                               : with_separators(r->expected)) +
               "</td><td class=\"n\">" + html_escape(difference(*r)) +
               "</td><td class=\"state\">" +
               (r->expected.empty() ? "no target"
                : !r->differs()     ? "met"
                : ok                ? "in tolerance"
                                    : "out of tolerance") +
               "</td></tr>\n";
      }
    out += "</table>\n";
  }

  out += "<h2 id=\"map\">Coverage and translation share by group</h2>\n"
         "<p>One row per English group, one column per locale. A grey cell "
         "is a group that the locale does not carry. Otherwise the cell "
         "gives the texts that differ from English, of the non-empty texts "
         "that the locale shares with English, and their share: "
         "<span class=\"en\">&nbsp;none differs&nbsp;</span> "
         "<span class=\"low\">&nbsp;under 50 %&nbsp;</span> "
         "<span class=\"mid\">&nbsp;50 % to under 90 %&nbsp;</span> "
         "<span class=\"high\">&nbsp;90 % or more&nbsp;</span> "
         "<span class=\"full\">&nbsp;every one&nbsp;</span>. Below it, where "
         "the locale has a translation plan (<code>catalogs/plan</code>), the "
         "keys the plan gives and their share. The English column gives the "
         "group's entries.</p>\n"
         "<table class=\"map\">\n<tr><th>group</th>";
  for (const std::string &code : codes)
    out += "<th data-locale=\"" + html_escape(code) + "\">" +
           html_escape(code) + "</th>";
  out += "</tr>\n";
  for (const auto &[group, by_code] : groups) {
    out += "<tr><th>" + std::to_string(group) + "</th>";
    for (const std::string &code : codes) {
      const auto it = by_code.find(code);
      const std::string locale_attr = " data-locale=\"" + code + "\"";
      // A locale without this group still gets a cell, which keeps the later cells of the row
      // under their own columns.
      if (it == by_code.end()) {
        out += "<td class=\"none\"" + locale_attr + ">not carried</td>";
        continue;
      }
      const GroupState &g = it->second;
      // English is the reference, so its column shows the group's entries and skips the comparison
      // below.
      if (code == "en") {
        out += "<td class=\"ref\"" + locale_attr + ">" +
               with_separators(std::to_string(g.entries)) + "</td>";
        continue;
      }
      // Indexed by the numeric value of the band, so names and bands must keep the same order and
      // number. The class "en" here colours a group where nothing differs; the English column uses
      // "ref".
      static const char *const classes[] = {"en", "low", "mid", "high", "full"};
      const char *cls = classes[static_cast<int>(band_of(g))];
      std::string share = "-";
      // Guards the division: with no shared texts the share stays "-".
      if (g.shared > 0) {
        // Adding half the divisor rounds to the nearest percent: 2 of 3 gives (200 + 1) / 3 = 67.
        const int percent = (100 * g.differing + g.shared / 2) / g.shared;
        // Keeps rounding from hiding a partial state. 1 of 300 rounds to 0 but shows as under 1 %,
        // and 299 of 300 rounds to 100 but shows as over 99 %, so a plain 0 or 100 is exact.
        share = g.differing > 0 && percent == 0 ? "&lt;1 %"
                : g.differing < g.shared && percent == 100
                    ? "&gt;99 %"
                    : std::to_string(percent) + " %";
      }
      std::string plan;
      // A negative count leaves the plan line out, whereas zero is a real count and is shown as
      // "plan 0 (0 %)". The share is taken of the shared texts, so they must not be zero here
      // either.
      if (g.planned >= 0 && g.shared > 0)
        plan = "<br><span class=\"plan\">plan " + std::to_string(g.planned) +
               " (" +
               std::to_string((100 * g.planned + g.shared / 2) / g.shared) +
               " %)</span>";
      out += std::string("<td class=\"") + cls + "\"" + locale_attr + ">" +
             std::to_string(g.differing) + "/" + std::to_string(g.shared) +
             " " + share + plan + "</td>";
    }
    out += "</tr>\n";
  }
  // The script stands at the end of the body so that the select element already exists when it is
  // looked up. The mark on the body is set last and therefore shows that the filter's handler was
  // attached without an error.
  out += "</table>\n"
         "<script>\n"
         "document.getElementById('locale').addEventListener('change',"
         "function(e){var v=e.target.value;"
         "document.querySelectorAll('table.figures tr[data-locale]').forEach("
         "function(r){r.style.display=(!v||r.dataset.locale===v)?'':'none';});"
         "});\n"
         "document.body.dataset.script='ran';\n"
         "</script>\n</body>\n</html>\n";
  return out;
}

} // namespace qzcheck
