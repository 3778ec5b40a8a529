// PO interchange: every locale's export imports back to the same sources
// byte for byte and is a PO file that msgfmt accepts, counting exactly the
// locale's own texts as translated; a translator's file that breaks a rule
// is refused at its line with nothing written; escapes, fuzzy entries,
// stale entries and returns to English behave as a translator expects.
#include "catalog.h"
#include "check_data.h"
#include "checks.h"
#include "po.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace {

using qztest::TempDir;

// What one import needs, filled by load in member order: the checker's data, the English sources,
// and the locale read against them. Tests pass the same three objects to export_po and import_po,
// so both work from one reading of the catalogs.
struct Loaded {
  qzcheck::CheckData data;
  qzcheck::EnglishSources english;
  qzcheck::Catalog locale;
};

// Fills an out parameter because the ASSERT macros need a function that returns void. A failed
// ASSERT leaves this function only, so the calling test goes on with whatever was filled by then.
void load(const std::string &catalogs, const std::string &code, Loaded &out) {
  qzcat::Diagnostics errors;
  ASSERT_TRUE(qzcheck::load_check_data(QZCHECK_DATA_DIR, out.data, errors));
  ASSERT_TRUE(qzcheck::load_english(catalogs + "/en", out.english, errors));
  // The locale comes last because it is read against the English sources loaded just before. The
  // message reads the first error, which is evaluated only when the load has failed.
  ASSERT_TRUE(qzcheck::load_locale(out.english, catalogs + "/" + code, code,
                                   out.locale, errors))
      << errors.front().format();
}

// Every file of a directory tree with its content.
std::map<std::string, std::string> tree(const std::filesystem::path &root) {
  // Keys are paths relative to the root and the map sorts them, so two trees compare equal
  // whatever order the directory iterator gives. Empty directories leave no entry.
  std::map<std::string, std::string> out;
  for (const auto &f : std::filesystem::recursive_directory_iterator(root))
    if (f.is_regular_file()) {
      // Binary mode keeps line endings as they are on disk, which a byte for byte comparison
      // needs.
      std::ifstream in(f.path(), std::ios::binary);
      std::ostringstream s;
      s << in.rdbuf();
      out[std::filesystem::relative(f.path(), root).string()] = s.str();
    }
  return out;
}

bool have_msgfmt() {
  // The shell gives a status other than 0 when it can't find the program, so a machine without
  // gettext yields false here and no failure.
  return std::system("msgfmt --version >/dev/null 2>&1") == 0;
}

TEST(PoInterchange, EveryLocaleRoundTripsAndMsgfmtCountsItsOwnTexts) {
  TempDir dir;
  const std::filesystem::path catalogs = dir.path() / "catalogs";
  // The import writes into the locale's directory, so the test works on a copy and the project's
  // own catalogs stay untouched.
  std::filesystem::copy(QZMSG_CATALOG_DIR, catalogs,
                        std::filesystem::copy_options::recursive);
  // Taken once before the loop and compared once after it, so a write for one of the twelve
  // locales shows at the end.
  const auto before = tree(catalogs);
  for (const char *code : {"fr", "de", "es", "it", "pl", "cs", "ru", "hu", "sv",
                           "ja", "ko", "zh"}) {
    SCOPED_TRACE(code);
    Loaded l;
    load(catalogs.string(), code, l);
    const std::string po = qzcheck::export_po(l.english, l.locale);
    const std::string po_path = dir.write(std::string(code) + ".po", po);
    qzcheck::PoImport result;
    qzcat::Diagnostics errors;
    // The import gets both the path and the text: the text is the export just made, and the path
    // is the name that diagnostics carry.
    ASSERT_TRUE(qzcheck::import_po(po_path, po, l.english, l.locale,
                                   (catalogs / code).string(), l.data, result,
                                   errors))
        << errors.front().format();
    // The export holds what the catalog already says, so an import that counts a change has
    // altered a text on the way through PO.
    EXPECT_EQ(result.changed, 0u);
    // Without msgfmt only the count below is skipped; the round trip of each locale is still
    // checked, as is the tree at the end.
    if (!have_msgfmt())
      continue;
    std::size_t differing = 0;
    // Each true adds 1, so this counts the texts that differ from English. The export leaves
    // msgstr empty for a text that is still English, and msgfmt counts such an entry as
    // untranslated.
    for (const auto &[key, t] : l.locale.texts)
      differing += qzcheck::is_differing(t, l.english.catalog.find(key));
    // msgfmt prints its statistics on standard error, hence the redirection into a file; the
    // compiled catalog itself is thrown away.
    const std::string command = "msgfmt --check --statistics -o /dev/null " +
                                po_path + " 2>" + dir.file("stats");
    ASSERT_EQ(std::system(command.c_str()), 0) << dir.read("stats");
    const std::string stats = dir.read("stats");
    // Searching backwards from position 0 can match only at the start, so a count of 12 is not
    // found inside "112 translated messages". The missing plural "s" lets the same text fit a
    // count of 1.
    EXPECT_EQ(stats.rfind(std::to_string(differing) + " translated message", 0),
              0u)
        << stats;
  }
  EXPECT_EQ(tree(catalogs), before);
}

// A small locale to translate.
struct Fixture {
  TempDir dir;
  Fixture() {
    dir.write("catalogs/en/159.msg", "# Frequency tables\n"
                                     "group 159\n"
                                     "392 |NOTE: %i observations excluded.|\n"
                                     "572 |Test of H0: Kappa = 0|\n"
                                     "573 |Path \\ \"name\"|\n"
                                     "574 ||\n");
    dir.write("catalogs/fr/carried-groups.txt", "159\n");
    dir.write("catalogs/fr/159.msg", "# Tables de frequences\n"
                                     "group 159\n"
                                     "  572 |Test de H0 : Kappa = 0|\n");
  }
  std::string catalogs() const { return dir.file("catalogs"); }
};

std::string entry(const char *context, const char *msgid, const char *msgstr,
                  const char *flags = "#, qzmsg-format\n") {
  return std::string(flags) + "msgctxt \"" + context + "\"\nmsgid " + msgid +
         "\nmsgstr " + msgstr + "\n\n";
}

TEST(PoInterchange, ExportHoldsWhatBothHold) {
  Fixture f;
  Loaded l;
  load(f.catalogs(), "fr", l);
  const std::string po = qzcheck::export_po(l.english, l.locale);
  EXPECT_NE(po.find("#. Frequency tables\n#: " + f.catalogs() +
                    "/en/159.msg:4\n#, qzmsg-format\nmsgctxt \"159/572\"\n"
                    "msgid \"Test of H0: Kappa = 0\"\n"
                    "msgstr \"Test de H0 : Kappa = 0\"\n"),
            std::string::npos)
      << po;
  // 573 has no French text, so its msgstr is empty; the backslash and both quotes are each written
  // with a backslash before them.
  EXPECT_NE(po.find("msgid \"Path \\\\ \\\"name\\\"\"\nmsgstr \"\"\n"),
            std::string::npos)
      << po;
  EXPECT_EQ(po.find("159/574"), std::string::npos); // the empty text
}

TEST(PoInterchange, ImportWritesReplacesAndReturnsToEnglish) {
  Fixture f;
  Loaded l;
  load(f.catalogs(), "fr", l);
  // One entry per outcome: 392 gets a new text split over two strings that are joined without a
  // separator, 572 has an empty msgstr, and 573 is translated but marked fuzzy.
  const std::string po =
      entry("159/392", "\"NOTE: %i observations excluded.\"",
            "\"NOTE: %i observations \"\n\"exclues.\"") +
      entry("159/572", "\"Test of H0: Kappa = 0\"", "\"\"") +
      entry("159/573", "\"Path \\\\ \\\"name\\\"\"",
            "\"Chemin \\\\ \\\"nom\\\"\"", "#, fuzzy, qzmsg-format\n");
  const std::string po_path = f.dir.write("fr.po", po);
  qzcheck::PoImport result;
  qzcat::Diagnostics errors;
  ASSERT_TRUE(qzcheck::import_po(po_path, po, l.english, l.locale,
                                 f.catalogs() + "/fr", l.data, result, errors))
      << errors.front().format();
  // The two changes are the new text of 392 and the removal of 572. The fuzzy 573 is not counted
  // or written, only listed by its key.
  EXPECT_EQ(result.changed, 2u);
  EXPECT_EQ(result.fuzzy, std::vector<std::string>{"159/573"});
  // The comment and the alignment of the file stay; 572 returns to English.
  EXPECT_EQ(f.dir.read("catalogs/fr/159.msg"),
            "# Tables de frequences\n"
            "group 159\n"
            "392 |NOTE: %i observations exclues.|\n");
}

TEST(PoInterchange, ARefusedFileIsNamedAtItsLineAndNothingIsWritten) {
  const struct {
    std::string po, diagnostic;
  } cases[] = {
      {entry("159/392", "\"NOTE: %i observations excluded.\"",
             "\"NOTE: %d observations exclues.\""),
       "fr.po:4: error: value rule: 159/392: value 1 is \"%i\" in English, "
       "\"%d\" here"},
      {entry("159/999", "\"x\"", "\"y\""),
       "fr.po:2: error: unknown context: 159/999 is no message that English "
       "and fr both hold with a text"},
      {entry("159/572", "\"Test of H0: Kappa = 1\"", "\"y\""),
       "fr.po:2: error: English changed: the English text of 159/572 is no "
       "longer this msgid; export the file again"},
      {entry("159/572", "\"Test of H0: Kappa = 0\"", "\"Test \\q\""),
       "fr.po:4: error: broken string: unknown escape \"\\q\""},
      {entry("159/572", "\"Test of H0: Kappa = 0\"", "\"Test"),
       "fr.po:4: error: broken string: the string has no closing quote"},
      {entry("159/572", "\"Test of H0: Kappa = 0\"", "\"Test\\nde H0\""),
       "fr.po:4: error: control character: 159/572: U+000A at byte 5; line "
       "breaks and tabs are written as directives"},
  };
  for (const auto &c : cases) {
    // A new fixture for each case, so that a file written by one case can't affect the next.
    Fixture f;
    Loaded l;
    load(f.catalogs(), "fr", l);
    const std::string before = f.dir.read("catalogs/fr/159.msg");
    const std::string po_path = f.dir.write("fr.po", c.po);
    qzcheck::PoImport result;
    qzcat::Diagnostics errors;
    EXPECT_FALSE(qzcheck::import_po(po_path, c.po, l.english, l.locale,
                                    f.catalogs() + "/fr", l.data, result,
                                    errors));
    ASSERT_FALSE(errors.empty()) << c.po;
    // The expected text begins with "fr.po", so joining it to the directory turns it into the full
    // path that the diagnostic prints.
    EXPECT_EQ(errors[0].format(), f.dir.file(c.diagnostic)) << c.po;
    EXPECT_EQ(f.dir.read("catalogs/fr/159.msg"), before);
  }
}

} // namespace
