/*
 * Splits a text into segments in one pass from left to right, then gives the directives their
 * arguments. At each "%" read_text closes the literal run before it and lets read_directive try
 * the fields in their fixed order; success gives a directive segment, failure a stray percent of
 * one byte. Numbering waits until the whole text is read, because one argument number anywhere
 * changes how the slots of every directive are numbered.
 */
#include "text_reader.h"

namespace qzcheck {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_ascii_letter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A cursor over the text that answers every question about a position past
// the end with "no such character".
class Cursor {
public:
  explicit Cursor(std::string_view text) : text_(text) {}

  // The 0 returned past the end looks the same as a NUL byte in the text; has() tells the two
  // apart.
  char at(std::size_t pos) const { return pos < text_.size() ? text_[pos] : 0; }
  bool has(std::size_t pos) const { return pos < text_.size(); }
  bool digit_at(std::size_t pos) const { return has(pos) && is_digit(at(pos)); }
  std::string_view text() const { return text_; }

  // Reads decimal digits at pos (there is at least one), saturating.
  int read_count(std::size_t &pos) const {
    // Clamping inside the loop keeps value * 10 + 9 at 10000009 or less, which fits an int. The
    // remaining digits are still consumed, so pos ends after the number however long it is.
    int value = 0;
    while (digit_at(pos)) {
      value = value * 10 + (at(pos) - '0');
      if (value > max_count)
        value = max_count;
      ++pos;
    }
    return value;
  }

private:
  std::string_view text_;
};

// Accepts letters that the conversion table lacks. They make a directive of unknown kind, not a
// stray percent, so that a check can name them.
bool is_conversion(char c) {
  return is_ascii_letter(c) || c == '%' || c == '\'' || c == '"';
}

// Reads a directive that starts with the "%" at start. Returns false, with
// the reason, if the "%" is a stray percent.
bool read_directive(const Cursor &in, std::size_t start, Directive &d,
                    std::size_t &end, StrayReason &reason) {
  // d is filled in while reading, so after a false return it may hold fields of the failed attempt
  // and the caller must discard it.
  std::size_t pos = start + 1;
  std::string signature = "%";

  if (in.at(pos) == '/' && in.at(pos + 1) == '*') {
    const std::size_t close = in.text().find("*/", pos + 2);
    if (close == std::string_view::npos) {
      reason = StrayReason::unclosed_comment;
      return false;
    }
    d.has_comment = true;
    d.comment = in.text().substr(pos + 2, close - (pos + 2));
    pos = close + 2;
  }
  if (in.at(pos) == '#' && in.digit_at(pos + 1)) {
    ++pos;
    d.argument_number = in.read_count(pos);
    if (in.at(pos) == ',')
      ++pos;
  }
  // One flag at most is taken: in "%-+d" the "+" is left standing where a conversion is due, and
  // the "%" becomes stray.
  if (in.at(pos) == '-' || in.at(pos) == '+' || in.at(pos) == '@') {
    d.flag = in.at(pos);
    signature += d.flag;
    ++pos;
  }
  if (in.digit_at(pos)) {
    const std::size_t digits = pos;
    d.width = WidthType::count;
    d.width_count = in.read_count(pos);
    // The signature takes the digits as written, not the saturated count, so "%08b" and "%8b" stay
    // different.
    signature += in.text().substr(digits, pos - digits);
  } else if (in.at(pos) == '*') {
    d.width = WidthType::star;
    signature += '*';
    ++pos;
    if (in.at(pos) == '#' && in.digit_at(pos + 1)) {
      ++pos;
      d.value_argument_number = in.read_count(pos);
      if (in.at(pos) == ',')
        ++pos;
    }
  }
  if (in.at(pos) == '.') {
    const std::size_t dot = pos;
    ++pos;
    if (in.digit_at(pos)) {
      d.precision = PrecisionType::count;
      d.precision_count = in.read_count(pos);
    } else if (in.at(pos) == '-' && in.digit_at(pos + 1)) {
      ++pos;
      d.precision = PrecisionType::negative_count;
      d.precision_count = in.read_count(pos);
    } else if (in.at(pos) == '*') {
      d.precision = PrecisionType::star;
      ++pos;
    } else if (in.at(pos) == '$') {
      d.precision = PrecisionType::dollar;
      ++pos;
    } else {
      reason = StrayReason::bad_precision;
      return false;
    }
    signature += in.text().substr(dot, pos - dot);
  }
  // An "l" is a modifier only before another letter: "%ld" is a long "d", while in "%l." the "l"
  // is itself the conversion.
  if (in.at(pos) == 'l' && is_ascii_letter(in.at(pos + 1))) {
    d.long_modifier = true;
    signature += 'l';
    ++pos;
  }
  if (!in.has(pos) || !is_conversion(in.at(pos))) {
    reason = StrayReason::no_conversion;
    return false;
  }
  d.conversion = in.at(pos);
  d.kind = conversion_kind(d.conversion);
  signature += d.conversion;
  ++pos;

  d.text = in.text().substr(start, pos - start);
  d.signature = std::move(signature);
  // The order of these pushes is the order in which arguments are taken, and number_slots relies
  // on it: "%*.*f" takes width, precision, then value. A ".$" precision takes no slot.
  if (d.width == WidthType::star)
    d.slots.push_back(Slot{SlotRole::width, 0});
  if (d.precision == PrecisionType::star)
    d.slots.push_back(Slot{SlotRole::precision, 0});
  if (d.kind == DirectiveKind::value)
    d.slots.push_back(Slot{SlotRole::value, 0});
  end = pos;
  return true;
}

// Gives every slot its argument. Without argument numbers the slots take
// the arguments in text order. With them, the number written after "%"
// names the first slot, each further slot takes the argument after the one
// before, and a number written after "*" names the value.
void number_slots(std::vector<Segment> &segments) {
  if (text_numbers_arguments(segments)) {
    for (Segment &s : segments) {
      if (s.type != SegmentType::directive)
        continue;
      Directive &d = s.directive;
      // "%#3*.*f" gives width 3, precision 4 and value 5; "%#3*#1d" gives width 3 and value 1. A
      // next of 0 is not counted up, so slots without a number stay 0, and the limit keeps next
      // within max_count.
      int next = d.argument_number;
      for (Slot &slot : d.slots) {
        if (slot.role == SlotRole::value && d.value_argument_number != 0)
          next = d.value_argument_number;
        slot.argument = next;
        if (next != 0 && next < max_count)
          ++next;
      }
    }
    return;
  }
  int next = 1;
  for (Segment &s : segments) {
    if (s.type != SegmentType::directive)
      continue;
    for (Slot &slot : s.directive.slots)
      slot.argument = next++;
  }
}

} // namespace

DirectiveKind conversion_kind(char c) {
  for (const ConversionInfo &info : conversion_table)
    if (info.character == c)
      return info.kind;
  return DirectiveKind::unknown;
}

std::vector<Segment> read_text(std::string_view text) {
  std::vector<Segment> segments;
  const Cursor in(text);
  std::size_t literal_start = 0;
  // An empty run makes no segment, so "%s%d" gives two directives with nothing between them.
  auto close_literal = [&](std::size_t pos) {
    if (pos > literal_start) {
      Segment s;
      s.type = SegmentType::literal;
      s.offset = literal_start;
      s.text = text.substr(literal_start, pos - literal_start);
      segments.push_back(std::move(s));
    }
  };

  std::size_t pos = 0;
  while (pos < text.size()) {
    if (text[pos] != '%') {
      ++pos;
      continue;
    }
    close_literal(pos);
    Segment s;
    s.offset = pos;
    std::size_t end = pos + 1;
    StrayReason reason = StrayReason::none;
    if (read_directive(in, pos, s.directive, end, reason)) {
      s.type = SegmentType::directive;
      s.text = s.directive.text;
    } else {
      s.type = SegmentType::stray_percent;
      // Clears what the failed attempt left behind, such as an argument number.
      s.directive = Directive{};
      s.stray_reason = reason;
      s.text = text.substr(pos, 1);
      end = pos + 1;
    }
    segments.push_back(std::move(s));
    pos = end;
    literal_start = end;
  }
  close_literal(text.size());
  number_slots(segments);
  return segments;
}

bool text_numbers_arguments(const std::vector<Segment> &segments) {
  for (const Segment &s : segments)
    if (s.type == SegmentType::directive && s.directive.numbered())
      return true;
  return false;
}

// Counts slots and not distinct arguments: "%#1s %#1s" gives 2.
std::size_t count_slots(const std::vector<Segment> &segments) {
  std::size_t n = 0;
  for (const Segment &s : segments)
    if (s.type == SegmentType::directive)
      n += s.directive.slots.size();
  return n;
}

} // namespace qzcheck
