// The reader of one catalog text: literal runs, directives and stray
// percents, in text order.
//
// A directive is "%", then optional fields in this order, then its
// conversion character:
//
//   /*comment*/   directive comment
//   #N or #N,     argument number of the directive's first argument slot
//   - + @         one flag
//   N or *[#N[,]] width: a count, or "*" taken from an argument; a number
//                 after the "*" names the argument of the value
//   .N .-N .* .$  precision
//   l             long modifier, only where an ASCII letter follows it
//   X             conversion character: an ASCII letter, "%", "'" or "\""
//
// A "%" that does not begin a well-formed directive is a stray percent: a
// literal percent sign, after which reading goes on at the next character,
// so that whatever followed the "%" reads as literal text.
//
// read_text is total: it accepts any bytes, never throws and never reads
// outside the text. Views in the result point into the text passed in.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qzcheck {

enum class SegmentType { literal, directive, stray_percent };

enum class DirectiveKind {
  value,   // s g i d f k v b c u y e q F l: prints an argument
  layout,  // % m t a n h w ' Z N ": places, breaks, quotes or marks text
  unknown, // another ASCII letter: well-formed, but no catalog uses it
};

enum class WidthType { none, count, star };
enum class PrecisionType { none, count, negative_count, star, dollar };

// Why a "%" did not begin a directive.
enum class StrayReason {
  none,
  unclosed_comment, // "%/*" with no "*/" after it
  bad_precision,    // "." followed by something other than a precision
  no_conversion,    // the fields end at a character that is no conversion
};

enum class SlotRole { width, precision, value };

// One argument that a directive takes. argument counts from 1; 0 means that
// the text numbers its arguments but nothing names this slot.
struct Slot {
  SlotRole role = SlotRole::value;
  int argument = 0;
};

// Decimal counts are saturated at this value, so that no input overflows.
inline constexpr int max_count = 1000000;

struct Directive {
  std::string_view text; // the whole directive as written, "%" included
  bool has_comment = false;
  std::string_view comment; // between "/*" and "*/"
  int argument_number = 0;  // 0: none written
  char flag = 0;            // '-', '+', '@' or 0
  WidthType width = WidthType::none;
  int width_count = 0;           // for WidthType::count
  int value_argument_number = 0; // number written after a "*" width
  PrecisionType precision = PrecisionType::none;
  int precision_count = 0; // for count and negative_count, without the sign
  bool long_modifier = false;
  char conversion = 0;
  DirectiveKind kind = DirectiveKind::unknown;
  // The directive without its comment and argument numbers: "%#2,8b" and
  // "%8b" both have the signature "%8b".
  std::string signature;
  // The arguments the directive takes, in the order it takes them: each
  // "*" one, then a value directive its value.
  std::vector<Slot> slots;

  bool numbered() const {
    return argument_number != 0 || value_argument_number != 0;
  }
};

struct Segment {
  SegmentType type = SegmentType::literal;
  std::size_t offset = 0;                       // byte offset in the text
  std::string_view text;                        // the bytes of the segment
  Directive directive;                          // for SegmentType::directive
  StrayReason stray_reason = StrayReason::none; // for stray_percent
};

// Reads a text into its segments. Consecutive literal characters form one
// literal run; each stray percent is a segment of its own. Argument slots
// are numbered as the host takes them: without argument numbers in text
// order; where any directive carries an argument number, from the numbers.
std::vector<Segment> read_text(std::string_view text);

// The 26 conversion characters in use, most frequent in English first:
// each with its kind and the name under which the figures count it.
struct ConversionInfo {
  char character;
  DirectiveKind kind;
  const char *name; // "s", "percent", ...
};
inline constexpr ConversionInfo conversion_table[] = {
    {'s', DirectiveKind::value, "s"},
    {'g', DirectiveKind::value, "g"},
    {'i', DirectiveKind::value, "i"},
    {'d', DirectiveKind::value, "d"},
    {'%', DirectiveKind::layout, "percent"},
    {'f', DirectiveKind::value, "f"},
    {'m', DirectiveKind::layout, "m"},
    {'k', DirectiveKind::value, "k"},
    {'t', DirectiveKind::layout, "t"},
    {'a', DirectiveKind::layout, "a"},
    {'v', DirectiveKind::value, "v"},
    {'b', DirectiveKind::value, "b"},
    {'n', DirectiveKind::layout, "n"},
    {'h', DirectiveKind::layout, "h"},
    {'c', DirectiveKind::value, "c"},
    {'u', DirectiveKind::value, "u"},
    {'w', DirectiveKind::layout, "w"},
    {'\'', DirectiveKind::layout, "apostrophe"},
    {'Z', DirectiveKind::layout, "Z"},
    {'y', DirectiveKind::value, "y"},
    {'N', DirectiveKind::layout, "N"},
    {'e', DirectiveKind::value, "e"},
    {'q', DirectiveKind::value, "q"},
    {'"', DirectiveKind::layout, "double_quote"},
    {'F', DirectiveKind::value, "F"},
    {'l', DirectiveKind::value, "l"},
};

// The kind of a conversion character: unknown for one outside the table.
DirectiveKind conversion_kind(char c);

// True for the conversion characters of the table and their kinds.
inline bool is_value_conversion(char c) {
  return conversion_kind(c) == DirectiveKind::value;
}
inline bool is_layout_conversion(char c) {
  return conversion_kind(c) == DirectiveKind::layout;
}

// True if any directive of the text carries an argument number.
bool text_numbers_arguments(const std::vector<Segment> &segments);

// The number of argument slots of the text's directives.
std::size_t count_slots(const std::vector<Segment> &segments);

} // namespace qzcheck
