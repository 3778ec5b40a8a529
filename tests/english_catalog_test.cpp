// The English module answers as the numbering of its groups says: family
// plans, interval blocks, command tables, records of forms, single-message
// groups, empty texts and placeholders, looked up as a host looks them up.
#include "module_fixture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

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
    return t != nullptr ? t : "<not found>";
  }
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

TEST_F(EnglishCatalog, GroupsInUseRunFrom139To860) {
  for (uint32_t number = 0; number <= 8191; ++number)
    ASSERT_EQ(text(138, number), nullptr) << "138/" << number;
  EXPECT_NE(text(139, 1), nullptr);
  EXPECT_NE(text(860, 1), nullptr);
  // No group holds message number 0.
  for (uint32_t group = 139; group <= 860; ++group)
    ASSERT_EQ(text(group, 0), nullptr) << group << "/0";
}

TEST_F(EnglishCatalog, SingleMessageGroups) {
  const struct {
    uint32_t group, number;
  } singles[] = {{196, 5},   {234, 15}, {260, 11}, {278, 20},
                 {702, 221}, {705, 1},  {736, 1}};
  for (const auto &s : singles) {
    int found = 0;
    for (uint32_t number = 0; number <= 8191; ++number)
      found += text(s.group, number) != nullptr;
    EXPECT_EQ(found, 1) << s.group;
    EXPECT_NE(text(s.group, s.number), nullptr) << s.group;
  }
}

TEST_F(EnglishCatalog, HighNumbersAndTheirIdentifierBits) {
  // 727/8174 is the highest number in use: 3 in bits 22-23.
  EXPECT_EQ(qzmsg_identifier(727, 8174) >> 22, 3u);
  EXPECT_NE(text(727, 8174), nullptr);
  for (uint32_t number = 8175; number <= 8191; ++number)
    EXPECT_EQ(text(727, number), nullptr);
  // Group 853 holds only 5000 to 5050, all with 2 in bits 22-23.
  EXPECT_EQ(text(853, 1), nullptr);
  for (uint32_t number = 0; number <= 8191; ++number) {
    if (text(853, number) != nullptr) {
      EXPECT_GE(number, 5000u);
      EXPECT_LE(number, 5050u);
      EXPECT_EQ(qzmsg_identifier(853, number) >> 22, 2u);
    }
  }
}

TEST_F(EnglishCatalog, ForecastingFamilyPlan) {
  const std::string note = str(704, 33);
  for (uint32_t g : {719u, 743u, 777u})
    EXPECT_EQ(str(g, 33), note) << g;
  for (uint32_t g : {704u, 743u, 762u})
    EXPECT_EQ(str(g, 1099), "Unknown Method") << g;
  for (uint32_t g : {704u, 719u, 743u, 762u, 777u})
    EXPECT_EQ(str(g, 1350), "Unknown Accumulation") << g;
  EXPECT_EQ(str(719, 5000), str(719, 5050));
  EXPECT_NE(str(704, 5000), str(704, 5050));
  EXPECT_EQ(str(762, 1231), "Sum of Square Error");
  EXPECT_EQ(str(762, 5231), "Sum of Square Error");
}

TEST_F(EnglishCatalog, IntervalNameBlocks) {
  EXPECT_EQ(str(779, 1200), "Month");
  EXPECT_EQ(str(779, 1201), "January");
  EXPECT_EQ(str(779, 1212), "December");
  EXPECT_EQ(text(779, 1213), nullptr);
  EXPECT_EQ(str(779, 5353), "Week_53");
  EXPECT_EQ(text(779, 5354), nullptr);
}

TEST_F(EnglishCatalog, SolverBlocksOfGroup446) {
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
    ASSERT_GT(entry.size(), 10u) << number;
    EXPECT_EQ(entry.back(), ',') << number;
  }
  EXPECT_EQ(str(256, 54), "######0");
  EXPECT_EQ(text(256, 55), nullptr);
}

TEST_F(EnglishCatalog, RecordsOfFormsOfGroup732) {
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
  for (uint32_t number = 7778; number <= 8191; ++number)
    EXPECT_EQ(text(352, number), nullptr);
  // A placeholder is found like any text.
  EXPECT_EQ(str(839, 157), "--- Not Used ---");
}

} // namespace
