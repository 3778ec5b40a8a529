/*
 * Reports the errors that one text shows without being compared with any other. check_text runs
 * four checks in turn: the grammar, numbering and mixed-script checks walk the segments, while the
 * character check decodes the whole of t.text. A position inside a segment is added to the
 * segment's offset to give the place in the text, so the segments must have been read from that
 * same text. A check that stops at its first error does not keep the later ones from running, and
 * they all append to one findings list.
 */
#include "text_checks.h"

#include "unicode.h"
#include "utf8.h"

#include <set>

namespace qzcheck {

namespace {

bool is_hex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') ||
         (c >= 'A' && c <= 'F');
}

} // namespace

// A reference takes eight bytes: "&#x" at pos, digits at pos + 3 to pos + 6 and ";" at pos + 7.
// The size test comes before the digits are indexed, so a reference cut off by the end of s gives
// false. pos may equal s.size() but not exceed it, since substr throws beyond that.
bool reference_at(std::string_view s, std::size_t pos) {
  if (s.substr(pos, 3) != "&#x" || s.size() < pos + 8)
    return false;
  for (std::size_t i = pos + 3; i < pos + 7; ++i)
    if (!is_hex(s[i]))
      return false;
  return s[pos + 7] == ';';
}

namespace {

// A character as an error names it; a control character by its code point
// alone, so that the error stays one line.
std::string describe(char32_t c) {
  if (c < 0x20 || (c >= 0x7F && c < 0xA0))
    return code_point_name(c);
  return "\"" + to_utf8(c) + "\" (" + code_point_name(c) + ")";
}

// Offsets count from 0 in the code and from 1 in messages: offset 0 reads "at byte 1".
std::string at_byte(std::size_t offset) {
  return " at byte " + std::to_string(offset + 1);
}

void check_grammar(const CatalogText &t, const std::vector<Segment> &segments,
                   Findings &out) {
  // Each of the three loops reports its first hit and stops, so one text yields at most three
  // grammar errors.
  for (const Segment &s : segments) {
    if (s.type == SegmentType::stray_percent &&
        s.stray_reason == StrayReason::unclosed_comment) {
      add_finding(out, Severity::error, t, "unclosed directive comment",
                  "\"%/*\"" + at_byte(s.offset) + " has no \"*/\" after it");
      break;
    }
  }
  for (const Segment &s : segments) {
    if (s.type == SegmentType::directive &&
        s.directive.kind == DirectiveKind::unknown) {
      add_finding(out, Severity::error, t, "unknown conversion",
                  "\"" + std::string(s.text) + "\" ends with \"" +
                      std::string(1, s.directive.conversion) +
                      "\", which is no conversion character of the catalog");
      break;
    }
  }
  for (const Segment &s : segments) {
    if (s.type != SegmentType::literal)
      continue;
    // Searching for "&#" and not "&#x" also catches decimal forms such as "&#88;". A directive
    // ends the literal run, so a reference with a directive inside it counts as malformed too.
    std::size_t pos = s.text.find("&#");
    for (; pos != std::string_view::npos; pos = s.text.find("&#", pos + 1)) {
      if (!reference_at(s.text, pos)) {
        add_finding(out, Severity::error, t, "character reference",
                    "\"" + std::string(s.text.substr(pos, 8)) + "\"" +
                        at_byte(s.offset + pos) +
                        " is not \"&#x\", four hexadecimal digits and \";\"");
        return;
      }
    }
  }
}

void check_numbering(const CatalogText &t, const std::vector<Segment> &segments,
                     Findings &out) {
  // A text without argument numbers has nothing to mix and passes at once. In "%#1s %d" the first
  // directive numbers the text, so "%d", with argument number 0, is the error.
  if (!text_numbers_arguments(segments))
    return;
  for (const Segment &s : segments) {
    if (s.type != SegmentType::directive)
      continue;
    const Directive &d = s.directive;
    // A number after a "*" width is not enough: "%*#2d" names its value but not its width, has
    // argument_number 0 and is reported.
    if (d.kind == DirectiveKind::value && d.argument_number == 0) {
      add_finding(out, Severity::error, t, "argument numbers",
                  "\"" + std::string(d.text) +
                      "\" carries no argument number, while other directives "
                      "of the text do");
      return;
    }
    if (d.kind == DirectiveKind::layout && d.numbered()) {
      add_finding(out, Severity::error, t, "argument numbers",
                  "the layout directive \"" + std::string(d.text) +
                      "\" carries an argument number");
      return;
    }
  }
}

void check_characters(const LocaleRules &rules, const CatalogText &t,
                      Findings &out) {
  const std::string &text = t.text;
  // The return keeps the checks below, which decode the text into code points, from running on
  // bytes that are not UTF-8.
  const std::size_t bad = qzcat::find_invalid_utf8(text);
  if (bad != std::string_view::npos) {
    add_finding(out, Severity::error, t, "invalid UTF-8",
                "the byte" + at_byte(bad) +
                    " does not begin a valid UTF-8 sequence");
    return;
  }
  const std::size_t unnormalized = first_unnormalized(text);
  if (unnormalized != std::string_view::npos)
    add_finding(out, Severity::error, t, "normalization",
                "the text is not in normalization form C" +
                    at_byte(unnormalized) +
                    "; write each accented letter as one character");

  // Keyed by rule and not by character, so a rule is reported once for a text, at the first place
  // that breaks it. One character can still break two rules, as U+3000 does where only ASCII is
  // allowed.
  std::set<std::string> reported;
  auto report = [&](const char *rule, const CodePoint &cp,
                    const std::string &why) {
    if (reported.insert(rule).second)
      add_finding(out, Severity::error, t, rule,
                  describe(cp.value) + at_byte(cp.offset) + why);
  };
  for (const CodePoint &cp : code_points(text)) {
    const char32_t c = cp.value;
    if (is_control(c))
      report("control character", cp,
             "; line breaks and tabs are written as directives");
    if (rules.ascii_only && c >= 0x80)
      report("non-ASCII in English", cp, "; English texts are ASCII");
    switch (c) {
    case 0xFEFF:
      report("byte-order mark", cp, "");
      break;
    case 0x00A0:
    case 0x202F:
      report("no-break space", cp, "; write a plain space");
      break;
    case 0x3000:
      report("ideographic space", cp, "; write a plain space");
      break;
    case 0x2264:
    case 0x2207:
    case 0x2206:
      // substr(2) drops the two-character prefix of the code point's name, so that "U+2264"
      // becomes "&#x2264;".
      report("mathematical sign", cp,
             "; write it as the character reference \"&#x" +
                 code_point_name(c).substr(2) + ";\"");
      break;
    default:
      break;
    }
    if (!rules.accented_capitals && is_accented_capital(c))
      report("accented capital", cp,
             "; French writes capital letters without accents");
    if (!rules.full_width_forms && c >= 0xFF00 && c <= 0xFFEF)
      report("full-width form", cp, "; only Chinese writes full-width forms");
    if (!rules.ideographic_punctuation && (c == 0x3001 || c == 0x3002))
      report("ideographic punctuation", cp,
             "; only Japanese and Chinese write it");
    const bool typographic_quote = (c >= 0x2018 && c <= 0x201F) ||
                                   c == 0x00AB || c == 0x00BB || c == 0x2039 ||
                                   c == 0x203A || (c >= 0x300C && c <= 0x300F);
    // A locale can admit these marks all together through the flag or one by one through its set.
    if (typographic_quote && !rules.all_typographic_quotes &&
        !rules.typographic_quotes.count(c))
      report("typographic quotation mark", cp,
             "; quote with the ASCII apostrophe or double quote");
    if (!rules.han && script_of(c) == Script::han)
      report("Han in Korean", cp, "; Korean texts are written in Hangul");
    if (!rules.inverted_exclamation && c == 0x00A1)
      report("inverted exclamation mark", cp, "; Spanish does not write it");
    // Tested only where full-width forms are allowed. Elsewhere U+FF1A already falls in the range
    // U+FF00 to U+FFEF above, and one colon would give two errors.
    if (rules.full_width_forms && !rules.full_width_colon && c == 0xFF1A)
      report("full-width colon", cp, "; Chinese keeps the ASCII colon");
  }
}

// A Latin look-alike typed inside a Cyrillic word ("кoд" with a Latin "o")
// reads the same but breaks searching and sorting.
void check_mixed_words(const CatalogText &t,
                       const std::vector<Segment> &segments, Findings &out) {
  for (const Segment &s : segments) {
    if (s.type != SegmentType::literal)
      continue;
    std::size_t begin = 0;
    bool latin = false, cyrillic = false;
    const std::vector<CodePoint> cps = code_points(s.text);
    // The loop takes one step past the last character, with Script::other, so that a word at the
    // end of the run is closed and judged like one before a space.
    for (std::size_t i = 0; i <= cps.size(); ++i) {
      const Script script =
          i < cps.size() ? script_of(cps[i].value) : Script::other;
      if (script == Script::latin || script == Script::cyrillic) {
        if (!latin && !cyrillic)
          begin = cps[i].offset;
        (script == Script::latin ? latin : cyrillic) = true;
        continue;
      }
      if (latin && cyrillic) {
        // Offsets are in bytes: in "кoд." the letters take 2, 1 and 2 bytes, the full stop stands
        // at 5, and the word is the five bytes from 0.
        const std::size_t end = i < cps.size() ? cps[i].offset : s.text.size();
        add_finding(out, Severity::error, t, "mixed script",
                    "\"" + std::string(s.text.substr(begin, end - begin)) +
                        "\"" + at_byte(s.offset + begin) +
                        " mixes Latin and Cyrillic letters in one word; a "
                        "Latin look-alike breaks searching and sorting");
        return;
      }
      latin = cyrillic = false;
    }
  }
}

} // namespace

void check_text(const LocaleRules &rules, const CatalogText &t,
                const std::vector<Segment> &segments, Findings &out) {
  check_grammar(t, segments, out);
  check_numbering(t, segments, out);
  check_characters(rules, t, out);
  check_mixed_words(t, segments, out);
}

// Malformed references are passed over here, as check_grammar reports them. The strings are copies
// and do not depend on the text staying alive.
std::vector<std::string>
character_references(const std::vector<Segment> &segments) {
  std::vector<std::string> out;
  for (const Segment &s : segments) {
    if (s.type != SegmentType::literal)
      continue;
    for (std::size_t pos = s.text.find("&#x"); pos != std::string_view::npos;
         pos = s.text.find("&#x", pos + 1))
      if (reference_at(s.text, pos))
        out.emplace_back(s.text.substr(pos, 8));
  }
  return out;
}

} // namespace qzcheck
