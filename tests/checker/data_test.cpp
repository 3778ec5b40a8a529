// The data files of the checker: the project's own load, and a bad line is
// named by file and line.
#include "check_data.h"
#include "report.h"
#include "temp_dir.h"
#include "text_checks.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Every data file that the project has, empty, so that a test can write
// the one it is about.
void write_empty_data_files(const qztest::TempDir &dir) {
  for (const auto &file : std::filesystem::directory_iterator(QZCHECK_DATA_DIR))
    dir.write(file.path().filename().string(), "");
}

TEST(CheckerData, ProjectDataLoads) {
  qzcat::Diagnostics errors;
  qzcheck::CheckData data;
  ASSERT_TRUE(qzcheck::load_check_data(QZCHECK_DATA_DIR, data, errors))
      << errors.front().format();
  EXPECT_EQ(data.other_wording_locales,
            (std::set<std::string>{"cs", "hu", "ru", "sv"}));
  EXPECT_TRUE(data.label_pair_groups.count(303));
  EXPECT_EQ(data.severity.size(), 12u);
  EXPECT_EQ(data.placeholders.size(), 13u);
  EXPECT_TRUE(data.is_retired("Null Geometric Mean ratio (** not used **)"));

  qzcheck::ExpectedFigures expected;
  ASSERT_TRUE(qzcheck::load_expected_figures(
      (std::filesystem::path(QZCHECK_DATA_DIR) / "expected-figures.tsv")
          .string(),
      expected, errors))
      << errors.front().format();
  EXPECT_EQ(expected.values.at({"locales", "en", "entries"}), "30733");
  EXPECT_EQ(expected.row_order.front(), "en");
}

TEST(CheckerData, BadLinesAreNamed) {
  qztest::TempDir dir;
  write_empty_data_files(dir);
  dir.write("hot-key-prompts.txt", "# prompts\n444/12\n444-13\n444/12\n");
  qzcat::Diagnostics errors;
  qzcheck::CheckData data;
  EXPECT_FALSE(qzcheck::load_check_data(dir.path().string(), data, errors));
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0].format(),
            dir.file("hot-key-prompts.txt") +
                ":3: error: malformed data: expected one key written "
                "group/number");
  EXPECT_EQ(errors[1].format(), dir.file("hot-key-prompts.txt") +
                                    ":4: error: malformed data: key 444/12 "
                                    "is listed twice");

  dir.write("figures.tsv", "table\trow\tfigure\texpected\n"
                           "locales\ten\tentries\t30733\n"
                           "locales\ten\tentrees\t30733\n");
  qzcheck::ExpectedFigures expected;
  errors.clear();
  EXPECT_FALSE(qzcheck::load_expected_figures(dir.file("figures.tsv"), expected,
                                              errors));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].format(),
            dir.file("figures.tsv") +
                ":3: error: unknown figure: the report computes no figure "
                "\"entrees\" in table \"locales\"");
}

// A locale's character rules are a row of data: a new row takes effect
// without code, a locale without a row gets the "*" row, and a bad cell is
// named by its line.
TEST(CheckerData, LocaleRulesAreData) {
  qztest::TempDir dir;
  write_empty_data_files(dir);
  const std::string heading = "locale\taccented_capitals\ttypographic_quotes\n";
  dir.write("locale-rules.tsv",
            heading + "*\tallowed\tnone\npt\trefused\tU+2019\n");
  qzcat::Diagnostics errors;
  qzcheck::CheckData data;
  ASSERT_TRUE(qzcheck::load_check_data(dir.path().string(), data, errors))
      << errors.front().format();

  const auto rules_broken = [&](const std::string &code,
                                const std::string &text) {
    qzcheck::CatalogText t;
    t.text = text;
    qzcheck::Findings findings;
    qzcheck::check_text(data.rules_for(code), t, qzcheck::read_text(text),
                        findings);
    std::string rules;
    for (const qzcheck::Finding &f : findings)
      rules += f.diagnostic.rule + ";";
    return rules;
  };
  EXPECT_EQ(rules_broken("pt", "\xC3\x89tat"), "accented capital;"); // "État"
  EXPECT_EQ(rules_broken("xx", "\xC3\x89tat"), "");
  EXPECT_EQ(rules_broken("pt", "l\xE2\x80\x99"
                               "a"),
            ""); // "’"
  EXPECT_EQ(rules_broken("xx", "l\xE2\x80\x99"
                               "a"),
            "typographic quotation mark;");

  dir.write("locale-rules.tsv",
            heading + "*\tallowed\tnone\npt\tmaybe\tnone\n");
  errors.clear();
  qzcheck::CheckData refused;
  EXPECT_FALSE(qzcheck::load_check_data(dir.path().string(), refused, errors));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].format(),
            dir.file("locale-rules.tsv") +
                ":3: error: malformed data: column accented_capitals takes "
                "\"allowed\" or \"refused\", not \"maybe\"");
}

// The report's gate: figures over 20 within the tolerance pass, smaller
// figures and words must be exact, a figure only one side gives is off.
TEST(CheckerReport, ToleranceOfTheGate) {
  struct Case {
    const char *computed, *expected;
    double percent;
    bool within;
  } cases[] = {
      {"30733", "30733", 0, true},  {"31000", "30733", 5, true},
      {"33000", "30733", 5, false}, {"19", "20", 50, false},
      {"21", "22", 5, true},        {"5,6", "5,6", 0, true},
      {"5", "5,6", 50, false},      {"", "7", 100, false},
      {"18.5", "18", 5, false},     {"24.0", "23.6", 5, true},
  };
  for (const Case &c : cases) {
    qzcheck::ReportRow row{"t", "en", "f", "label", c.computed, c.expected};
    EXPECT_EQ(qzcheck::within_tolerance(row, c.percent), c.within)
        << c.computed << " against " << c.expected << " at " << c.percent;
  }
}

} // namespace
