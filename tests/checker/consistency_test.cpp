// A translation against its English text: the value rule, the arguments,
// and the layout rule with the adaptations it allows.
#include "consistency.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Row {
  const char *english;
  const char *translation;
  bool other_wording; // the key and locale are listed for adaptation 6
  // "same" ("same numbered" where the translation numbers its arguments),
  // "adapted 1 4", "numbered" (numbered, in another order), or the rule
  // broken.
  const char *outcome;
};

std::string outcome(const qzcheck::PairComparison &c) {
  if (!c.value_problem.empty())
    return "value";
  if (!c.argument_problem.empty())
    return "arguments";
  if (!c.layout_problem.empty())
    return "layout";
  if (c.same)
    return c.numbered ? "same numbered" : "same";
  std::string out = c.numbered_other_order ? "numbered" : "adapted";
  for (int a : c.adaptations)
    out += " " + std::to_string(a);
  return out;
}

const Row rows[] = {
    {"%b of %b", "%#2b \xE3\x81\xAE%#1b", false, "same numbered"},
    {"%*s Mean Plot by %*s",
     "%#3*#4s \xE3\x81\x94\xE3\x81\xA8\xE3\x81\xAE %#1*#2s", false,
     "same numbered"},
    {"the %8.98f percentile, %*s", "%#2,*#3,s \xE3\x81\xAE %#1,8.98f", false,
     "numbered"},
    // The same values in another order, but without numbers.
    {"the %8.98f percentile, %*s", "%*s \xE3\x81\xAE %8.98f", false, "value"},
    {"%b of %b", "%#1b \xE3\x81\xAE%#1b", false, "arguments"},
    {"%b of %b", "%#2b \xE3\x81\xAE%#3b", false, "arguments"},
    {"%i values", "%li Werte", false, "value"},
    {"%i values", "Werte", false, "value"},
    // A "*" of a layout directive takes an argument too.
    {"%*t%s", "%s%*t", false, "arguments"},
    {";%-6.99f%% Confidence Limits", ";%-6.99f% konfidensgr\xC3\xA4nser", false,
     "adapted 5"},
    {";%-6.99f%% Confidence Limits", ";%-6.99f konfidensgr\xC3\xA4nser", false,
     "layout"},
    {"These data are missing since%w one is missing.", "x", false, "adapted 1"},
    {"%hA%n%+9tB", "%hA%n%+9tB%n%+9tC", false, "adapted 2"},
    {"%hA%nB", "%hA%nB%nC", false, "layout"},
    {"%hObservation %15t   Base %23t Compare",
     "%hObservation %14t   Base %25t Compare", false, "adapted 3"},
    {"%15t%7.0f", "%+15t%7.0f", false, "layout"},
    {"%1.12n%a%hTitle", "%1.12n%h%aTitolo", false, "adapted 4"},
    {"%g%% done", "%%%g fertig", false, "adapted 4"},
    {"%-2nearly finish before late start", "%-2ninicio", false, "same"},
    {"%-2nearly finish before late start", "inicio", false, "layout"},
    {"      %mSeasonal factors%4t%g", "      Seasonal factors %g", true,
     "adapted 6"},
    {"      %mSeasonal factors%4t%g", "      Seasonal factors %g", false,
     "layout"},
    {"Seasonal factors", "Seasonal%nfactors", true, "adapted 6"},
    {"Seasonal factors", "Seasonal%afactors", true, "layout"},
};

TEST(CheckerConsistency, ComparesTranslationWithEnglish) {
  for (const Row &row : rows) {
    SCOPED_TRACE(std::string(row.english) + " / " + row.translation);
    const auto english = qzcheck::read_text(row.english);
    const auto translation = qzcheck::read_text(row.translation);
    EXPECT_EQ(
        outcome(qzcheck::compare_pair(english, translation, row.other_wording)),
        row.outcome);
  }
}

// The layout rule names a directive as the text writes it.
TEST(CheckerConsistency, LayoutProblemsNameTheDirectiveAsWritten) {
  const struct {
    const char *english, *translation, *problem;
  } cases[] = {
      {"%15t%7.0f", "%+15t%7.0f", "\"%+15t\" is not in the English text"},
      {"Total%30t%g", "Total %g%n", "the English \"%30t\" is missing"},
      {"A%nB", "A%nB%nC%nD", "\"%n\" is not in the English text (2 more)"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(qzcheck::compare_pair(qzcheck::read_text(c.english),
                                    qzcheck::read_text(c.translation), false)
                  .layout_problem,
              c.problem)
        << c.english;
}

TEST(CheckerConsistency, OwnNumberingNamesEachSlotOnce) {
  EXPECT_EQ(qzcheck::check_own_numbering(qzcheck::read_text("%#2s %#1s")), "");
  EXPECT_EQ(qzcheck::check_own_numbering(qzcheck::read_text("%s %s")), "");
  EXPECT_EQ(qzcheck::check_own_numbering(qzcheck::read_text("%#2s %#2s")),
            "argument 1 is named 0 times");
}

} // namespace
