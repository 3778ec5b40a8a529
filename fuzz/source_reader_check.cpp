/*
 * Feeds arbitrary bytes to the catalog source reader and returns the first broken promise as a
 * sentence, or an empty string if all held. The verdict must agree with the diagnostics, then each
 * accepted message is compared with its raw line and read back from a written-out copy. Only a
 * non-empty message list without absent entries goes on to the catalog builder, whose group index,
 * entry order and text table are checked in turn. Later checks lean on earlier ones: a line
 * number, for instance, is range-checked before it indexes a line.
 */
#include "checks.h"

#include "catalog_builder.h"
#include "source_reader.h"
#include "table_writer.h"
#include "utf8.h"

#include <set>
#include <vector>

namespace qzfuzz {

namespace {

const std::string path = "fuzz.msg";

// The lines of data as the reader numbers them: split at LF, the last line
// counted only if it is not empty.
std::vector<std::string_view> lines_of(std::string_view data) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  // A final LF leaves start at data.size() and adds no line: "a\nb\n" and "a\nb" both give two
  // lines, while "a\n\n" gives "a" and an empty line.
  while (start < data.size()) {
    std::size_t end = data.find('\n', start);
    if (end == std::string_view::npos)
      end = data.size();
    lines.push_back(data.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

bool clean_text(std::string_view text) {
  for (const char ch : text) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed and would count
    // as control characters.
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7F)
      return false;
  }
  return qzcat::find_invalid_utf8(text) == std::string_view::npos;
}

std::string check_catalog(const std::vector<qzcat::SourceMessage> &messages) {
  std::set<std::int32_t> keys;
  bool duplicate = false;
  for (const auto &m : messages)
    duplicate |= !keys.insert(m.key()).second;
  qzc::CompiledCatalog c;
  qzcat::Diagnostics errors;
  const bool built = qzc::build_catalog(messages, "fuzz", c, errors);
  // The builder has to refuse exactly when a key repeats, so built and duplicate must differ;
  // equal values are a failure either way.
  if (built == duplicate)
    return duplicate ? "a catalog with a duplicate key was built"
                     : "a catalog without duplicate keys was refused";
  if (!built)
    return errors.empty() ? "refused without a diagnostic" : "";
  if (c.entries.size() != keys.size())
    return "entries lost or added";
  // The set is sorted, so its last key is the highest, and shifting off the 13 number bits gives
  // its group. A highest key of 3 << 13 | 5 needs a limit of 3 and four index elements.
  if (c.group_limit != (*keys.rbegin() >> 13) ||
      c.group_start.size() != static_cast<std::size_t>(c.group_limit) + 1 ||
      c.group_count.size() != c.group_start.size())
    return "group index does not end at the highest group";
  // next runs through the entries once while the groups go by in order, so each group with entries
  // must start exactly where the previous one ended.
  std::size_t next = 0;
  for (std::size_t g = 0; g < c.group_start.size(); ++g) {
    if (c.group_count[g] == 0) {
      if (c.group_start[g] != -1)
        return "empty group with a start";
      continue;
    }
    if (c.group_start[g] != static_cast<std::int32_t>(next))
      return "group slices not contiguous";
    for (std::int32_t i = 0; i < c.group_count[g]; ++i, ++next)
      if (static_cast<std::size_t>(c.entries[next].key >> 13) != g)
        return "entry in another group's slice";
  }
  if (next != c.entries.size())
    return "entries outside every group";
  std::set<std::string> texts(c.texts.begin(), c.texts.end());
  if (texts.size() != c.texts.size() || c.texts.empty() || !c.texts[0].empty())
    return "texts not stored once each, the empty one first";
  for (std::size_t i = 0; i < c.entries.size(); ++i)
    if (c.entries[i].text >= c.texts.size() ||
        (i > 0 && c.entries[i - 1].key >= c.entries[i].key))
      return "entries unsorted or pointing nowhere";
  qzc::render_tables_cpp(c, "k9w3xx");
  return "";
}

} // namespace

std::string check_source_reader(std::string_view data) {
  qzcat::SourceFile file;
  qzcat::Diagnostics errors;
  const bool ok = qzcat::read_source(path, data, file, errors);
  if (ok != errors.empty())
    return "result and diagnostics disagree";
  const auto lines = lines_of(data);
  const auto line_count = static_cast<int>(lines.size());
  for (const auto &e : errors) {
    // For empty data line_count is 0, so no diagnostic can pass this test.
    if (e.file != path || e.line < 1 || e.line > line_count)
      return "diagnostic names no line of the file: " + e.format();
    if (e.rule.empty() || e.message.empty())
      return "diagnostic without rule or message: " + e.format();
  }
  if (!ok)
    return "";
  for (const auto &m : file.messages) {
    if (m.file != path || m.line < 1 || m.line > line_count)
      return "message at no line of the file";
    if (m.group < 0 || m.group > qzcat::max_group || m.number < 0 ||
        m.number > qzcat::max_number)
      return "group or number out of range";
    if (m.absent)
      continue;
    if (!clean_text(m.text))
      return "text with invalid UTF-8 or a control character accepted";
    // The text is the line's end between bars, byte for byte, and reads
    // back the same once written out again.
    const std::string_view line = lines[static_cast<std::size_t>(m.line - 1)];
    // For the text "Hi" the line has to end in "|Hi|". The size is compared first because the
    // subtraction would wrap around on a shorter line.
    const std::string quoted = "|" + m.text + "|";
    if (line.size() < quoted.size() ||
        line.substr(line.size() - quoted.size()) != quoted)
      return "text is not the end of its line";
    qzcat::SourceFile again;
    qzcat::Diagnostics again_errors;
    const std::string source = "group " + std::to_string(m.group) + "\n" +
                               qzcat::format_message_line(m.number, m.text) +
                               "\n";
    if (!qzcat::read_source(path, source, again, again_errors) ||
        again.messages.size() != 1 || again.messages[0].text != m.text ||
        again.messages[0].key() != m.key())
      return "message does not read back as written";
  }
  bool any_absent = false;
  for (const auto &m : file.messages)
    any_absent |= m.absent;
  // An empty list must not reach check_catalog, which reads the last key of its set.
  if (file.messages.empty() || any_absent)
    return "";
  return check_catalog(file.messages);
}

} // namespace qzfuzz
