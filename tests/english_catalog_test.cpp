// The English module answers as the numbering of its groups says: every
// register row's messages and range, family plans, interval blocks, command
// tables, records of forms, empty texts and placeholders, looked up as a
// host looks them up.
#include "data_file.h"
#include "key.h"
#include "module_fixture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {

// One loaded module serves all tests of the suite, as they only look texts up. Tests go through
// text() where found or not found matters, and through str() where the words do.
class EnglishCatalog : public ::testing::Test {
protected:
  static void SetUpTestSuite() { module_ = new qztest::LoadedModule("en"); }
  static void TearDownTestSuite() {
    delete module_;
    module_ = nullptr;
  }
  // The text of group/number, or null if the module has none.
  static const char *text(uint32_t group, uint32_t number) {
    return module_->lookup(qzmsg_identifier(group, number));
  }
  static std::string str(uint32_t group, uint32_t number) {
    const char *t = text(group, number);
    // A std::string must not be built from null; the marker also makes a missing message readable
    // in a failure report.
    return t != nullptr ? t : "<not found>";
  }
  // True for an upper-case letter followed only by upper-case letters and digits. Null and the
  // empty string are no keywords. The casts matter because bytes of UTF-8 text can be negative as
  // char, which the cctype functions do not accept.
  static bool is_keyword(const char *t) {
    if (t == nullptr || !std::isupper(static_cast<unsigned char>(*t)))
      return false;
    for (; *t != '\0'; ++t)
      if (!std::isupper(static_cast<unsigned char>(*t)) &&
          !std::isdigit(static_cast<unsigned char>(*t)))
        return false;
    return true;
  }
  static qztest::LoadedModule *module_;
};

qztest::LoadedModule *EnglishCatalog::module_ = nullptr;

// One register row: the group's messages, number range, empty texts and
// the numbers that must hold one.
struct RegisterRow {
  int messages = 0, lowest = 0, highest = 0, empty_texts = 0;
  std::set<int> empty_at;
};

// "77,259,381-387,999" -> the numbers.
std::set<int> number_list(const std::string &cell) {
  std::set<int> out;
  std::stringstream in(cell);
  // An empty cell yields no item at all, hence an empty set.
  for (std::string item; std::getline(in, item, ',');) {
    const std::size_t dash = item.find('-');
    // Without a dash, find gives npos and substr returns the whole item, so "77" becomes the range
    // 77 to 77.
    const int first = std::stoi(item.substr(0, dash));
    const int last =
        dash == std::string::npos ? first : std::stoi(item.substr(dash + 1));
    for (int n = first; n <= last; ++n)
      out.insert(n);
  }
  return out;
}

// Cells are found by the column names in the heading, so the order of columns is free. A missing
// or empty number column makes std::stoi throw, which fails the test.
std::map<int, RegisterRow> read_register() {
  std::ifstream in(std::string(QZMSG_CATALOG_DIR) + "/register.tsv");
  std::stringstream content;
  content << in.rdbuf();
  std::map<int, RegisterRow> rows;
  std::vector<std::string> heading;
  for (const auto &[line_no, line] : qzcat::data_lines(content.str())) {
    const std::vector<std::string> f = qzcat::tab_fields(line);
    // The first data line is the heading, not a row.
    if (heading.empty()) {
      heading = f;
      continue;
    }
    std::map<std::string, std::string> cell;
    for (std::size_t i = 0; i < f.size() && i < heading.size(); ++i)
      cell[heading[i]] = f[i];
    RegisterRow &r = rows[std::stoi(cell["group"])];
    r.messages = std::stoi(cell["messages"]);
    r.lowest = std::stoi(cell["lowest"]);
    r.highest = std::stoi(cell["highest"]);
    r.empty_texts = std::stoi(cell["empty_texts"]);
    r.empty_at = number_list(cell["empty_at"]);
  }
  return rows;
}

// Every group of the register answers with its messages, within its
// range, and no other group answers at all.
TEST_F(EnglishCatalog, EveryGroupAnswersAsItsRegisterRow) {
  const std::map<int, RegisterRow> rows = read_register();
  ASSERT_EQ(rows.size(), 185u);
  // Tries the whole key space rather than the registered keys, so that a message in an
  // unregistered group or outside its range shows up.
  for (int group = 0; group <= qzcat::max_group; ++group) {
    int found = 0, lowest = -1, highest = -1;
    for (int number = 0; number <= qzcat::max_number; ++number) {
      if (text(static_cast<uint32_t>(group), static_cast<uint32_t>(number)) ==
          nullptr)
        continue;
      ++found;
      // Numbers rise, so the first hit fixes the lowest and the last hit leaves the highest.
      lowest = lowest < 0 ? number : lowest;
      highest = number;
    }
    const auto row = rows.find(group);
    if (row == rows.end()) {
      EXPECT_EQ(found, 0) << "group " << group << " is in no register row";
      continue;
    }
    const RegisterRow &r = row->second;
    // An empty text counts as a message in the register but answers null here, hence the
    // subtraction.
    EXPECT_EQ(found, r.messages - r.empty_texts) << group;
    // If the lowest number itself holds an empty text, lookups cannot see it and the first hit
    // lies higher, so there is nothing to compare. The same goes for the highest below.
    if (!r.empty_at.count(r.lowest)) {
      EXPECT_EQ(lowest, r.lowest) << group;
    }
    if (!r.empty_at.count(r.highest)) {
      EXPECT_EQ(highest, r.highest) << group;
    }
    for (int number : r.empty_at)
      EXPECT_EQ(
          text(static_cast<uint32_t>(group), static_cast<uint32_t>(number)),
          nullptr)
          << group << "/" << number << " is an empty text";
  }
}

// 8174 is 3 * 2048 + 2030: the low 11 bits of the number stay at the bottom, and the 3 goes above
// the group. With the top byte zero, a shift by 22 leaves just that 3.
TEST_F(EnglishCatalog, HighNumbersAndTheirIdentifierBits) {
  // 727/8174 is the highest number in use: 3 in bits 22-23.
  EXPECT_EQ(qzmsg_identifier(727, 8174) >> 22, 3u);
  EXPECT_NE(text(727, 8174), nullptr);
}

TEST_F(EnglishCatalog, ForecastingFamilyPlan) {
  // Group 704 serves as the reference, so the note's wording is not fixed here, only that the
  // groups share it.
  const std::string note = str(704, 33);
  for (uint32_t g : {719u, 743u, 777u})
    EXPECT_EQ(str(g, 33), note) << g;
  for (uint32_t g : {704u, 743u, 762u})
    EXPECT_EQ(str(g, 1099), "Unknown Method") << g;
  for (uint32_t g : {704u, 719u, 743u, 762u, 777u})
    EXPECT_EQ(str(g, 1350), "Unknown Accumulation") << g;
  // The same two numbers share a text in group 719 but differ in group 704.
  EXPECT_EQ(str(719, 5000), str(719, 5050));
  EXPECT_NE(str(704, 5000), str(704, 5050));
  EXPECT_EQ(str(762, 1231), "Sum of Square Error");
  EXPECT_EQ(str(762, 5231), "Sum of Square Error");
}

TEST_F(EnglishCatalog, IntervalNameBlocks) {
  // 1200 names the interval itself and 1200 + n its nth month, so the block must stop after 1212.
  // Weeks follow the same pattern from 5300.
  EXPECT_EQ(str(779, 1200), "Month");
  EXPECT_EQ(str(779, 1201), "January");
  EXPECT_EQ(str(779, 1212), "December");
  EXPECT_EQ(text(779, 1213), nullptr);
  EXPECT_EQ(str(779, 5353), "Week_53");
  EXPECT_EQ(text(779, 5354), nullptr);
}

TEST_F(EnglishCatalog, SolverBlocksOfGroup446) {
  // ASSERT stops at the first stray text instead of reporting up to 980 of them.
  for (uint32_t number = 20; number <= 999; ++number)
    ASSERT_EQ(text(446, number), nullptr) << number;
  for (uint32_t number : {1000u, 1001u, 1002u, 2000u})
    EXPECT_NE(text(446, number), nullptr) << number;
  for (uint32_t number = 1003; number < 2000; ++number)
    ASSERT_EQ(text(446, number), nullptr) << number;
}

TEST_F(EnglishCatalog, CommandTableEndsWithItsTerminator) {
  for (uint32_t number = 1; number <= 53; ++number) {
    const std::string entry = str(256, number);
    // Also guards back(), which needs a non-empty string. A missing entry passes this check, as
    // "<not found>" has 11 characters, but then fails on the comma.
    ASSERT_GT(entry.size(), 10u) << number;
    EXPECT_EQ(entry.back(), ',') << number;
  }
  EXPECT_EQ(str(256, 54), "######0");
  EXPECT_EQ(text(256, 55), nullptr);
}

TEST_F(EnglishCatalog, RecordsOfFormsOfGroup732) {
  // 306 and 2858 are the first and last keywords of the group; what lies between them is not
  // checked. In the loops a missing number passes, because null is no keyword.
  EXPECT_TRUE(is_keyword(text(732, 306))) << str(732, 306);
  EXPECT_TRUE(is_keyword(text(732, 2858))) << str(732, 2858);
  for (uint32_t number = 1; number < 306; ++number)
    EXPECT_FALSE(is_keyword(text(732, number))) << number;
  for (uint32_t number = 2859; number <= 8191; ++number)
    EXPECT_FALSE(is_keyword(text(732, number))) << number;
}

TEST_F(EnglishCatalog, EmptyTextsAndPlaceholders) {
  // Empty texts answer not found like missing keys.
  EXPECT_EQ(text(352, 7777), nullptr);
  EXPECT_EQ(text(180, 999), nullptr);
  // 8191 is the largest number that the 13 number bits of an identifier can hold, so nothing
  // follows 7777 in this group.
  for (uint32_t number = 7778; number <= 8191; ++number)
    EXPECT_EQ(text(352, number), nullptr);
  // A placeholder is found like any text.
  EXPECT_EQ(str(839, 157), "--- Not Used ---");
}

} // namespace
