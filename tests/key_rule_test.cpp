// The key rule written out by hand, against the header that hosts and the
// runtime use, the catalog library's key functions, the compiler's ordering
// and the parsing of the names people type.
#include "catalog_builder.h"
#include "key.h"
#include "qzmsg.h"

#include <gtest/gtest.h>

namespace {

struct KeyCase {
  uint32_t identifier;
  uint32_t group;
  uint32_t number;
  uint32_t key;
};

TEST(KeyRule, IdentifierLayout) {
  const KeyCase cases[] = {
      {0x00475835, 235, 2101, 0x1D6835}, // 2048 from bit 22, 53 from bits 0-10
      {0xFF475835, 235, 2101, 0x1D6835}, // bits 24-31 ignored
      {0x00075812, 235, 18, 0x1D6012},
      {0x00056012, 172, 18, 0x158012},
      {0x0005a04d, 180, 77, 0x16804D},
      {0x00d6bfee, 727, 8174, 0x5AFFEE}, // highest number: 3 in bits 22-23
      {0x00000000, 0, 0, 0},
      {0x003FFFFF, 2047, 2047, 0xFFE7FF},
      {0x00FFFFFF, 2047, 8191, 0xFFFFFF},
  };
  for (const KeyCase &c : cases) {
    SCOPED_TRACE(c.identifier);
    EXPECT_EQ(qzmsg_identifier_group(c.identifier), c.group);
    EXPECT_EQ(qzmsg_identifier_number(c.identifier), c.number);
    EXPECT_EQ(qzmsg_identifier_key(c.identifier), c.key);
    EXPECT_EQ(c.key, (c.group << 13) | c.number);
    EXPECT_EQ(qzmsg_identifier(c.group, c.number), c.identifier & 0xFFFFFFu);
    const int group = static_cast<int>(c.group);
    const int number = static_cast<int>(c.number);
    const std::int32_t key = qzcat::catalog_key(group, number);
    EXPECT_EQ(static_cast<uint32_t>(key), c.key);
    EXPECT_EQ(qzcat::key_group(key), group);
    EXPECT_EQ(qzcat::key_number(key), number);
    EXPECT_EQ(qzcat::identifier_group(c.identifier), group);
    EXPECT_EQ(qzcat::identifier_number(c.identifier), number);
    EXPECT_EQ(qzcat::format_key(key),
              std::to_string(c.group) + "/" + std::to_string(c.number));
  }
}

TEST(KeyRule, HighNumbersSortAfterLowOnesOfTheirGroup) {
  // In the identifier the bit that makes 2101 stands above the group bits;
  // in the key it stands below them.
  std::vector<qzcat::SourceMessage> messages(3);
  messages[0] = {235, 2101, "high", false, "t.msg", 1};
  messages[1] = {236, 1, "next group", false, "t.msg", 2};
  messages[2] = {235, 18, "low", false, "t.msg", 3};
  qzc::CompiledCatalog catalog;
  qzcat::Diagnostics errors;
  ASSERT_TRUE(qzc::build_catalog(messages, "t", catalog, errors));
  ASSERT_EQ(catalog.entries.size(), 3u);
  EXPECT_EQ(catalog.entries[0].key, 0x1D6012);
  EXPECT_EQ(catalog.entries[1].key, 0x1D6835);
  EXPECT_EQ(catalog.entries[2].key, 236 << 13 | 1);
}

TEST(KeyRule, MessageNamesPeopleType) {
  EXPECT_EQ(qzcat::parse_message_name("235/2101"), 0x00475835u);
  EXPECT_EQ(qzcat::parse_message_name("0xFF475835"), 0xFF475835u);
  EXPECT_EQ(qzcat::parse_message_name("4675637"), 0x00475835u);
  EXPECT_EQ(qzcat::parse_message_name("172/18"), 0x00056012u);
  for (const char *bad :
       {"", "235/", "/5", "2048/1", "1/8192", "0x", "12x", "0x100000000", "-1"})
    EXPECT_FALSE(qzcat::parse_message_name(bad).has_value()) << bad;
  int group = 0, number = 0;
  EXPECT_TRUE(qzcat::parse_group_number("0/8191", group, number));
  EXPECT_EQ(group * 10000 + number, 8191);
  for (const char *bad : {"159", "159/", "/1", "159/+1", "159/-1", "2048/0",
                          "0/8192", "12345/1", "159/5x", "159 /1"})
    EXPECT_FALSE(qzcat::parse_group_number(bad, group, number)) << bad;
}

} // namespace
