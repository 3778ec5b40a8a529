// The compile step: tables built from sources, and sources refused whole.
#include "catalog_builder.h"
#include "pipeline.h"
#include "table_writer.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using qztest::TempDir;

// EXPECT_TRUE is used because ASSERT_TRUE only compiles in functions returning void. A failed
// build therefore marks the test failed but still hands back the catalog, so callers check vector
// sizes with ASSERT before they index.
qzc::CompiledCatalog build(const std::vector<qzcat::SourceMessage> &messages) {
  qzc::CompiledCatalog catalog;
  qzcat::Diagnostics errors;
  EXPECT_TRUE(qzc::build_catalog(messages, "t", catalog, errors));
  return catalog;
}

// Gives each message the same source position, t.msg:1, and leaves it not absent. A test that
// needs another position or an absent message changes the field afterwards.
qzcat::SourceMessage msg(int group, int number, std::string text) {
  return qzcat::SourceMessage{group, number,  std::move(text),
                              false, "t.msg", 1};
}

// The messages are passed out of order, yet entries must come out sorted by group and number.
// Group 139 takes entries 0 and 1, group 200 entry 2 and group 732 entry 3, and group_start holds
// the first of these for each group.
TEST(BuildCatalog, GroupIndexFromZeroToTheHighestGroupInUse) {
  const auto c = build({msg(732, 5, "Computed Power"), msg(139, 20, "a"),
                        msg(139, 1, "b"), msg(200, 7, "c")});
  EXPECT_EQ(c.group_limit, 732);
  // One slot for each group from 0 to 732, so a group number indexes the vectors directly. ASSERT
  // stops the test here, before a short vector would be indexed out of range.
  ASSERT_EQ(c.group_start.size(), 733u);
  ASSERT_EQ(c.group_count.size(), 733u);
  // A group without messages is marked by start -1 and count 0, since 0 is a valid start.
  for (int g = 0; g <= 138; ++g) {
    EXPECT_EQ(c.group_start[g], -1);
    EXPECT_EQ(c.group_count[g], 0);
  }
  EXPECT_EQ(c.group_start[139], 0);
  EXPECT_EQ(c.group_count[139], 2);
  EXPECT_EQ(c.group_start[200], 2);
  EXPECT_EQ(c.group_count[200], 1); // a group of one entry
  EXPECT_EQ(c.group_start[201], -1);
  EXPECT_EQ(c.group_start[732], 3);
}

TEST(BuildCatalog, EqualTextsStoredOnceEmptyTextsKept) {
  const auto c = build({msg(839, 157, "--- Not Used ---"), msg(180, 77, ""),
                        msg(856, 157, "--- Not Used ---"), msg(180, 999, ""),
                        msg(212, 126, "Intercept")});
  // Sharing applies to texts, not entries: all five keys stay, in the order 180/77, 180/999,
  // 212/126, 839/157, 856/157.
  ASSERT_EQ(c.entries.size(), 5u);
  ASSERT_EQ(c.texts.size(), 3u); // "", "Intercept", "--- Not Used ---"
  EXPECT_EQ(c.texts[0], "");
  EXPECT_EQ(c.entries[0].text, 0u); // 180/77
  EXPECT_EQ(c.entries[1].text, 0u); // 180/999
  EXPECT_EQ(c.entries[3].text, c.entries[4].text);
  // Each distinct text counts once with its terminating NUL: 0+1 for the empty one, 9+1 for
  // "Intercept", 16+1 for the placeholder.
  EXPECT_EQ(qzc::text_storage_bytes(c), 1u + 10u + 17u);
}

TEST(BuildCatalog, RefusesDuplicateKeysAbsentLinesAndNothing) {
  qzc::CompiledCatalog c;
  qzcat::Diagnostics errors;
  std::vector<qzcat::SourceMessage> dup = {msg(159, 572, "a"),
                                           msg(159, 572, "b")};
  dup[1].line = 9;
  EXPECT_FALSE(qzc::build_catalog(dup, "t", c, errors));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].format(), "t.msg:9: error: duplicate key: message "
                                "159/572 is already given at t.msg:1");

  // Emptied before each further case, so that the size check counts the findings of one call.
  errors.clear();
  auto absent = msg(159, 1, "");
  absent.absent = true;
  EXPECT_FALSE(qzc::build_catalog({absent}, "t", c, errors));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].rule, "absent in complete list");

  errors.clear();
  EXPECT_FALSE(qzc::build_catalog({}, "t", c, errors));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].rule, "empty catalog");
}

TEST(TableWriter, EscapesEveryByteThatIsNotPlainAscii) {
  // The second text is split before the "1" because a hex escape takes every hex digit that
  // follows; joined, \xA91 would be read as a single escape.
  const auto c = build({msg(1, 1, "say \"%*s\" \\n 100% done"), msg(1, 2,
                                                                    "\xC3\xA9"
                                                                    "1")});
  const std::string cpp = qzc::render_tables_cpp(c, "k9w3xx");
  // The raw string is the generated source as it is written in the file: quotes and the backslash
  // gain a backslash, percent signs stay. This text carries a written \0, while the last one
  // closes right after its "1" and relies on the NUL that ends a C++ literal.
  EXPECT_NE(cpp.find(R"("say \"%*s\" \\n 100% done\0")"), std::string::npos);
  // Octal escapes have three digits, so the following "1" stays a digit.
  EXPECT_NE(cpp.find(R"("\303\2511")"), std::string::npos);
  EXPECT_NE(cpp.find("const std::int32_t group_limit = 1;"), std::string::npos);
}

// The compiler is given the directory, not the files, and must gather both into one catalog. The
// limit in the summary is the highest group, 212, not the number of groups.
TEST(CompileSources, WritesTablesForGoodSources) {
  TempDir dir;
  dir.write("src/159.msg", "group 159\n572 |Test of H0: Kappa = 0|\n");
  dir.write("src/212.msg", "group 212\n126 |Intercept|\n");
  qzcat::Diagnostics errors;
  ASSERT_TRUE(qzc::compile_sources({dir.file("src")}, "k9w3xx",
                                   dir.file("out.cpp"), errors));
  const std::string cpp = dir.read("out.cpp");
  EXPECT_NE(cpp.find("2 entries in 2 groups, group limit 212"),
            std::string::npos);
}

// One refused set of sources: file names under src/ with their contents, and the full text of the
// single diagnostic expected.
struct Refusal {
  const char *name;
  std::vector<std::pair<std::string, std::string>> files;
  std::string diagnostic; // with DIR for the scratch directory
};

// Shown in test listings by its name rather than as bytes.
void PrintTo(const Refusal &r, std::ostream *os) { *os << r.name; }

class CompileRefusals : public ::testing::TestWithParam<Refusal> {};

// A refused source leaves no output: neither a new file, nor the stale one
// of an earlier run, nor a temporary.
TEST_P(CompileRefusals, ReportOneLineAndLeaveNoOutput) {
  const Refusal &r = GetParam();
  TempDir dir;
  for (const auto &[name, content] : r.files)
    dir.write("src/" + name, content);
  // Planted so that a compiler which merely writes nothing fails the test: the old file has to be
  // gone as well.
  dir.write("out.cpp", "stale tables");
  qzcat::Diagnostics errors;
  EXPECT_FALSE(qzc::compile_sources({dir.file("src")}, "k9w3xx",
                                    dir.file("out.cpp"), errors));
  ASSERT_EQ(errors.size(), 1u);
  std::string expected = r.diagnostic;
  // Replaces every DIR, as a duplicate across files names two paths in one diagnostic.
  for (std::size_t at; (at = expected.find("DIR")) != std::string::npos;)
    expected.replace(at, 3, dir.file("src"));
  EXPECT_EQ(errors[0].format(), expected);
  // Counts whatever lies beside src, so a leftover temporary is noticed under any name.
  std::size_t left = 0;
  for (const auto &entry : std::filesystem::directory_iterator(dir.path()))
    left += entry.path().filename() != "src";
  EXPECT_EQ(left, 0u) << "output left behind";
}

// In DuplicateByIdentifier, 0x2801 is 5 * 2048 + 1, hence group 5, number 1. The Nul source passes
// its length, 16, because a string built from a plain literal would end at the NUL. Empty has no
// source line to blame, so its diagnostic starts with the module name. The closing lambda turns
// the case names into test names, which must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Sources, CompileRefusals,
    ::testing::Values(
        Refusal{"DuplicateAcrossFiles",
                {{"a.msg", "group 5\n1 |x|\n"}, {"b.msg", "group 5\n1 |y|\n"}},
                "DIR/b.msg:2: error: duplicate key: message 5/1 is already "
                "given at DIR/a.msg:2"},
        Refusal{"DuplicateInOneGroup",
                {{"a.msg", "group 5\n1 |x|\n2 |y|\n1 |z|\n"}},
                "DIR/a.msg:4: error: duplicate key: message 5/1 is already "
                "given at DIR/a.msg:2"},
        // 0x00002801 names 5/1 as well.
        Refusal{"DuplicateByIdentifier",
                {{"a.msg", "group 5\n1 |x|\n0x00002801 |y|\n"}},
                "DIR/a.msg:3: error: duplicate key: message 5/1 is already "
                "given at DIR/a.msg:2"},
        Refusal{"Nul",
                {{"a.msg", std::string("group 5\n1 |x\0y|\n", 16)}},
                "DIR/a.msg:2: error: NUL byte: NUL byte in column 5"},
        Refusal{"CrLf",
                {{"a.msg", "group 5\n1 |x|\r\n"}},
                "DIR/a.msg:2: error: line end: line ends with CR LF; catalog "
                "sources use LF line ends"},
        Refusal{
            "InvalidUtf8InOneOfTwoFiles",
            {{"a.msg", "group 5\n1 |x|\n"}, {"b.msg", "group 6\n1 |\xFF|\n"}},
            "DIR/b.msg:2: error: invalid UTF-8: byte 0xFF in column 4 "
            "does not start a valid UTF-8 sequence"},
        Refusal{"AbsentInCompleteList",
                {{"a.msg", "group 5\n1 absent\n"}},
                "DIR/a.msg:2: error: absent in complete list: \"absent\" "
                "belongs in a locale's overlay; the compiler reads the "
                "complete message list of one locale"},
        Refusal{"Empty",
                {{"a.msg", "# nothing here\n"}},
                "k9w3xx: error: empty catalog: the sources hold no message"}),
    [](const auto &param_info) { return std::string(param_info.param.name); });

} // namespace
