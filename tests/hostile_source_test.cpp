// The compiler under hostile sources: what the format allows comes out of a
// built module byte for byte, however long or odd; invalid UTF-8 is refused
// wherever in a line it stands, and a refused source leaves no output.
#include "hostile_catalog.h"
#include "pipeline.h"
#include "qzhost.h"
#include "source_reader.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace {

// The module comes from a path that the build passes in. The table of services is handed over
// before the instance is created, and the instance is destroyed before both go out of scope.
TEST(HostileModule, AnswersEveryTextByteForByte) {
  std::string error;
  auto module = qzhost::Module::open(QZMSG_HOSTILE_MODULE, error);
  ASSERT_NE(module, nullptr) << error;
  qzhost::Services services;
  module->extent(services);
  qzinstance *instance = module->create(nullptr, nullptr);
  ASSERT_NE(instance, nullptr);
  for (const auto &t : qztest::hostile_texts()) {
    SCOPED_TRACE("message " + std::to_string(t.number));
    const char *text = nullptr;
    ASSERT_EQ(
        instance->lookup(instance,
                         qzmsg_identifier(qztest::hostile_group,
                                          static_cast<uint32_t>(t.number)),
                         &text),
        qzrc_ok);
    ASSERT_NE(text, nullptr);
    // The lengths are compared first, so a text cut short stops the test here. The bytes are then
    // compared inside EXPECT_TRUE because EXPECT_EQ would print both texts on a mismatch, and the
    // first is a megabyte long.
    ASSERT_EQ(std::strlen(text), t.text.size());
    EXPECT_TRUE(t.text == text);
  }
  EXPECT_EQ(qztest::hostile_texts()[0].text.size(), 1u << 20);
  EXPECT_EQ(instance->destroy(instance), qzrc_ok);
}

// Where in a source an invalid byte sequence can stand: "@" marks it.
struct Position {
  const char *name;
  // Must hold an "@", since the test replaces the first one and std::string::replace throws if
  // find returned npos.
  const char *source;
};

void PrintTo(const Position &p, std::ostream *os) { *os << p.name; }

// Some of these lines are malformed even apart from their encoding, such as "1@2" in InNumber. The
// test still expects a single error, the one about UTF-8.
constexpr Position positions[] = {
    {"CommentLine", "# note @\ngroup 5\n1 |a|\n"},
    {"GroupLine", "group 5@\n"},
    {"GroupComment", "group 5  # @\n"},
    {"LineStart", "group 5\n@1 |a|\n"},
    {"BlankLine", "group 5\n  @\n1 |a|\n"},
    {"InNumber", "group 5\n1@2 |a|\n"},
    {"BeforeText", "group 5\n12 @|a|\n"},
    {"TextStart", "group 5\n12 |@a|\n"},
    {"TextMiddle", "group 5\n12 |a@b|\n"},
    {"TextEnd", "group 5\n12 |ab@|\n"},
    {"AfterText", "group 5\n12 |ab|@\n"},
    {"AfterAbsent", "group 5\n12 absent@\n"},
    {"EndOfFileWithoutNewline", "group 5\n12 |ab|\n@"},
    {"LastTextWithoutNewline", "group 5\n12 |ab@|"},
};

struct BadSequence {
  const char *name;
  const char *bytes;
};

void PrintTo(const BadSequence &b, std::ostream *os) { *os << b.name; }

// In each source the "@" is followed by an ASCII byte or by the end, so a truncated sequence is
// never completed by what comes next. The overlong forms spell ASCII characters in too many bytes:
// C1 BF would be 0x7F and E0 80 AF would be "/". ED B0 80 would be U+DC00, and F4 90 80 80 would
// be U+110000, one past the last code point.
constexpr BadSequence sequences[] = {
    {"LoneContinuation", "\x80"},
    {"TruncatedTwoBytes", "\xC3"},
    {"TruncatedThreeBytes", "\xE2\x82"},
    {"TruncatedFourBytes", "\xF0\x9F\x98"},
    {"OverlongTwoBytes", "\xC1\xBF"},
    {"OverlongThreeBytes", "\xE0\x80\xAF"},
    {"OverlongFourBytes", "\xF0\x80\x80\xAF"},
    {"Surrogate", "\xED\xB0\x80"},
    {"AboveUnicode", "\xF4\x90\x80\x80"},
    {"FiveByteLead", "\xF8\x88\x80\x80\x80"},
    {"ByteFF", "\xFF"},
};

class InvalidUtf8
    : public ::testing::TestWithParam<std::tuple<Position, BadSequence>> {};

TEST_P(InvalidUtf8, RefusedAtItsLineAndColumnWithNoOutput) {
  const auto &[position, sequence] = GetParam();
  std::string source = position.source;
  const std::size_t at = source.find('@');
  source.replace(at, 1, sequence.bytes);
  const std::size_t line_start = source.rfind('\n', at);
  const std::size_t column =
      at - (line_start == std::string::npos ? 0 : line_start + 1) + 1;
  const auto line = 1 + std::count(source.begin(), source.begin() + at, '\n');
  char byte[8];
  // Without the cast a signed char such as 0x80 would be sign-extended and print as FFFFFF80, cut
  // off by the small buffer.
  std::snprintf(byte, sizeof byte, "0x%02X",
                static_cast<unsigned char>(sequence.bytes[0]));
  const std::string expected = "t.msg:" + std::to_string(line) +
                               ": error: invalid UTF-8: byte " + byte +
                               " in column " + std::to_string(column) +
                               " does not start a valid UTF-8 sequence";

  qzcat::SourceFile file;
  qzcat::Diagnostics errors;
  EXPECT_FALSE(qzcat::read_source("t.msg", source, file, errors));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].format(), expected);

  // The compile step refuses the file with the same diagnostic and
  // removes the output of an earlier run.
  qztest::TempDir dir;
  const std::string input = dir.write("t.msg", source);
  dir.write("out.cpp", "stale tables");
  errors.clear();
  EXPECT_FALSE(
      qzc::compile_sources({input}, "k9w3xx", dir.file("out.cpp"), errors));
  ASSERT_EQ(errors.size(), 1u);
  // substr(5) drops the leading "t.msg", because this step names the file by its full path.
  EXPECT_EQ(errors[0].format(), input + expected.substr(5));
  // Counts whatever is not the input, so a leftover under another name fails the test as well as a
  // stale out.cpp.
  std::size_t files = 0;
  for (const auto &entry : std::filesystem::directory_iterator(dir.path()))
    files += entry.path().filename() != "t.msg";
  EXPECT_EQ(files, 0u) << "output left behind";
}

INSTANTIATE_TEST_SUITE_P(Everywhere, InvalidUtf8,
                         ::testing::Combine(::testing::ValuesIn(positions),
                                            ::testing::ValuesIn(sequences)),
                         [](const auto &param_info) {
                           return std::string(
                                      std::get<0>(param_info.param).name) +
                                  "_" + std::get<1>(param_info.param).name;
                         });

} // namespace
