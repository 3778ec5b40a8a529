// The merge step: a locale's complete list from English and its overlay.
#include "pipeline.h"
#include "source_reader.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using qztest::TempDir;

// The English side of the merges below. Message 212/152 has an empty text, which still counts as a
// message and is not the same as an absent one.
const char *english_159 = "group 159\n"
                          "392 |NOTE: note|\n"
                          "572 |Test of H0: Kappa = 0|\n"
                          "947 |Odds Ratios|\n";
const char *english_212 = "group 212\n126 |Intercept|\n152 ||\n";
const char *english_860 = "group 860\n1 |Panel %i|\n";

struct Merged {
  bool ok;
  qzcat::Diagnostics errors;
  std::vector<qzcat::SourceMessage> messages;
};

// Merges en and xx into xx.msg and, on success, reads that file back with the source reader, so
// the tests judge what was written to disk. On failure messages stays empty. It can be called
// again on the same directory after a test has changed the inputs.
Merged merge(const TempDir &dir) {
  Merged m;
  m.ok = qzc::merge_sources(dir.file("en"), dir.file("xx"), dir.file("xx.msg"),
                            m.errors);
  if (m.ok) {
    qzcat::SourceFile f;
    EXPECT_TRUE(qzcat::read_source_file(dir.file("xx.msg"), f, m.errors));
    m.messages = f.messages;
  }
  return m;
}

void write_english(const TempDir &dir) {
  dir.write("en/159.msg", english_159);
  dir.write("en/212.msg", english_212);
  dir.write("en/860.msg", english_860);
}

// Covers each thing an overlay can do. 159/392 is not mentioned and stays English, 572 is
// replaced, 739 is added though English lacks it, and 947 is dropped by "absent". The empty text
// for 212/126 replaces "Intercept" and does not drop the message. Group 860 is not carried, so
// nothing of it appears. The result is in order of group, then number.
TEST(Merge, OverlayReplacesAddsAndDropsWithinCarriedGroups) {
  TempDir dir;
  write_english(dir);
  dir.write("xx/carried-groups.txt", "# carried\n159 212\n");
  dir.write("xx/159.msg", "group 159\n572 |Test de H0 : Kappa = 0|\n"
                          "739 |only here|\n947 absent\n");
  dir.write("xx/212.msg", "group 212\n126 ||\n152 |filled|\n");
  const Merged m = merge(dir);
  ASSERT_TRUE(m.ok);
  std::vector<std::string> got;
  for (const auto &msg : m.messages)
    got.push_back(std::to_string(msg.group) + "/" + std::to_string(msg.number) +
                  " " + msg.text);
  EXPECT_EQ(got, (std::vector<std::string>{
                     "159/392 NOTE: note", "159/572 Test de H0 : Kappa = 0",
                     "159/739 only here", "212/126 ", "212/152 filled"}));
}

// Wordings that several locales share stand once in a shared overlay that
// each names; a locale's own text wins, and the shared groups it does not
// carry are not its part.
TEST(Merge, SharedOverlaysAndTheLocalesOwnTexts) {
  // Three layers meet in group 159: 392 comes from the shared overlay, 572 from the locale
  // although the shared one has it too, and 947 from English because neither overlay gives it. The
  // shared text for 860 is left out without an error, whereas a locale's own file for a group it
  // does not carry is refused.
  TempDir dir;
  write_english(dir);
  dir.write("shared/159.msg", "group 159\n392 |NOTE: shared|\n"
                              "572 |shared 572|\n");
  dir.write("shared/860.msg", "group 860\n1 |Panel %i, shared|\n");
  dir.write("xx/carried-groups.txt", "159\n");
  dir.write("xx/shared-overlays.txt",
            "# the wordings of the variant\nshared\n");
  dir.write("xx/159.msg", "group 159\n572 |own 572|\n");
  const Merged m = merge(dir);
  ASSERT_TRUE(m.ok) << (m.errors.empty() ? "" : m.errors[0].format());
  std::vector<std::string> got;
  for (const auto &msg : m.messages)
    got.push_back(std::to_string(msg.number) + " " + msg.text);
  EXPECT_EQ(got, (std::vector<std::string>{"392 NOTE: shared", "572 own 572",
                                           "947 Odds Ratios"}));

  // A key given twice within the shared layer is refused; so is a shared
  // directory that is not there.
  dir.write("shared/x.msg", "group 159\n392 |again|\n");
  EXPECT_FALSE(merge(dir).ok);
  // The duplicate goes away before the next case, which leaves the unknown directory as the one
  // thing wrong. Its name is now on the first line of the list, hence ":1:" in the diagnostic.
  std::filesystem::remove(dir.file("shared/x.msg"));
  dir.write("xx/shared-overlays.txt", "elsewhere\n");
  const Merged missing = merge(dir);
  ASSERT_FALSE(missing.ok);
  EXPECT_EQ(missing.errors[0].format(),
            dir.file("xx/shared-overlays.txt") +
                ":1: error: shared overlay: \"elsewhere\" is no directory "
                "beside xx");
}

// Carrying a group is enough to get its English texts: xx has no 860.msg here. The single message
// also shows that groups 159 and 212 stay out.
TEST(Merge, WhollyEnglishGroupNeedsNoFile) {
  TempDir dir;
  write_english(dir);
  dir.write("xx/carried-groups.txt", "860\n");
  const Merged m = merge(dir);
  ASSERT_TRUE(m.ok);
  ASSERT_EQ(m.messages.size(), 1u);
  EXPECT_EQ(m.messages[0].text, "Panel %i");
}

struct Refusal {
  const char *name;
  std::string carried;
  // Name of the overlay file within xx; empty when the case needs none, and then overlay is not
  // used.
  std::string overlay_file;
  std::string overlay;
  std::string diagnostic; // DIR stands for the scratch directory
};

// Shown in test listings by its name rather than as bytes.
void PrintTo(const Refusal &r, std::ostream *os) { *os << r.name; }

class MergeRefusals : public ::testing::TestWithParam<Refusal> {};

// Compares the first diagnostic in full, path and line number included. The scratch directory is
// new for each case, so an xx.msg found at the end could only have been written by the refused
// merge.
TEST_P(MergeRefusals, ReportAndWriteNothing) {
  const Refusal &r = GetParam();
  TempDir dir;
  write_english(dir);
  dir.write("xx/carried-groups.txt", r.carried);
  if (!r.overlay_file.empty())
    dir.write("xx/" + r.overlay_file, r.overlay);
  const Merged m = merge(dir);
  EXPECT_FALSE(m.ok);
  ASSERT_FALSE(m.errors.empty());
  std::string expected = r.diagnostic;
  // Repeats until no DIR is left, since a diagnostic can name two paths, as in GroupNotCarried and
  // KeyTwice.
  for (std::size_t at; (at = expected.find("DIR")) != std::string::npos;)
    expected.replace(at, 3, dir.path().string());
  EXPECT_EQ(m.errors[0].format(), expected);
  EXPECT_FALSE(std::filesystem::exists(dir.file("xx.msg")));
}

// AbsentKeyEnglishLacks is the counterpart of 159/739 in the first test: an overlay may add a key
// that English lacks, but may not drop one. KeyTwice shows that "absent" counts as giving the key.
// In GroupOutsideItsFile the group is a carried one, so the file name alone makes it wrong.
// Several lists of carried groups end without a newline, which is accepted.
INSTANTIATE_TEST_SUITE_P(
    Overlays, MergeRefusals,
    ::testing::Values(
        Refusal{"GroupNotCarried", "159\n", "212.msg", "group 212\n126 ||\n",
                "DIR/xx/212.msg:1: error: group not carried: group 212 is not "
                "listed in DIR/xx/carried-groups.txt"},
        Refusal{"CarriedGroupEnglishLacks", "159\n300\n", "", "",
                "DIR/xx/carried-groups.txt:2: error: carried group not in "
                "English: group 300 is carried, but the English catalog has "
                "no message in it"},
        Refusal{"AbsentKeyEnglishLacks", "159", "159.msg",
                "group 159\n1 absent\n",
                "DIR/xx/159.msg:2: error: absent key not in English: message "
                "159/1 is marked absent, but the English catalog does not "
                "hold it"},
        Refusal{"KeyTwice", "159", "159.msg",
                "group 159\n572 |a|\n572 absent\n",
                "DIR/xx/159.msg:3: error: duplicate key: message 159/572 is "
                "already given at DIR/xx/159.msg:2"},
        Refusal{"CarriedTwice", "159 212 159", "", "",
                "DIR/xx/carried-groups.txt:1: error: duplicate group: group "
                "159 is listed twice"},
        Refusal{"CarriedWord", "159 all", "", "",
                "DIR/xx/carried-groups.txt:1: error: malformed line: \"all\" "
                "is not a group number"},
        Refusal{"GroupOutsideItsFile", "159", "212.msg", "group 159\n572 |a|\n",
                "DIR/xx/212.msg:1: error: group outside its file: this line "
                "opens group 159, but 212.msg holds group 212 only"},
        Refusal{"BadOverlayLine", "159", "159.msg", "group 159\n572 Test\n",
                "DIR/xx/159.msg:2: error: malformed line: expected "
                "\"|text|\" or \"absent\" after the message number"}),
    [](const auto &param_info) { return std::string(param_info.param.name); });

} // namespace
