// qzcheck: checks a locale's catalog sources before they are compiled, and
// reports the figures of all catalogs.
//
//   qzcheck check --reference catalogs/en [--locale catalogs/fr]
//                 [--data DIR] [--warnings FILE] [--stamp FILE]
//   qzcheck report --catalogs catalogs [--data DIR] [--tsv FILE]
//                  [--html FILE] [--fail-beyond PERCENT]
//   qzcheck english --reference catalogs/en [--groups LIST] [--per-group F]
#include "atomic_file.h"
#include "catalog.h"
#include "check_data.h"
#include "checks.h"
#include "cli.h"
#include "figures.h"
#include "po.h"
#include "report.h"
#include "source_tree.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#ifndef QZCHECK_DATA_DIR
// Used when the build defines no directory. It is relative, so it resolves from the directory the
// tool is started in.
#define QZCHECK_DATA_DIR "checker/data"
#endif

namespace {

// Passed to the command-line helpers for help and usage errors. The text does not decide what is
// accepted: a new option must also go into the table in main.
const qzcat::Tool tool{
    "qzcheck",
    "usage: qzcheck check --reference DIR [--locale DIR] [--data DIR]\n"
    "                     [--warnings FILE] [--stamp FILE] [--stale FILES]\n"
    "       qzcheck report --catalogs DIR [--data DIR] [--tsv FILE]\n"
    "                      [--html FILE] [--fail-beyond PERCENT]\n"
    "       qzcheck english --reference DIR [--data DIR] [--groups LIST]\n"
    "                       [--per-group FILE]\n"
    "       qzcheck --help | --version\n"
    "\n"
    "check reads the English catalog (--reference) and, with --locale, a\n"
    "locale's sources, prints every error as file:line: error: rule: what\n"
    "and exits 1 if there is one. Warnings go to --warnings FILE, with one\n"
    "summary line per rule, or else to standard error. --stamp FILE is\n"
    "written only when no error was found; on an error the files of\n"
    "--stale FILE,FILE... (the catalog's old build outputs) are removed.\n"
    "\n"
    "report prints the figures of every catalog under --catalogs beside\n"
    "the documented figures, and writes them as TSV and an HTML page.\n"
    "With --fail-beyond it exits 3 if a figure is further than PERCENT %\n"
    "from the documented one (figures of 20 or less, exactly).\n"
    "\n"
    "english prints the figures of the English texts of the groups in\n"
    "LIST (comma-separated; all groups without it), one figure and its\n"
    "value a line, or with --per-group a tab-separated table of every\n"
    "group's figures.\n"
    "\n"
    "po export writes the locale's catalog as a PO file: one entry per\n"
    "key that English and the locale both hold with a text, msgctxt the\n"
    "key, msgstr empty where the locale keeps English. po import takes a\n"
    "PO file back into the locale's sources: a msgstr becomes the text,\n"
    "an empty one returns the key to English, fuzzy entries are left out;\n"
    "an entry that breaks a check is refused at its line, and then\n"
    "nothing is written.\n"};

// A missing required option.
int usage() { return qzcat::usage_error(tool, "a required option is missing"); }

using Options = std::map<std::string, std::string>;

// Reads "--name value" pairs; the problem, if any, names the option.
bool parse_options(int argc, char **argv, const std::vector<std::string> &known,
                   Options &out, std::string &problem) {
  // Options start after the program name and the command, and step in pairs. main shifts the
  // arguments of po so that this offset holds there too.
  for (int i = 2; i < argc; i += 2) {
    const std::string name = argv[i];
    // The whole argument must equal a known name, so --data=DIR is refused as unknown.
    if (std::find(known.begin(), known.end(), name) == known.end()) {
      problem = "unknown option " + name + " for " + argv[1];
      return false;
    }
    if (i + 1 >= argc) {
      problem = name + " needs a value";
      return false;
    }
    // The next argument is taken as the value whatever it looks like, and a repeated option keeps
    // its last value.
    out[name] = argv[i + 1];
  }
  return true;
}

void print_errors(const qzcat::Diagnostics &errors) {
  for (const qzcat::Diagnostic &d : errors)
    std::fprintf(stderr, "%s\n", d.format().c_str());
}

// Prints the reason itself, so callers only have to turn false into a failing exit status.
bool write_output(const std::string &path, const std::string &content) {
  std::string error;
  if (qzcat::write_file_atomically(path, content, error))
    return true;
  std::fprintf(stderr, "qzcheck: %s\n", error.c_str());
  return false;
}

// The checker's data: --data, else beside the installed tool
// (<prefix>/share/qzmsg/checker-data for <prefix>/bin/qzcheck), else the
// source tree's, for the tool in the build tree.
std::string data_dir(const Options &o) {
  const auto it = o.find("--data");
  if (it != o.end())
    return it->second;
  // Errors go into ec rather than being thrown, so a system without /proc simply falls through to
  // the built-in directory.
  std::error_code ec;
  const std::filesystem::path self =
      std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    // Two steps up leave the prefix: /opt/x/bin/qzcheck leads to /opt/x/share/qzmsg/checker-data.
    const std::filesystem::path installed =
        self.parent_path().parent_path() / "share" / "qzmsg" / "checker-data";
    if (std::filesystem::is_directory(installed, ec))
      return installed.string();
  }
  return QZCHECK_DATA_DIR;
}

// Does the work of the check command. Load errors and error findings add up to one count that
// decides the status, while warnings alone leave it at 0.
int check_sources(const Options &o) {
  if (!o.count("--reference"))
    return usage();
  const auto stamp = o.find("--stamp");
  const auto warnings_file = o.find("--warnings");
  // Removed before anything is read, so a run that fails at any later point leaves no stamp from
  // an earlier success.
  if (stamp != o.end())
    qzcat::remove_output(stamp->second);

  qzcat::Diagnostics errors;
  qzcheck::CheckData data;
  qzcheck::EnglishSources english;
  // The result is kept rather than acted on at once, so that errors in the catalogs are also
  // printed when the checker's data is refused.
  const bool data_ok = qzcheck::load_check_data(data_dir(o), data, errors);
  qzcheck::load_english(o.at("--reference"), english, errors);
  qzcheck::Catalog locale;
  // Without --locale the English catalog is itself the subject, and is checked with no reference
  // to compare against.
  const bool is_english = !o.count("--locale");
  locale.code = is_english ? std::string("en")
                           : qzcheck::locale_code_of(o.at("--locale"));
  if (!is_english)
    qzcheck::load_locale(english, o.at("--locale"), locale.code, locale,
                         errors);
  const qzcheck::Catalog &catalog = is_english ? english.catalog : locale;
  // Sources that could not be read whole (a key given twice, a bad line)
  // are still checked as far as they were read, so that one mistake does
  // not hide the others; without the checker's data nothing can be.
  print_errors(errors);
  if (!data_ok) {
    std::fprintf(stderr, "qzcheck: %s: the checker's data is refused\n",
                 locale.code.c_str());
    return 1;
  }
  // The keys named in the checker's data are held against English even when a locale is checked,
  // so a mistake there fails every catalog.
  qzcheck::Findings findings = qzcheck::check_data_keys(english.catalog, data);
  qzcheck::CatalogCheck result = qzcheck::check_catalog(
      catalog, is_english ? nullptr : &english.catalog, data);
  findings.insert(findings.end(), result.findings.begin(),
                  result.findings.end());

  // Starts from the load errors, which are already printed, so a catalog that was read only in
  // part is refused even if its texts pass.
  std::size_t error_count = errors.size();
  std::string warning_list;
  std::map<std::string, std::size_t> per_rule;
  for (const qzcheck::Finding &f : findings) {
    if (f.severity == qzcheck::Severity::error) {
      ++error_count;
      std::fprintf(stderr, "%s\n", f.format().c_str());
    } else {
      // Warnings are gathered first because they go either to the file or to standard error, while
      // errors are printed at once.
      warning_list += f.format() + "\n";
      ++per_rule[f.diagnostic.rule];
    }
  }
  if (warnings_file != o.end()) {
    // Written even with no warnings, which replaces the list of an earlier run by an empty one. A
    // failed write fails the check.
    if (!write_output(warnings_file->second, warning_list))
      return 1;
    for (const auto &[rule, n] : per_rule)
      std::printf("qzcheck: %s: warning: %s: %zu text%s (listed in %s)\n",
                  catalog.code.c_str(), rule.c_str(), n, n == 1 ? "" : "s",
                  warnings_file->second.c_str());
  } else {
    std::fputs(warning_list.c_str(), stderr);
  }
  if (error_count > 0) {
    std::fprintf(stderr, "qzcheck: %s: %zu error%s; the catalog is refused\n",
                 catalog.code.c_str(), error_count,
                 error_count == 1 ? "" : "s");
    return 1;
  }
  // Reached with no errors counted, so the stamp stands for a catalog that passed. If it cannot be
  // written, the status is 1.
  if (stamp != o.end() &&
      !write_output(stamp->second, "checked " + catalog.code + "\n"))
    return 1;
  return 0;
}

// "commit 1a2b3c4, 2026-12-20 14:20 UTC": the commit of the catalogs'
// work tree when git can tell it (with "and changes" for a tree that
// differs from it), and the time of the report.
std::string made_from(const std::filesystem::path &catalogs) {
  std::string commit;
  const std::string dir = catalogs.string();
  const std::string command = "git -C '" + dir +
                              "' describe --always --dirty=' and changes' "
                              "2>/dev/null";
  // The directory stands between single quotes in the shell command, and a quote in its name would
  // end them early. Such a path is reported without a commit.
  if (dir.find('\'') == std::string::npos) {
    if (FILE *git = ::popen(command.c_str(), "r")) {
      char buf[128];
      // One line is enough, since describe prints a single name. If git fails, nothing is read and
      // commit stays empty.
      if (std::fgets(buf, sizeof buf, git) != nullptr)
        commit = buf;
      ::pclose(git);
    }
  }
  // The line end has to go because the time is appended on the same line.
  while (!commit.empty() && (commit.back() == '\n' || commit.back() == '\r'))
    commit.pop_back();
  const std::time_t now = std::time(nullptr);
  char when[32];
  std::strftime(when, sizeof when, "%Y-%m-%d %H:%M UTC", std::gmtime(&now));
  return (commit.empty() ? "catalogs outside a git work tree"
                         : "commit " + commit) +
         ", " + when;
}

// The tolerance the report judges by: --fail-beyond, or 5 %.
double tolerance(const Options &o) {
  // Feeds the HTML page, which needs a tolerance even when the option is absent. The exit status
  // is decided from a separate reading in report.
  const auto it = o.find("--fail-beyond");
  return it == o.end() ? 5.0 : std::strtod(it->second.c_str(), nullptr);
}

// The texts whose repetition the documented figures give.
std::vector<std::string>
watched_texts(const qzcheck::ExpectedFigures &expected) {
  // The third part of such a key is the repeated text itself. Rows of other tables are passed
  // over.
  std::vector<std::string> out;
  for (const auto &[key, value] : expected.values)
    if (std::get<0>(key) == "repeated_text_keys")
      out.push_back(std::get<2>(key));
  return out;
}

void print_missing_quoted(const qzcheck::Catalog &english,
                          const qzcheck::CheckData &data) {
  const std::vector<std::string> missing =
      qzcheck::missing_quoted(english, data);
  // Returns before the heading, so a complete catalog adds nothing to the output.
  if (missing.empty())
    return;
  std::printf("\nQuoted texts and forms that no English text holds (%s):\n",
              qzcheck::quoted_english_file);
  for (const std::string &m : missing)
    std::printf("  %s\n", m.c_str());
}

// What the figures need: the checker's data, the documented figures and the
// English catalog in english_dir.
bool load_inputs(const Options &o, const std::string &english_dir,
                 qzcheck::CheckData &data, qzcheck::ExpectedFigures &expected,
                 qzcheck::EnglishSources &english, qzcat::Diagnostics &errors) {
  // Each loader stands before the && with the earlier result, so it runs even after a failure and
  // one run collects the errors of all three.
  bool ok = qzcheck::load_check_data(data_dir(o), data, errors);
  ok = qzcheck::load_expected_figures(
           (std::filesystem::path(data_dir(o)) / qzcheck::expected_figures_file)
               .string(),
           expected, errors) &&
       ok;
  return qzcheck::load_english(english_dir, english, errors) && ok;
}

// The English text figures of some groups, or of the whole catalog: one
// "figure TAB value" line each, or with --per-group FILE a table of every
// group's figures, one row per group.
int english(const Options &o) {
  if (!o.count("--reference"))
    return usage();
  qzcat::Diagnostics errors;
  qzcheck::CheckData data;
  qzcheck::ExpectedFigures expected;
  qzcheck::EnglishSources sources;
  // Not acted on until --groups has been read, so a malformed list gives exit status 2 even if
  // loading failed too.
  bool ok =
      load_inputs(o, o.at("--reference"), data, expected, sources, errors);
  std::set<int> selected;
  if (o.count("--groups")) {
    // The added comma ends the last item like the others: 3,159 becomes 3,159, and the loop finds
    // two items without a special case.
    std::string list = o.at("--groups") + ",";
    for (std::size_t start = 0, comma;
         (comma = list.find(',', start)) != std::string::npos;
         start = comma + 1) {
      int group = 0;
      if (!qzcat::parse_group(list.substr(start, comma - start), group)) {
        std::fprintf(stderr, "qzcheck: --groups: \"%s\" is not a group\n",
                     list.substr(start, comma - start).c_str());
        return 2;
      }
      selected.insert(group);
    }
  }
  if (!ok) {
    print_errors(errors);
    return 1;
  }
  // Copies the texts of the wanted groups into a catalog of their own, which the figure functions
  // then treat like a full one. An empty set means every group.
  const auto subset = [&](const std::set<int> &groups) {
    qzcheck::Catalog part;
    part.code = "en";
    for (const auto &[key, t] : sources.catalog.texts)
      if (groups.empty() || groups.count(t.group))
        part.texts.emplace(key, t);
    return part;
  };
  const auto figures_of = [&](const qzcheck::Catalog &part) {
    qzcheck::FigureList f = qzcheck::english_text_figures(part, data);
    const qzcheck::FigureList r =
        qzcheck::repeated_text_figures(part, watched_texts(expected));
    // The prefix keeps apart the two counts of the same watched text, the keys that hold it and
    // the groups that hold it, which would otherwise print under one name.
    for (const qzcheck::Figure &x : r)
      f.push_back(qzcheck::Figure{
          x.table, x.row,
          (x.table == "repeated_text_keys" ? "keys: " : "groups: ") + x.figure,
          x.value});
    return f;
  };
  if (o.count("--per-group")) {
    std::string table;
    bool heading = true;
    // Goes through every group of the catalog; a --groups list has no effect on the table.
    for (int group : sources.catalog.groups()) {
      const qzcheck::FigureList f = figures_of(subset({group}));
      // The column heads come from the first group, so figures_of must give the same figures in
      // the same order for each group, or values would land under the wrong head.
      if (heading) {
        table += "group";
        for (const qzcheck::Figure &x : f)
          table += "\t" + x.figure;
        table += "\n";
        heading = false;
      }
      table += std::to_string(group);
      for (const qzcheck::Figure &x : f)
        table += "\t" + x.value;
      table += "\n";
    }
    return write_output(o.at("--per-group"), table) ? 0 : 1;
  }
  const qzcheck::Catalog part = subset(selected);
  for (const qzcheck::Figure &x : figures_of(part))
    std::printf("%s\t%s\n", x.figure.c_str(), x.value.c_str());
  // Asked of the whole catalog only: in a selection, a quoted text that lives in another group
  // would be listed as missing.
  if (selected.empty())
    print_missing_quoted(part, data);
  return 0;
}

// The check; a refused catalog also takes its stale build outputs with it
// (--stale, comma-separated), so that nothing of it is tested or shipped.
int check(const Options &o) {
  // The work is done in a separate function so that each of its early returns passes through the
  // removal below.
  const int status = check_sources(o);
  const auto stale = o.find("--stale");
  // Any nonzero status counts, including a warnings or stamp file that could not be written.
  if (status != 0 && stale != o.end()) {
    const std::string list = stale->second + ",";
    // Empty items are skipped, so a.cat,,b.cat removes two files and an empty list removes none.
    for (std::size_t start = 0, comma;
         (comma = list.find(',', start)) != std::string::npos;
         start = comma + 1)
      if (comma > start)
        qzcat::remove_output(list.substr(start, comma - start));
  }
  return status;
}

// Gathers the figures of English and of each locale into one list, joins them with the documented
// ones and renders the rows as text, TSV and HTML. A locale that fails to load is left out and
// makes the status 1, but the report is still produced for the others.
int report(const Options &o) {
  if (!o.count("--catalogs"))
    return usage();
  const std::filesystem::path root = o.at("--catalogs");
  qzcat::Diagnostics errors;
  qzcheck::CheckData data;
  qzcheck::ExpectedFigures expected;
  qzcheck::EnglishSources english;
  bool ok =
      load_inputs(o, (root / "en").string(), data, expected, english, errors);
  if (!ok) {
    print_errors(errors);
    return 1;
  }

  // The locales in the order of the documented figures, then any others.
  std::vector<std::string> codes;
  std::error_code ec;
  // A directory counts as a locale if it holds the carried-groups file, which keeps other
  // directories under the root out of the list.
  for (const auto &item : std::filesystem::directory_iterator(root, ec))
    if (item.is_directory() &&
        std::filesystem::exists(item.path() / qzcat::carried_groups_file))
      codes.push_back(item.path().filename().string());
  std::sort(codes.begin(), codes.end(), [&](const auto &a, const auto &b) {
    // A code that is not documented gets the length of row_order as its rank. With fr, de
    // documented, the codes it, de, es, fr sort as fr, de, es, it.
    const auto rank = [&](const std::string &c) {
      return std::find(expected.row_order.begin(), expected.row_order.end(),
                       c) -
             expected.row_order.begin();
    };
    return rank(a) != rank(b) ? rank(a) < rank(b) : a < b;
  });

  qzcheck::FigureList figures;
  qzcheck::GroupMap groups;
  // The codes the HTML page shows, in order: English first, then each locale that was loaded.
  std::vector<std::string> shown{"en"};
  std::size_t check_errors = 0;
  const qzcheck::CatalogCheck english_check =
      qzcheck::check_catalog(english.catalog, nullptr, data);
  check_errors += english_check.count(qzcheck::Severity::error);
  // English is passed as its own reference, so it gets its figures and group states from the same
  // functions as the locales.
  figures =
      qzcheck::locale_figures(english.catalog, english.catalog, english_check);
  qzcheck::add_group_states(english.catalog, english.catalog, groups);
  for (const std::string &code : codes) {
    qzcheck::Catalog locale;
    if (!qzcheck::load_locale(english, (root / code).string(), code, locale,
                              errors)) {
      // Remembered for the exit status, while the loop goes on to the next locale.
      ok = false;
      continue;
    }
    const qzcheck::CatalogCheck c =
        qzcheck::check_catalog(locale, &english.catalog, data);
    check_errors += c.count(qzcheck::Severity::error);
    const qzcheck::FigureList f =
        qzcheck::locale_figures(locale, english.catalog, c);
    figures.insert(figures.end(), f.begin(), f.end());
    const qzcheck::FigureList t =
        qzcheck::locale_text_figures(locale, english.catalog, data);
    figures.insert(figures.end(), t.begin(), t.end());
    const qzcheck::FigureList m =
        qzcheck::locale_mark_figures(locale, english.catalog, data);
    figures.insert(figures.end(), m.begin(), m.end());
    const std::string plan = (root / "plan" / (code + ".txt")).string();
    const qzcheck::FigureList pf =
        qzcheck::plan_figures(locale, english.catalog, plan);
    figures.insert(figures.end(), pf.begin(), pf.end());
    qzcheck::add_group_states(locale, english.catalog, groups);
    // The call stands before ok so that it runs even after an earlier locale failed, and its group
    // states still reach the page.
    ok = qzcheck::add_planned(plan, code, groups, errors) && ok;
    shown.push_back(code);
  }
  // The figures of the English texts do not depend on a locale, so they are added once, after the
  // loop.
  const qzcheck::FigureList text_figures =
      qzcheck::english_text_figures(english.catalog, data);
  figures.insert(figures.end(), text_figures.begin(), text_figures.end());
  const qzcheck::FigureList repeats =
      qzcheck::repeated_text_figures(english.catalog, watched_texts(expected));
  figures.insert(figures.end(), repeats.begin(), repeats.end());

  const std::vector<qzcheck::ReportRow> rows =
      qzcheck::join_figures(figures, expected);
  std::fputs(qzcheck::render_text(rows).c_str(), stdout);
  print_missing_quoted(english.catalog, data);
  // Errors found in the catalogs are mentioned but leave the exit status alone; refusing a catalog
  // is the work of the check command.
  if (check_errors > 0)
    std::printf("The catalogs hold %zu errors; run qzcheck check on each "
                "locale to list them.\n",
                check_errors);
  // A failed write is noted and the HTML page is still attempted, so one bad path does not cost
  // the other output.
  if (o.count("--tsv") &&
      !write_output(o.at("--tsv"), qzcheck::render_tsv(rows)))
    ok = false;
  if (o.count("--html") &&
      !write_output(o.at("--html"),
                    qzcheck::render_html(
                        rows, groups, shown,
                        qzcheck::HtmlPage{made_from(root), tolerance(o)})))
    ok = false;
  print_errors(errors);
  if (!ok)
    return 1;
  if (o.count("--fail-beyond")) {
    char *end = nullptr;
    const double percent = std::strtod(o.at("--fail-beyond").c_str(), &end);
    // The whole value must be a number, so 5% is refused for its sign. The report has been printed
    // and written by this point.
    if (*end != '\0' || percent < 0) {
      std::fprintf(stderr,
                   "qzcheck: --fail-beyond takes a percentage, not "
                   "\"%s\"\n",
                   o.at("--fail-beyond").c_str());
      return 2;
    }
    std::size_t off = 0;
    // Each comparison adds 0 or 1, which makes off the number of rows beyond the tolerance.
    for (const qzcheck::ReportRow &r : rows)
      off += !qzcheck::within_tolerance(r, percent);
    if (off > 0) {
      std::printf("%zu figure%s beyond %s %% of the documented ones.\n", off,
                  off == 1 ? "" : "s", o.at("--fail-beyond").c_str());
      // A status of its own lets a script tell figures that drifted from a report that failed,
      // which gives 1.
      return 3;
    }
  }
  return 0;
}

} // namespace

// po export: the locale's catalog as a PO file (to --output, or standard
// output); po import: a PO file into the locale's sources.
int po(const std::string &action, const Options &o) {
  if (!o.count("--reference") || !o.count("--locale"))
    return usage();
  // count on a map gives 0 or 1, so this is true exactly when --input is missing from an import or
  // present in an export.
  if ((action == "import") != o.count("--input"))
    return qzcat::usage_error(
        tool, "po import takes --input FILE; po export takes no --input");
  qzcat::Diagnostics errors;
  qzcheck::CheckData data;
  qzcheck::EnglishSources english;
  qzcheck::Catalog locale;
  bool ok = qzcheck::load_check_data(data_dir(o), data, errors);
  ok = qzcheck::load_english(o.at("--reference"), english, errors) && ok;
  // Unlike the loads above, this one is skipped after a failure, because a locale is loaded on top
  // of the English catalog.
  ok = ok && qzcheck::load_locale(english, o.at("--locale"),
                                  qzcheck::locale_code_of(o.at("--locale")),
                                  locale, errors);
  if (!ok) {
    print_errors(errors);
    return 1;
  }
  if (action == "export") {
    const std::string text = qzcheck::export_po(english, locale);
    if (o.count("--output"))
      return write_output(o.at("--output"), text) ? 0 : 1;
    std::fputs(text.c_str(), stdout);
    return 0;
  }
  std::string content;
  qzcheck::PoImport result;
  // The import runs only if the file could be read. Both steps report into the same list, so one
  // branch handles either failure.
  if (!qzcat::read_whole_file(o.at("--input"), content, errors) ||
      !qzcheck::import_po(o.at("--input"), content, english, locale,
                          o.at("--locale"), data, result, errors)) {
    print_errors(errors);
    std::fprintf(stderr,
                 "qzcheck: %s: the PO file is refused; nothing was "
                 "written\n",
                 o.at("--input").c_str());
    return 1;
  }
  std::printf("qzcheck: %s: %zu text%s changed\n", locale.code.c_str(),
              result.changed, result.changed == 1 ? "" : "s");
  // Fuzzy entries do not fail the import, so their keys are listed here to tell the translator
  // which texts were not taken over.
  if (!result.fuzzy.empty()) {
    std::string keys;
    for (const std::string &k : result.fuzzy)
      keys += (keys.empty() ? "" : ", ") + k;
    std::printf("qzcheck: %zu fuzzy entr%s left out: %s\n", result.fuzzy.size(),
                result.fuzzy.size() == 1 ? "y" : "ies", keys.c_str());
  }
  return 0;
}

int main(int argc, char **argv) {
  int answered = 0;
  if (qzcat::answered_help_or_version(tool, argc, argv, answered))
    return answered;
  if (argc < 2)
    return qzcat::usage_error(tool, "");
  std::string command = argv[1];
  // "po export" and "po import" take their options after the action.
  std::string action;
  // The action must be checked before argv[2] is used, and it becomes part of the command name
  // that is looked up in the table below.
  if (command == "po") {
    if (argc < 3 ||
        (std::string(argv[2]) != "export" && std::string(argv[2]) != "import"))
      return qzcat::usage_error(tool, "po takes export or import");
    action = argv[2];
    command = "po " + action;
    // After the shift argv[1] is the action and argv[2] the first option, the layout parse_options
    // expects: po export --locale fr is read like check --locale fr.
    --argc;
    ++argv;
  }
  // Decides which commands exist and which options each accepts. The two po actions have separate
  // rows, as export takes --output and import takes --input.
  const std::map<std::string, std::vector<std::string>> known = {
      {"check",
       {"--reference", "--locale", "--data", "--warnings", "--stamp",
        "--stale"}},
      {"report", {"--catalogs", "--data", "--tsv", "--html", "--fail-beyond"}},
      {"english", {"--reference", "--data", "--groups", "--per-group"}},
      {"po export", {"--reference", "--locale", "--data", "--output"}},
      {"po import", {"--reference", "--locale", "--data", "--input"}},
  };
  const auto options_of = known.find(command);
  if (options_of == known.end())
    return qzcat::usage_error(tool, "unknown command \"" + command + "\"");
  Options options;
  std::string problem;
  if (!parse_options(argc, argv, options_of->second, options, problem))
    return qzcat::usage_error(tool, problem);
  // The lookup above has already refused unknown commands, so the last branch is reached by the
  // two po commands alone. A command added to the table needs its own branch here, or it would run
  // as po.
  const int status = command == "check"     ? check(options)
                     : command == "report"  ? report(options)
                     : command == "english" ? english(options)
                                            : po(action, options);
  return qzcat::finish_output(tool, status);
}
