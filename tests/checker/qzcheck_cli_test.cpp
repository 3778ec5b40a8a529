// qzcheck as the build runs it: errors refuse a catalog and leave no stamp,
// warnings are listed and summed up, the report writes its three forms.
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using qztest::TempDir;

const char *english = "group 159\n"
                      "392 |NOTE: %i observations with missing values are "
                      "excluded from the analysis.|\n"
                      "572 |Test of H0: Kappa = 0|\n";

// The status is the program's exit code, or -1 when it did not end by itself, for example when a
// signal stopped it.
struct CommandResult {
  int status;
  std::string output; // standard output and error
};

// Runs the program through the shell and waits for it. Both streams go to one file, which the next
// run in the same directory overwrites, so the output is read back before returning.
CommandResult qzcheck(const TempDir &dir, const std::string &arguments) {
  const std::string command = std::string(QZCHECK_PROGRAM) + " " + arguments +
                              " >" + dir.file("output") + " 2>&1";
  const int status = std::system(command.c_str());
  // std::system returns a wait status, not the exit code; the macros take the code out, so that a
  // test can compare with 1 or 3 directly.
  return CommandResult{WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                       dir.read("output")};
}

void write_locale(const TempDir &dir, const std::string &text_392) {
  dir.write("catalogs/en/159.msg", english);
  dir.write("catalogs/fr/carried-groups.txt", "159\n");
  dir.write("catalogs/fr/159.msg", "group 159\n"
                                   "392 |" +
                                       text_392 +
                                       "|\n"
                                       "572 |Test de H0 : Kappa = 0|\n");
}

// The checker's data files, with the key lists emptied: the keys that the
// real lists name are not in this small catalog.
std::string data_for_fixture(const TempDir &dir) {
  const auto data = dir.path() / "data";
  std::filesystem::create_directories(data);
  // The report test calls this twice in one directory, so existing copies must be overwritten;
  // without that option the second call would throw.
  for (const auto &file : std::filesystem::directory_iterator(QZCHECK_DATA_DIR))
    std::filesystem::copy_file(
        file.path(), data / file.path().filename(),
        std::filesystem::copy_options::overwrite_existing);
  // These two writes must follow the copy, which puts the full lists back each time. The second
  // file keeps its line of locales and loses only its keys.
  dir.write("data/hot-key-prompts.txt", "");
  dir.write("data/other-wording-keys.txt", "locales cs hu ru sv\n");
  return data.string();
}

// Gives the common arguments of a French check and, on the way, writes the data directory they
// name. Callers append further options such as "--stale".
std::string check_fr(const TempDir &dir) {
  return "check --reference " + dir.file("catalogs/en") + " --locale " +
         dir.file("catalogs/fr") + " --stamp " + dir.file("fr.checked") +
         " --warnings " + dir.file("fr.warnings") + " --data " +
         data_for_fixture(dir);
}

TEST(CheckerCommand, AnErrorRefusesTheCatalogAndRemovesItsOutputs) {
  TempDir dir;
  write_locale(dir, "NOTE: %d observations avec des valeurs manquantes "
                    "sont exclues de l'analyse.");
  // The stamp exists before the run, so its absence afterwards shows that the failed check removed
  // it and did not merely leave it unwritten.
  dir.write("fr.checked", "stale\n");
  // The old build outputs of the catalog go with it; other files stay.
  dir.write("fr.msg", "old list\n");
  dir.write("k9w3fr.so", "old module\n");
  dir.write("keep.txt", "not an output\n");
  // The stale files are one argument, separated by commas. The last one does not exist, and the
  // run must still end with the status of a refused catalog.
  const CommandResult run =
      qzcheck(dir, check_fr(dir) + " --stale " + dir.file("fr.msg") + "," +
                       dir.file("k9w3fr.so") + "," + dir.file("absent.cpp"));
  EXPECT_EQ(run.status, 1);
  EXPECT_FALSE(std::filesystem::exists(dir.file("fr.msg")));
  EXPECT_FALSE(std::filesystem::exists(dir.file("k9w3fr.so")));
  EXPECT_TRUE(std::filesystem::exists(dir.file("keep.txt")));
  EXPECT_NE(run.output.find(dir.file("catalogs/fr/159.msg") +
                            ":2: error: value rule: 159/392: value 1 is "
                            "\"%i\" in English, \"%d\" here"),
            std::string::npos)
      << run.output;
  EXPECT_FALSE(std::filesystem::exists(dir.file("fr.checked")));
}

// A key given twice does not hide the catalog's other errors.
TEST(CheckerCommand, ADuplicateKeyStopsNoOtherCheck) {
  TempDir dir;
  write_locale(dir, "NOTE: %d observations exclues.");
  dir.write("catalogs/fr/159.msg",
            dir.read("catalogs/fr/159.msg") + "572 |Test de H0 : Kappa|\n");
  const CommandResult run = qzcheck(dir, check_fr(dir));
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find(":4: error: duplicate key: message 159/572"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find(":2: error: value rule: 159/392"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("qzcheck: fr: 2 errors; the catalog is refused"),
            std::string::npos)
      << run.output;
}

TEST(CheckerCommand, AMalformedGlossaryLineIsNamed) {
  TempDir dir;
  write_locale(dir, "NOTE: %i observations exclues.");
  dir.write("catalogs/fr/glossary.tsv", "# termes\nenglish\tterm\tnote\n"
                                        "Estimate\tEstimation\t\n"
                                        "Mean\tMoyenne\n");
  const CommandResult run = qzcheck(dir, check_fr(dir));
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find(dir.file("catalogs/fr/glossary.tsv") +
                            ":4: error: malformed glossary: expected the "
                            "English text, the locale's term and a note"),
            std::string::npos)
      << run.output;
}

TEST(CheckerCommand, WarningsAreListedAndSummedUpPerRule) {
  TempDir dir;
  // "Remarque:" breaks two rules at once: there is no space before the colon, and the English
  // "NOTE:" is not kept.
  write_locale(dir, "Remarque: %i observations avec des valeurs manquantes "
                    "sont exclues de l'analyse.");
  // Named as stale below, this file must survive, because warnings alone do not refuse the
  // catalog.
  dir.write("fr.msg", "a good list\n");
  const CommandResult run =
      qzcheck(dir, check_fr(dir) + " --stale " + dir.file("fr.msg"));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(dir.read("fr.checked"), "checked fr\n");
  EXPECT_TRUE(std::filesystem::exists(dir.file("fr.msg")));
  // The single warnings, with file and line, go to the list; the program's output carries one line
  // per rule with the number of texts and the name of the list.
  const std::string list = dir.read("fr.warnings");
  EXPECT_NE(list.find(dir.file("catalogs/fr/159.msg") +
                      ":2: warning: french spacing: 159/392: no space "
                      "before \":\" in \"Remarque:\""),
            std::string::npos)
      << list;
  EXPECT_NE(list.find("warning: severity word: 159/392: \"NOTE:\" is not "
                      "kept"),
            std::string::npos)
      << list;
  EXPECT_NE(run.output.find("qzcheck: fr: warning: french spacing: 1 text "
                            "(listed in " +
                            dir.file("fr.warnings") + ")"),
            std::string::npos)
      << run.output;
}

TEST(CheckerCommand, ReportWritesTextTsvAndHtml) {
  TempDir dir;
  write_locale(dir, "NOTE: %i observations avec des valeurs manquantes "
                    "sont exclues de l'analyse.");
  // The plan names both messages of the catalog, and both have a French text, so planned and
  // written are 2 of 2.
  dir.write("catalogs/plan/fr.txt", "# plan\n159/392\n159/572\n");
  const CommandResult run = qzcheck(
      dir, "report --catalogs " + dir.file("catalogs") + " --data " +
               data_for_fixture(dir) + " --tsv " + dir.file("figures.tsv") +
               " --html " + dir.file("figures.html"));
  // The figures are far from the documented ones, yet the status is 0, because this run does not
  // ask for the gate.
  EXPECT_EQ(run.status, 0) << run.output;
  // fr: 2 entries, both differing; documented 28044 entries.
  EXPECT_NE(run.output.find("  fr    2/28044*"), std::string::npos)
      << run.output;
  // The columns are table, row, figure, label, computed, documented, and whether the figure is
  // off: 2 against 7957 gives "yes". The share is 2 of 2 texts, so 100.0 against 28.5.
  const std::string tsv = dir.read("figures.tsv");
  EXPECT_NE(tsv.find("locales\tfr\tdiffering\tDiffering texts\t2\t7957\tyes"),
            std::string::npos)
      << tsv;
  EXPECT_NE(tsv.find("locales\ten\tgroup_limit\tGroup limit\t159\t860\tyes"),
            std::string::npos);
  EXPECT_NE(tsv.find("translation_state\tfr\tdiffering_share\t"
                     "Differing, whole locale, %\t100.0\t28.5\tyes"),
            std::string::npos);
  // Far from the documented figures: the gate fails the command.
  const CommandResult gated =
      qzcheck(dir, "report --catalogs " + dir.file("catalogs") + " --data " +
                       data_for_fixture(dir) + " --fail-beyond 5");
  EXPECT_EQ(gated.status, 3) << gated.output;
  EXPECT_NE(gated.output.find("figures beyond 5 % of the documented ones."),
            std::string::npos)
      << gated.output;
  // This page comes from the first run, as the gated one names no output file. It groups digits
  // with commas and shows the difference: 2 less 28,044 is -28,042.
  const std::string html = dir.read("figures.html");
  // The map gives exact figures; the figures their targets and state.
  EXPECT_NE(html.find("<td class=\"full\" data-locale=\"fr\">2/2 100 %<br>"),
            std::string::npos)
      << html;
  EXPECT_NE(html.find("<td>fr</td><td>Entries</td><td class=\"n\">2</td>"
                      "<td class=\"n\">28,044</td><td class=\"n\">-28,042"
                      "</td><td class=\"state\">out of tolerance</td>"),
            std::string::npos)
      << html;
  EXPECT_NE(html.find("Made from "), std::string::npos);
  // The plan beside what is written, in the table and in the map.
  EXPECT_NE(tsv.find("plan\tfr\tplanned_written\tof them written\t2\t\tno"),
            std::string::npos)
      << tsv;
  EXPECT_NE(html.find("plan 2 (100 %)"), std::string::npos);
}

} // namespace
