/*
 * Checks the text reader in two ways on any bytes: its segments must keep rules among themselves,
 * and they must match a second scan written out here. check_text_reader walks the segments first,
 * making sure that they tile the data and handing each directive to check_directive. It then
 * compares the slot count and ends with compare_with_scan, which moves through the data by means
 * of directive_length. The first failure comes back as a sentence, and an empty string means that
 * everything held.
 */
#include "checks.h"

#include "text_reader.h"

#include <algorithm>

namespace qzfuzz {

namespace {

bool is_ascii_letter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Compares addresses, not characters: part has to be a view into the bytes of whole, so an equal
// copy stored elsewhere fails.
bool within(std::string_view part, std::string_view whole) {
  return part.data() >= whole.data() &&
         part.data() + part.size() <= whole.data() + whole.size();
}

std::string check_directive(const qzcheck::Directive &d) {
  const std::string_view t = d.text;
  // The minimum of 2 keeps a lone "%" from counting as both the start and the conversion.
  if (t.size() < 2 || t.front() != '%' || t.back() != d.conversion)
    return "directive does not run from \"%\" to its conversion";
  const char c = d.conversion;
  if (!is_ascii_letter(c) && c != '%' && c != '\'' && c != '"')
    return "directive ends at no conversion character";
  // A letter that neither predicate claims still ends a directive, but one of unknown kind, not a
  // stray percent.
  const auto expected_kind =
      qzcheck::is_value_conversion(c)    ? qzcheck::DirectiveKind::value
      : qzcheck::is_layout_conversion(c) ? qzcheck::DirectiveKind::layout
                                         : qzcheck::DirectiveKind::unknown;
  if (d.kind != expected_kind)
    return "directive of the wrong kind";
  if (d.has_comment && !within(d.comment, t))
    return "comment outside its directive";
  if (d.width_count < 0 || d.width_count > qzcheck::max_count ||
      d.precision_count < 0 || d.precision_count > qzcheck::max_count ||
      d.argument_number < 0 || d.argument_number > qzcheck::max_count)
    return "count outside its range";
  if (d.signature.empty() || d.signature.front() != '%' ||
      d.signature.back() != c || d.signature.size() > t.size())
    return "signature is not a directive";
  // A directive read on its own is the same directive.
  const auto alone = qzcheck::read_text(t);
  if (alone.size() != 1 || alone[0].type != qzcheck::SegmentType::directive ||
      alone[0].directive.signature != d.signature ||
      alone[0].directive.slots.size() != d.slots.size())
    return "directive reads differently on its own";
  return "";
}

bool is_digit_at(std::string_view t, std::size_t i) {
  return i < t.size() && t[i] >= '0' && t[i] <= '9';
}

std::size_t skip_digits(std::string_view t, std::size_t i) {
  while (is_digit_at(t, i))
    ++i;
  return i;
}

// The length of the directive that starts with the "%" at t[p], or 0 for a
// stray percent: the scan of a text written out step by step, on its own,
// so that the reader can be compared with it.
std::size_t directive_length(std::string_view t, std::size_t p) {
  // Past the end this gives NUL, which equals none of the characters looked for, so each optional
  // part can be tested without its own bounds check.
  const auto at = [&](std::size_t i) { return i < t.size() ? t[i] : '\0'; };
  std::size_t i = p + 1;
  if (at(i) == '/' && at(i + 1) == '*') { // comment
    const std::size_t close = t.find("*/", i + 2);
    if (close == std::string_view::npos)
      return 0;
    i = close + 2;
  }
  // A "#" without a digit after it is not consumed and fails the conversion test at the end, so
  // "%#d" gives 0.
  if (at(i) == '#' && is_digit_at(t, i + 1)) { // argument number
    i = skip_digits(t, i + 1);
    if (at(i) == ',')
      ++i;
  }
  // At most one flag is taken: in "%-+d" the "+" is left over and the result is 0.
  if (at(i) == '-' || at(i) == '+' || at(i) == '@') // flag
    ++i;
  if (is_digit_at(t, i)) { // width
    i = skip_digits(t, i);
  } else if (at(i) == '*') {
    ++i;
    if (at(i) == '#' && is_digit_at(t, i + 1)) {
      i = skip_digits(t, i + 1);
      if (at(i) == ',')
        ++i;
    }
  }
  // A point needs digits, "-" with digits, "*" or "$" after it, so "%.d" gives 0. Unlike in the
  // width, "*" takes no "#" number here.
  if (at(i) == '.') { // precision
    ++i;
    if (is_digit_at(t, i))
      i = skip_digits(t, i);
    else if (at(i) == '-' && is_digit_at(t, i + 1))
      i = skip_digits(t, i + 1);
    else if (at(i) == '*' || at(i) == '$')
      ++i;
    else
      return 0;
  }
  // The "l" is a modifier only before another letter: "%ld" has length 3, while in "%l " the "l"
  // is itself the conversion and the length is 2.
  if (at(i) == 'l' && i + 1 < t.size() && is_ascii_letter(t[i + 1]))
    ++i; // long modifier
  if (i >= t.size())
    return 0;
  const char c = t[i];
  if (!is_ascii_letter(c) && c != '%' && c != '\'' && c != '"')
    return 0;
  // i stands on the conversion, so both ends are counted: "%-5.2ld" at p = 0 ends with i = 6 and
  // gives 7.
  return i + 1 - p;
}

// The reader's segments against the step-by-step scan: the same literal
// runs, directives and stray percents at the same offsets.
std::string compare_with_scan(std::string_view data,
                              const std::vector<qzcheck::Segment> &segments) {
  std::size_t p = 0;
  std::size_t next = 0;
  // next moves on only after a match, so once the scan is through it equals the number of segments
  // matched, and any left over are an error.
  const auto expect = [&](qzcheck::SegmentType type, std::size_t offset,
                          std::size_t length) {
    if (next >= segments.size() || segments[next].type != type ||
        segments[next].offset != offset || segments[next].text.size() != length)
      return false;
    ++next;
    return true;
  };
  while (p < data.size()) {
    if (data[p] != '%') {
      // find gives npos when no percent is left, and min turns that into the end of the data.
      const std::size_t end = std::min(data.find('%', p), data.size());
      if (!expect(qzcheck::SegmentType::literal, p, end - p))
        return "literal run at " + std::to_string(p) + " read differently";
      p = end;
      continue;
    }
    const std::size_t length = directive_length(data, p);
    const bool ok = length == 0
                        ? expect(qzcheck::SegmentType::stray_percent, p, 1)
                        : expect(qzcheck::SegmentType::directive, p, length);
    if (!ok)
      return "\"%\" at " + std::to_string(p) + " read differently";
    // After a stray percent only one byte is skipped and the rest is scanned as text: "%.d" gives
    // a stray percent at 0 and the literal ".d" at 1.
    p += length == 0 ? 1 : length;
  }
  if (next != segments.size())
    return "segments after the end of the text";
  return "";
}

} // namespace

bool have_text_reader() { return true; }

std::string check_text_reader(std::string_view data) {
  const auto segments = qzcheck::read_text(data);
  std::size_t offset = 0;
  std::size_t slots = 0;
  bool after_literal = false;
  for (const auto &s : segments) {
    // The segments cover the text in order, without gap or overlap.
    if (s.offset != offset || s.text.empty() || !within(s.text, data) ||
        s.text.data() != data.data() + offset)
      return "segments do not cover the text in order";
    offset += s.text.size();
    switch (s.type) {
    case qzcheck::SegmentType::literal:
      // A literal run has to extend to the next percent or the end, so two neighbours would mean
      // that one run was split.
      if (after_literal)
        return "two literal runs in a row";
      if (s.text.find('%') != std::string_view::npos)
        return "percent sign inside a literal run";
      break;
    case qzcheck::SegmentType::stray_percent:
      if (s.text != "%" || s.stray_reason == qzcheck::StrayReason::none)
        return "stray percent without a reason";
      break;
    case qzcheck::SegmentType::directive:
      if (std::string problem = check_directive(s.directive); !problem.empty())
        return problem;
      if (s.directive.text.data() != s.text.data() ||
          s.directive.text.size() != s.text.size())
        return "directive text is not its segment";
      slots += s.directive.slots.size();
      break;
    }
    after_literal = s.type == qzcheck::SegmentType::literal;
  }
  if (offset != data.size())
    return "segments end before the text";
  if (qzcheck::count_slots(segments) != slots)
    return "slot count disagrees with the directives";
  return compare_with_scan(data, segments);
}

} // namespace qzfuzz
