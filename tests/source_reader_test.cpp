// What the source reader takes from a line, and the lines it refuses.
#include "source_reader.h"

#include <gtest/gtest.h>

namespace {

using qzcat::SourceFile;

// Reads content that must be accepted. A failure is recorded without stopping the test, with each
// diagnostic added to the output, and the file is returned in either case, so callers check sizes
// before indexing.
SourceFile read_ok(std::string_view content) {
  SourceFile file;
  qzcat::Diagnostics errors;
  EXPECT_TRUE(qzcat::read_source("t.msg", content, file, errors));
  for (const auto &e : errors)
    ADD_FAILURE() << e.format();
  return file;
}

TEST(SourceReader, TextsComeOutByteForByte) {
  const SourceFile f = read_ok("# comment\n"
                               "\n"
                               "group 140  # interactive business graphs\n"
                               "59 |Select graph layout|\n"
                               "   60 |\\nZoom in|\n"
                               "61 |  two spaces each side  |\n"
                               "62 ||\n"
                               "63 |a|b|c|\n"
                               "64 |\"%*s\" 100% \\ done|\n"
                               "65 |Ecart écart “x”|\n"
                               "66 absent\n"
                               "67 |no final newline|");
  ASSERT_EQ(f.groups.size(), 1u);
  EXPECT_EQ(f.groups[0].group, 140);
  EXPECT_EQ(f.groups[0].line, 3);
  // Nine messages for the numbers 59 to 67: the empty text and the absent one each count as an
  // entry.
  ASSERT_EQ(f.messages.size(), 9u);
  EXPECT_EQ(f.messages[0].text, "Select graph layout");
  EXPECT_EQ(f.messages[0].line, 4);
  EXPECT_EQ(f.messages[1].number, 60);
  // The directive is still unexpanded after reading.
  EXPECT_EQ(f.messages[1].text, "\\nZoom in");
  EXPECT_EQ(f.messages[2].text, "  two spaces each side  ");
  // An empty text is a real message and differs from number 66, which carries the absent flag.
  EXPECT_EQ(f.messages[3].text, "");
  // The text runs from the first bar to the last one on the line, so bars inside it need no
  // escape.
  EXPECT_EQ(f.messages[4].text, "a|b|c");
  EXPECT_EQ(f.messages[5].text, "\"%*s\" 100% \\ done");
  EXPECT_EQ(f.messages[6].text, "Ecart écart “x”");
  EXPECT_TRUE(f.messages[7].absent);
  // The last line counts even without a newline at its end.
  EXPECT_EQ(f.messages[8].text, "no final newline");
}

// An identifier carries its own group, so the first line is valid before any group line. Under a
// group line, the two must agree.
TEST(SourceReader, IdentifiersGiveGroupAndNumber) {
  const SourceFile f = read_ok("0x00475835 |x|\ngroup 235\n0xFF475835 |y|\n");
  ASSERT_EQ(f.messages.size(), 2u);
  EXPECT_EQ(f.messages[0].group, 235);
  EXPECT_EQ(f.messages[0].number, 2101);
  // The key is the group times 8192 plus the number: 235 * 8192 + 2101 = 1927221 = 0x1D6835. The
  // top byte 0xFF of the identifier leaves no trace in it.
  EXPECT_EQ(f.messages[1].key(), 0x1D6835);
}

// The lines on which readers of the format once disagreed, read as the
// catalog format states them.
TEST(SourceReader, TheFormatAsDocumented) {
  // After a group number only a comment may follow, and it needs its "#". Leading spaces are
  // allowed on both kinds of line. An identifier that names group 235 is taken under group 235 and
  // refused under 236.
  struct Case {
    const char *content;
    int group, number; // -1: the line is refused
  } cases[] = {
      {"group 159 # Frequency tables\n1 |a|\n", 159, 1},
      {"group 159 Frequency tables\n1 |a|\n", -1, -1},
      {"  group 159\n    1 |a|\n", 159, 1},
      {"group 235\n0x00475835 |High|\n", 235, 2101},
      {"group 236\n0x00475835 |High|\n", -1, -1},
  };
  for (const Case &c : cases) {
    SourceFile file;
    qzcat::Diagnostics errors;
    const bool ok = qzcat::read_source("t.msg", c.content, file, errors);
    // A negative group marks a line to be refused, so one comparison covers both outcomes.
    EXPECT_EQ(ok, c.group >= 0) << c.content;
    if (!ok || file.messages.size() != 1)
      continue;
    EXPECT_EQ(file.messages[0].group, c.group) << c.content;
    EXPECT_EQ(file.messages[0].number, c.number) << c.content;
  }
}

// A source the reader must refuse, with the exact diagnostic expected for it.
struct Refusal {
  const char *name;
  // A std::string and not a C string, because one case holds a NUL byte that would otherwise end
  // the content early.
  std::string content;
  std::string diagnostic; // the first diagnostic, formatted
};

// Shown in test listings by its name rather than as bytes.
void PrintTo(const Refusal &r, std::ostream *os) { *os << r.name; }

class SourceRefusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(SourceRefusals, NameFileLineAndRule) {
  const Refusal &r = GetParam();
  SourceFile file;
  qzcat::Diagnostics errors;
  EXPECT_FALSE(qzcat::read_source("t.msg", r.content, file, errors));
  // Fatal when empty, because the next line reads the first element.
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors[0].format(), r.diagnostic);
}

using namespace std::string_literals;

// Columns count bytes from 1 over the whole line: in "1 |caf" the text starts in column 4, so the
// byte after it is in column 7. A broken sequence is reported at its first byte. C0 AF is a
// two-byte form of a one-byte character, ED A0 80 would be the surrogate U+D800, and F4 90 80 80
// would be U+110000, just past the end of Unicode. Groups end at 2047 and numbers at 8191, but a
// number as long as 123456789012 is called malformed rather than out of range.
INSTANTIATE_TEST_SUITE_P(
    Lines, SourceRefusals,
    ::testing::Values(
        Refusal{"ByteOrderMark", "\xEF\xBB\xBFgroup 1\n",
                "t.msg:1: error: byte-order mark: the file begins with a "
                "UTF-8 byte-order mark"},
        Refusal{"CrLf", "group 1\r\n1 |a|\r\n",
                "t.msg:1: error: line end: line ends with CR LF; catalog "
                "sources use LF line ends"},
        Refusal{"Nul", "group 1\n1 |a\0b|\n"s,
                "t.msg:2: error: NUL byte: NUL byte in column 5"},
        Refusal{"Tab", "group 1\n1 |a\tb|\n",
                "t.msg:2: error: control character: control character 0x09 "
                "in column 5; line breaks and tabs are written as "
                "directives"},
        Refusal{"Delete", "group 1\n1 |a\x7F|\n",
                "t.msg:2: error: control character: control character 0x7F "
                "in column 5; line breaks and tabs are written as "
                "directives"},
        Refusal{"InvalidUtf8", "group 1\n1 |caf\xC3|\n",
                "t.msg:2: error: invalid UTF-8: byte 0xC3 in column 7 does "
                "not start a valid UTF-8 sequence"},
        Refusal{"Overlong", "group 1\n1 |\xC0\xAF|\n",
                "t.msg:2: error: invalid UTF-8: byte 0xC0 in column 4 does "
                "not start a valid UTF-8 sequence"},
        Refusal{"Surrogate", "group 1\n1 |\xED\xA0\x80|\n",
                "t.msg:2: error: invalid UTF-8: byte 0xED in column 4 does "
                "not start a valid UTF-8 sequence"},
        Refusal{"LoneContinuation", "group 1\n1 |\x80|\n",
                "t.msg:2: error: invalid UTF-8: byte 0x80 in column 4 does "
                "not start a valid UTF-8 sequence"},
        Refusal{"AboveUnicode", "group 1\n1 |\xF4\x90\x80\x80|\n",
                "t.msg:2: error: invalid UTF-8: byte 0xF4 in column 4 does "
                "not start a valid UTF-8 sequence"},
        Refusal{"GroupOutOfRange", "group 2048\n",
                "t.msg:1: error: group out of range: group 2048 is above "
                "2047"},
        Refusal{"NumberOutOfRange", "group 1\n8192 |a|\n",
                "t.msg:2: error: number out of range: message number 8192 is "
                "above 8191"},
        Refusal{"HugeNumber", "group 1\n123456789012 |a|\n",
                "t.msg:2: error: malformed line: expected a message number, "
                "\"group\" or a comment"},
        Refusal{"NoGroup", "5 |a|\n",
                "t.msg:1: error: message outside a group: a message number "
                "stands before any \"group\" line"},
        Refusal{"Unterminated", "group 1\n5 |abc\n",
                "t.msg:2: error: unterminated text: the text must end with "
                "\"|\" as the last character of the line"},
        Refusal{"SpaceAfterBar", "group 1\n5 |abc| \n",
                "t.msg:2: error: unterminated text: the text must end with "
                "\"|\" as the last character of the line"},
        Refusal{"LoneBar", "group 1\n5 |\n",
                "t.msg:2: error: unterminated text: the text must end with "
                "\"|\" as the last character of the line"},
        Refusal{"NoText", "group 1\n5\n",
                "t.msg:2: error: malformed line: expected a space after the "
                "message number"},
        Refusal{"Word", "group 1\n5 text\n",
                "t.msg:2: error: malformed line: expected \"|text|\" or "
                "\"absent\" after the message number"},
        Refusal{"NotANumber", "group 1\nfive |a|\n",
                "t.msg:2: error: malformed line: expected a message number, "
                "\"group\" or a comment"},
        Refusal{"GroupWithoutNumber", "group\n",
                "t.msg:1: error: malformed line: expected \"group\", a space "
                "and a decimal group number"},
        Refusal{"IdentifierElsewhere", "group 1\n0x00475835 |a|\n",
                "t.msg:2: error: identifier outside its group: identifier "
                "names group 235, but the line stands under group 1"}),
    [](const auto &param_info) { return std::string(param_info.param.name); });

} // namespace
