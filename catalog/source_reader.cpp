/*
 * Parses catalog source text into a SourceFile of group lines and messages, and reports what it
 * refuses. read_source first rejects content that is unusable as a whole, then feeds LineReader
 * one line at a time. Each line passes the byte checks before it is taken as blank, comment, group
 * line or message, and the current group carries over from a group line to the messages below it.
 * A bad line is reported and skipped while reading goes on, so out holds the good lines even when
 * the result is false. format_message_line writes the form that the reader accepts.
 */
#include "source_reader.h"

#include "utf8.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

namespace qzcat {

namespace {

std::string hex_byte(unsigned char c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "0x%02X", c);
  return buf;
}

// Compares with the ASCII range directly, so the result does not depend on the locale and a
// negative char is simply no digit.
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_hex_digit(char c) {
  return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Parses an unsigned number of at most 10 digits (decimal, or hexadecimal
// after "0x") at line[pos]. Advances pos past it.
bool parse_unsigned(std::string_view line, std::size_t &pos, bool &is_hex,
                    std::uint64_t &value) {
  is_hex = false;
  value = 0;
  std::size_t start = pos;
  // The ten-digit cap keeps value far from overflow: ten hexadecimal digits take 40 bits. The
  // tighter limits of groups, numbers and identifiers are left to the callers.
  if (line.substr(pos, 2) == "0x" || line.substr(pos, 2) == "0X") {
    is_hex = true;
    pos += 2;
    start = pos;
    while (pos < line.size() && is_hex_digit(line[pos]) && pos - start < 10) {
      const char c = line[pos];
      // Setting bit 0x20 turns an upper-case letter into its lower-case form: "F" becomes "f",
      // which gives 15.
      const int d = is_digit(c) ? c - '0' : (c | 0x20) - 'a' + 10;
      value = value * 16 + static_cast<std::uint64_t>(d);
      ++pos;
    }
  } else {
    while (pos < line.size() && is_digit(line[pos]) && pos - start < 10) {
      value = value * 10 + static_cast<std::uint64_t>(line[pos] - '0');
      ++pos;
    }
  }
  // No digit was read, as with a bare "0x" or a word.
  if (pos == start)
    return false;
  // A number that runs on past ten digits is malformed.
  return !(pos < line.size() &&
           (is_hex ? is_hex_digit(line[pos]) : is_digit(line[pos])));
}

// Holds the state that lasts from line to line: the current group and whether an error has
// occurred. It keeps references to the path, the result and the error list, so all three must
// outlive it.
class LineReader {
public:
  LineReader(const std::string &path, SourceFile &out, Diagnostics &errors)
      : path_(path), out_(out), errors_(errors) {}

  bool ok() const { return ok_; }

  // Every refusal in this class goes through here, so that ok_ turns false with it; nothing sets
  // it back to true.
  void error(int line, const char *rule, std::string message) {
    errors_.push_back(Diagnostic{path_, line, rule, std::move(message)});
    ok_ = false;
  }

  // Byte-level checks that apply to every line: no control characters, no
  // NUL, valid UTF-8.
  bool check_bytes(int line_no, std::string_view line) {
    // Columns are counted in bytes from 1, not in characters. The first bad byte ends the check,
    // so a line gets at most one of these errors.
    for (std::size_t i = 0; i < line.size(); ++i) {
      const auto c = static_cast<unsigned char>(line[i]);
      if (c == '\r') {
        error(line_no, "line end",
              i + 1 == line.size()
                  ? "line ends with CR LF; catalog sources use LF line ends"
                  : "carriage return inside the line");
        return false;
      }
      if (c == 0) {
        error(line_no, "NUL byte",
              "NUL byte in column " + std::to_string(i + 1));
        return false;
      }
      // The tab (0x09) falls under this too, which lets the texts be passed on in tab-separated
      // rows. The carriage return and NUL are tested earlier to get messages of their own.
      if (c < 0x20 || c == 0x7F) {
        error(line_no, "control character",
              "control character " + hex_byte(c) + " in column " +
                  std::to_string(i + 1) +
                  "; line breaks and tabs are written as directives");
        return false;
      }
    }
    const std::size_t bad = find_invalid_utf8(line);
    if (bad != std::string_view::npos) {
      error(line_no, "invalid UTF-8",
            "byte " + hex_byte(static_cast<unsigned char>(line[bad])) +
                " in column " + std::to_string(bad + 1) +
                " does not start a valid UTF-8 sequence");
      return false;
    }
    return true;
  }

  void read_line(int line_no, std::string_view line) {
    if (!check_bytes(line_no, line))
      return;
    std::size_t pos = line.find_first_not_of(' ');
    // The first comment with words in it, ahead of any group line, becomes the heading. A bare "#"
    // line leaves it empty, so a later comment can still fill it.
    if (pos != std::string_view::npos && line[pos] == '#' &&
        out_.groups.empty() && out_.heading.empty()) {
      const std::size_t words = line.find_first_not_of("# ", pos);
      if (words != std::string_view::npos)
        out_.heading = std::string(line.substr(words));
    }
    if (pos == std::string_view::npos || line[pos] == '#')
      return; // blank or comment
    // Matches the bare prefix; read_group_line then insists on a space, so "groups 5" is refused
    // there.
    if (line.substr(pos, 5) == "group") {
      read_group_line(line_no, line, pos + 5);
      return;
    }
    read_message_line(line_no, line, pos);
  }

  void read_group_line(int line_no, std::string_view line, std::size_t pos) {
    const std::size_t digits = line.find_first_not_of(' ', pos);
    bool is_hex = false;
    std::uint64_t value = 0;
    std::size_t end = digits;
    // The order matters: substr inside parse_unsigned throws for a position beyond the line, so
    // npos must be ruled out first. digits == pos means that no space follows "group".
    if (digits == pos || digits == std::string_view::npos ||
        !parse_unsigned(line, end, is_hex, value) || is_hex) {
      error(line_no, "malformed line",
            "expected \"group\", a space and a decimal group number");
      return;
    }
    const std::size_t rest = line.find_first_not_of(' ', end);
    // A comment may follow the number, as in "group 159 # note".
    if (rest != std::string_view::npos && line[rest] != '#') {
      error(line_no, "malformed line",
            "unexpected text after the group number");
      return;
    }
    if (value > static_cast<std::uint64_t>(max_group)) {
      error(line_no, "group out of range",
            "group " + std::to_string(value) + " is above " +
                std::to_string(max_group));
      return;
    }
    // Only a line that has passed all checks changes the current group.
    current_group_ = static_cast<int>(value);
    out_.groups.push_back(SourceGroupHeader{current_group_, line_no});
  }

  void read_message_line(int line_no, std::string_view line, std::size_t pos) {
    bool is_hex = false;
    std::uint64_t value = 0;
    if (!parse_unsigned(line, pos, is_hex, value)) {
      error(line_no, "malformed line",
            "expected a message number, \"group\" or a comment");
      return;
    }
    int group = current_group_;
    int number = 0;
    // A hexadecimal number is a whole identifier and brings its own group, so it may stand before
    // any group line. A decimal one needs the current group.
    if (is_hex) {
      if (value > 0xFFFFFFFFull) {
        error(line_no, "identifier out of range",
              "a message identifier has 32 bits");
        return;
      }
      const auto id = static_cast<std::uint32_t>(value);
      // Bits 11 to 21 hold the group, bits 0 to 10 the low part of the number and bits 22 and 23
      // its high part. 0x00475835 gives group 235, low part 53 and high part 1, so the number is
      // 2048 + 53 = 2101. Bits 24 to 31 are dropped.
      group = static_cast<int>((id >> 11) & 0x7FF);
      number = static_cast<int>((((id >> 22) & 3) << 11) | (id & 0x7FF));
      // Under a group line the identifier must agree with it, or the message would be filed under
      // a group other than the one it stands in.
      if (current_group_ >= 0 && group != current_group_) {
        error(line_no, "identifier outside its group",
              "identifier names group " + std::to_string(group) +
                  ", but the line stands under group " +
                  std::to_string(current_group_));
        return;
      }
    } else {
      if (value > static_cast<std::uint64_t>(max_number)) {
        error(line_no, "number out of range",
              "message number " + std::to_string(value) + " is above " +
                  std::to_string(max_number));
        return;
      }
      if (current_group_ < 0) {
        error(line_no, "message outside a group",
              "a message number stands before any \"group\" line");
        return;
      }
      number = static_cast<int>(value);
    }
    if (pos >= line.size() || line[pos] != ' ') {
      error(line_no, "malformed line",
            "expected a space after the message number");
      return;
    }
    pos = line.find_first_not_of(' ', pos);
    SourceMessage message;
    message.group = group;
    message.number = number;
    message.file = path_;
    message.line = line_no;
    // The word must end the line; even a space after it makes the line malformed.
    if (pos != std::string_view::npos && line.substr(pos) == "absent") {
      message.absent = true;
    } else if (pos != std::string_view::npos && line[pos] == '|') {
      // The size test refuses a lone "|", which would otherwise serve as both the opening and the
      // closing bar.
      if (line.size() - pos < 2 || line.back() != '|') {
        error(line_no, "unterminated text",
              "the text must end with \"|\" as the last character of the "
              "line");
        return;
      }
      // In "  572 |abc|" the opening bar is at 6 and the size is 11, so 3 bytes are taken from 7.
      // Only the first and last bars delimit; bars in between belong to the text.
      message.text = std::string(line.substr(pos + 1, line.size() - pos - 2));
    } else {
      error(line_no, "malformed line",
            "expected \"|text|\" or \"absent\" after the message number");
      return;
    }
    out_.messages.push_back(std::move(message));
  }

private:
  const std::string &path_;
  SourceFile &out_;
  Diagnostics &errors_;
  // -1 until the first group line; group numbers start at 0.
  int current_group_ = -1;
  bool ok_ = true;
};

// Binary data rather than text with a stray byte: several NUL bytes, or more
// than one control byte in eight, among the first 4096 bytes.
bool looks_binary(std::string_view content) {
  const std::string_view head = content.substr(0, 4096);
  std::size_t nul = 0, control = 0;
  for (char ch : head) {
    const auto c = static_cast<unsigned char>(ch);
    nul += c == 0;
    control += (c < 0x20 && c != '\n' && c != '\t' && c != '\r') || c == 0x7F;
  }
  // A single NUL byte is left to check_bytes, which can name its line and column. The ratio needs
  // at least 64 bytes, so that a few control bytes in a tiny file do not count as binary: at 64
  // bytes, 8 control bytes pass and 9 do not.
  return nul >= 2 || (head.size() >= 64 && control * 8 > head.size());
}

} // namespace

bool read_source(const std::string &path, std::string_view content,
                 SourceFile &out, Diagnostics &errors) {
  // The lines are appended to what out already holds, so callers pass a fresh SourceFile.
  out.path = path;
  LineReader reader(path, out, errors);
  if (looks_binary(content)) {
    reader.error(1, "not a text catalog",
                 "the file holds binary data (NUL or control bytes in its "
                 "first 4096 bytes); a catalog source is UTF-8 text");
    return false;
  }
  // Without this test the mark would pass as valid UTF-8 and make the first line look malformed.
  if (content.substr(0, 3) == "\xEF\xBB\xBF") {
    reader.error(1, "byte-order mark",
                 "the file begins with a UTF-8 byte-order mark");
    return false;
  }
  int line_no = 0;
  std::size_t start = 0;
  while (start < content.size()) {
    std::size_t end = content.find('\n', start);
    if (end == std::string_view::npos)
      end = content.size(); // the last line may lack its newline
    reader.read_line(++line_no, content.substr(start, end - start));
    // Steps over the newline. Content that ends with one yields no extra empty line: "a\nb" and
    // "a\nb\n" both have two lines.
    start = end + 1;
  }
  return reader.ok();
}

bool read_whole_file(const std::string &path, std::string &content,
                     Diagnostics &errors) {
  // Cleared so that a value left by an earlier call is not given as the reason why the open
  // failed.
  errno = 0;
  // Binary mode keeps CR LF as it is on platforms that translate line ends, so the reader can
  // refuse it.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    errors.push_back(Diagnostic{
        path, 0, "unreadable",
        std::string("cannot open file") +
            (errno != 0 ? std::string(": ") + std::strerror(errno) : "")});
    return false;
  }
  content.assign(std::istreambuf_iterator<char>(in),
                 std::istreambuf_iterator<char>());
  if (in.bad()) {
    errors.push_back(Diagnostic{path, 0, "unreadable", "read error"});
    return false;
  }
  return true;
}

bool read_source_file(const std::string &path, SourceFile &out,
                      Diagnostics &errors) {
  std::string content;
  return read_whole_file(path, content, errors) &&
         read_source(path, content, out, errors);
}

// Placed at the later message, with the earlier place named in the text, so that both can be
// found.
Diagnostic duplicate_key(const SourceMessage &later, const std::string &file,
                         int line) {
  return Diagnostic{
      later.file, later.line, "duplicate key",
      "message " + format_group_number(later.group, later.number) +
          " is already given at " + file + ":" + std::to_string(line)};
}

// Adds no escaping. A bar within the text reads back correctly: "a|b" becomes "572 |a|b|", and the
// reader cuts at the outer bars. Control characters would be refused on reading.
std::string format_message_line(int number, std::string_view text) {
  std::string line = std::to_string(number);
  line += " |";
  line += text;
  line += '|';
  return line;
}

} // namespace qzcat
