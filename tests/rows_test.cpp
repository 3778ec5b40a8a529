// The catalog as rows for other tools: what qzcc rows prints, and qzcc
// write turning rows back into sources, refusing bad rows whole.
#include "rows.h"
#include "source_reader.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using qztest::TempDir;

TEST(CatalogRows, EnglishAndLocaleRowsSayWhereEachTextStands) {
  // One temporary catalog serves the whole test: a clean English and French read first, then a
  // duplicate key added at the end to make the English read fail.
  TempDir dir;
  // The identifier 0x0044F800 is message 159/2048: bits 11-21 give 159, the low eleven bits give
  // 0, and bit 22 adds 2048. The rows must show the split numbers, not the hexadecimal form.
  dir.write("en/159.msg", "# Frequency tables\n"
                          "group 159\n"
                          "572 |Test of H0: Kappa = 0|\n"
                          "0x0044F800 |Total|\n"
                          "573 ||\n");
  dir.write("fr/carried-groups.txt", "159\n");
  dir.write("fr/159.msg", "group 159\n572 |Test de H0 : Kappa = 0|\n");
  std::string rows;
  qzcat::Diagnostics errors;
  ASSERT_TRUE(qzcat::english_rows(dir.file("en"), rows, errors));
  const std::string en = dir.file("en/159.msg");
  EXPECT_EQ(rows, std::string(qzcat::rows_heading) + "group\t159\t\t\t" + en +
                      "\t2\n"
                      "message\t159\t572\tTest of H0: Kappa = 0\t" +
                      en + "\t3\nmessage\t159\t2048\tTotal\t" + en +
                      "\t4\nmessage\t159\t573\t\t" + en + "\t5\n");

  // The string still holds the English rows here, so the comparison below also shows that the call
  // replaces its contents rather than appending.
  ASSERT_TRUE(qzcat::locale_rows(dir.file("en"), dir.file("fr"), rows, errors));
  // Locale rows are ordered by number, 572, 573, 2048, unlike the English ones. A message French
  // lacks is filled from English and names the English file and line, so a reader can tell where
  // each text really stands.
  EXPECT_EQ(rows, std::string(qzcat::rows_heading) + "carried\t159\t\t\t" +
                      dir.file("fr/carried-groups.txt") +
                      "\t1\n"
                      "message\t159\t572\tTest de H0 : Kappa = 0\t" +
                      dir.file("fr/159.msg") +
                      "\t2\n"
                      "message\t159\t573\t\t" +
                      en + "\t5\nmessage\t159\t2048\tTotal\t" + en + "\t4\n");

  dir.write("en/160.msg", "group 160\n1 |a|\n1 |b|\n");
  EXPECT_FALSE(qzcat::english_rows(dir.file("en"), rows, errors));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].format(), dir.file("en/160.msg") +
                                    ":3: error: duplicate key: message 160/1 "
                                    "is already given at " +
                                    dir.file("en/160.msg") + ":2");
}

TEST(CatalogRows, WrittenSourcesReadBackAsTheRowsGaveThem) {
  TempDir dir;
  // These rows stop after the text column, without file and line, and are accepted that way. The
  // heading row at the top is accepted too.
  const std::string rows = "kind\tgroup\tnumber\ttext\n"
                           "heading\t779\t\tCalendar names\n"
                           "comment\t779\t\t1200-1212: months\n"
                           "message\t779\t1200\tMonth\n"
                           "message\t779\t1201\t  January |x| \n"
                           "message\t171\t1\t\n";
  qzcat::Diagnostics errors;
  ASSERT_TRUE(qzcat::write_sources_from_rows("rows.tsv", rows, dir.file("out"),
                                             errors));
  // The heading becomes a comment before the group line, and a comment row becomes one after it.
  // Only the outer bars delimit a text, so the inner bars and the outer spaces of 1201 are written
  // unescaped.
  EXPECT_EQ(dir.read("out/779.msg"), "# Calendar names\n"
                                     "group 779\n"
                                     "# 1200-1212: months\n"
                                     "1200 |Month|\n"
                                     "1201 |  January |x| |\n");
  qzcat::SourceFile back;
  // Reading the file back closes the circle: the text must return with its leading and trailing
  // spaces and its own bars.
  ASSERT_TRUE(qzcat::read_source_file(dir.file("out/779.msg"), back, errors));
  ASSERT_EQ(back.messages.size(), 2u);
  EXPECT_EQ(back.messages[1].text, "  January |x| ");
  EXPECT_EQ(dir.read("out/171.msg"), "group 171\n1 ||\n");
}

TEST(CatalogRows, ABadRowIsNamedAndNothingIsWritten) {
  struct Case {
    const char *row;
    const char *diagnostic;
  } cases[] = {
      {"message\t779\t8192\tx",
       "rows.tsv:2: error: malformed row: \"8192\" is not a message number"},
      {"message\t2048\t1\tx",
       "rows.tsv:2: error: malformed row: \"2048\" is not a group"},
      {"message\t779\t3\tx\x01y",
       "rows.tsv:2: error: control character: control character 0x01 in "
       "column 2 of the text; line breaks and tabs are written as "
       "directives"},
      {"message\t779\t3\tcaf\xC3",
       "rows.tsv:2: error: invalid UTF-8: byte 0xC3 in column 4 of the text "
       "does not start a valid UTF-8 sequence"},
      {"message\t779\t1\ta", // the same key as the first row
       "rows.tsv:2: error: duplicate key: message 779/1 is already given at "
       "rows.tsv:1"},
      {"mesage\t779\t2\tx", "rows.tsv:2: error: malformed row: \"mesage\" is "
                            "none of heading, comment, message"},
      {"message\t779\t2", "rows.tsv:2: error: malformed row: expected kind, "
                          "group, number and text, separated by tabs"},
  };
  for (const Case &c : cases) {
    // A new directory for each case keeps one case's output from being taken for another's.
    TempDir dir;
    qzcat::Diagnostics errors;
    EXPECT_FALSE(qzcat::write_sources_from_rows(
        "rows.tsv", std::string("message\t779\t1\tfine\n") + c.row + "\n",
        dir.file("out"), errors));
    ASSERT_FALSE(errors.empty()) << c.row;
    EXPECT_EQ(errors[0].format(), c.diagnostic);
    // The good first row must not reach the disk either: even the output directory may not have
    // been created.
    EXPECT_FALSE(std::filesystem::exists(dir.file("out"))) << c.row;
  }
}

} // namespace
