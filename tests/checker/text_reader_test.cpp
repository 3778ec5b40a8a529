// The reader of catalog texts, one row per case that the texts rely on.
#include "text_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using qzcheck::Directive;
using qzcheck::DirectiveKind;
using qzcheck::PrecisionType;
using qzcheck::Segment;
using qzcheck::SegmentType;
using qzcheck::SlotRole;
using qzcheck::StrayReason;
using qzcheck::WidthType;

// A segment in a compact form: L[literal], S[reason] for a stray percent,
// D[text sig=... fields ... args=...] for a directive.
std::string describe(const Segment &s) {
  // Literal and stray segments return early, so the directive fields are read only for a segment
  // that is a directive.
  if (s.type == SegmentType::literal)
    return "L[" + std::string(s.text) + "]";
  if (s.type == SegmentType::stray_percent) {
    // Two reasons have a name of their own; the rest print as a bare "S", as for a "%" at the end
    // of the text or before a space.
    switch (s.stray_reason) {
    case StrayReason::unclosed_comment:
      return "S[comment]";
    case StrayReason::bad_precision:
      return "S[precision]";
    default:
      return "S";
    }
  }
  // From here a field is printed only when it is set, so the expected rows stay short. A new field
  // printed without a condition would change every row that holds a directive.
  const Directive &d = s.directive;
  // The text is what was written; the signature drops comments and argument numbers, so
  // "%#2,*#3,s" has the signature "%*s" and can be compared with the English directive.
  std::string out = "D[" + std::string(d.text) + " sig=" + d.signature;
  out += d.kind == DirectiveKind::value    ? " value"
         : d.kind == DirectiveKind::layout ? " layout"
                                           : " unknown";
  // The comment is printed with its own spaces: "var name " ends in one, which is why its expected
  // row has two spaces before "width".
  if (d.has_comment)
    out += " comment=" + std::string(d.comment);
  // Zero stands for a directive without a number, as numbers start at 1.
  if (d.argument_number)
    out += " #" + std::to_string(d.argument_number);
  if (d.flag)
    out += std::string(" flag=") + d.flag;
  // The kind of width is tested, not the count, because a written zero is a width too: "%0d"
  // prints "width=0".
  if (d.width == WidthType::count)
    out += " width=" + std::to_string(d.width_count);
  if (d.width == WidthType::star)
    out += " width=*";
  // Set only where the value has a number of its own. In "%#2,*#3,s" the width is argument 2 and
  // the value 3; in "%#2*s" this field is absent, yet the slots below still give w2,v3.
  if (d.value_argument_number)
    out += " *#" + std::to_string(d.value_argument_number);
  switch (d.precision) {
  case PrecisionType::count:
    out += " prec=" + std::to_string(d.precision_count);
    break;
  // The count is kept without its sign, which is added here: "%-1.-12s" prints "prec=-12".
  case PrecisionType::negative_count:
    out += " prec=-" + std::to_string(d.precision_count);
    break;
  case PrecisionType::star:
    out += " prec=*";
    break;
  case PrecisionType::dollar:
    out += " prec=$";
    break;
  case PrecisionType::none:
    break;
  }
  if (d.long_modifier)
    out += " long";
  out += std::string(" conv=") + d.conversion;
  // One entry per argument taken, in order, with a letter for its role: "%*.*f" after one earlier
  // argument prints w2,p3,v4. Layout directives such as "%n" have no slots and print no "args".
  if (!d.slots.empty()) {
    out += " args=";
    for (std::size_t i = 0; i < d.slots.size(); ++i) {
      const auto &slot = d.slots[i];
      // The conversion to std::string is needed because two character pointers can't be added.
      out += (i ? "," : "") +
             std::string(slot.role == SlotRole::width       ? "w"
                         : slot.role == SlotRole::precision ? "p"
                                                            : "v") +
             std::to_string(slot.argument);
    }
  }
  return out + "]";
}

// Joins the segments with one space, which is not part of the text: "90%%" gives "L[90] D[...]".
// An empty list gives an empty string, the expected result for an empty text.
std::string describe(const std::vector<Segment> &segments) {
  std::string out;
  for (const Segment &s : segments)
    out += (out.empty() ? "" : " ") + describe(s);
  return out;
}

// A text and the segments expected of it, in the exact form that describe prints.
struct Row {
  const char *text;
  const char *segments;
};

// Unnumbered arguments are counted through the whole text: "%li%c %lu" takes 1, 2 and 3, while a
// numbered directive takes the number it names. An "l" before another letter is the long modifier,
// so "%ll" converts with "l"; in "%l%" no letter follows, so the "l" is itself the conversion and
// the last "%" is stray.
const Row rows[] = {
    // The first letter after the numeric fields ends the directive.
    {"%-2nearly finish before late start",
     "D[%-2n sig=%-2n layout flag=- width=2 conv=n] "
     "L[early finish before late start]"},
    {"%%", "D[%% sig=%% layout conv=%]"},
    {"90%%", "L[90] D[%% sig=%% layout conv=%]"},
    {"%@%*s is not a defined style.",
     "D[%@% sig=%@% layout flag=@ conv=%] L[*s is not a defined style.]"},
    {"Cumulative Col%", "L[Cumulative Col] S"},
    {"%g% CI", "D[%g sig=%g value conv=g args=v1] S L[ CI]"},
    {"Marker Size (%):", "L[Marker Size (] S L[):]"},
    {"95% Confidence Limits", "L[95] S L[ Confidence Limits]"},
    {"%/*line number*/@ld",
     "D[%/*line number*/@ld sig=%@ld value comment=line number flag=@ long "
     "conv=d args=v1]"},
    {"%6h, %/*var name */*v ",
     "D[%6h sig=%6h layout width=6 conv=h] L[, ] "
     "D[%/*var name */*v sig=%*v value comment=var name  width=* conv=v "
     "args=w1,v2] L[ ]"},
    {"%#2,*#3,s",
     "D[%#2,*#3,s sig=%*s value #2 width=* *#3 conv=s args=w2,v3]"},
    {"%#2*s", "D[%#2*s sig=%*s value #2 width=* conv=s args=w2,v3]"},
    {"%#1,8.98f", "D[%#1,8.98f sig=%8.98f value #1 width=8 prec=98 conv=f "
                  "args=v1]"},
    {"%#2b \xE3\x81\xAE%#1b",
     "D[%#2b sig=%b value #2 conv=b args=v2] L[ \xE3\x81\xAE] "
     "D[%#1b sig=%b value #1 conv=b args=v1]"},
    {"%#3*#4s x %#1*#2s",
     "D[%#3*#4s sig=%*s value #3 width=* *#4 conv=s args=w3,v4] L[ x ] "
     "D[%#1*#2s sig=%*s value #1 width=* *#2 conv=s args=w1,v2]"},
    {"%nPay Interval:  %-1.-12s      Compound Interval:%-1.-12s",
     "D[%n sig=%n layout conv=n] L[Pay Interval:  ] "
     "D[%-1.-12s sig=%-1.-12s value flag=- width=1 prec=-12 conv=s args=v1] "
     "L[      Compound Interval:] "
     "D[%-1.-12s sig=%-1.-12s value flag=- width=1 prec=-12 conv=s args=v2]"},
    {"%aNumber of observations used = %ll%n",
     "D[%a sig=%a layout conv=a] L[Number of observations used = ] "
     "D[%ll sig=%ll value long conv=l args=v1] D[%n sig=%n layout conv=n]"},
    {"%9.$f %*.*f",
     "D[%9.$f sig=%9.$f value width=9 prec=$ conv=f args=v1] L[ ] "
     "D[%*.*f sig=%*.*f value width=* prec=* conv=f args=w2,p3,v4]"},
    {"%li%c %lu", "D[%li sig=%li value long conv=i args=v1] "
                  "D[%c sig=%c value conv=c args=v2] L[ ] "
                  "D[%lu sig=%lu value long conv=u args=v3]"},
    // Every form of the plot title takes the same eight arguments.
    {"Plot of %*s%1s%*s.%+*t  Legend: A = 1 obs, B = 2 obs, etc.%0d%0s",
     "L[Plot of ] D[%*s sig=%*s value width=* conv=s args=w1,v2] "
     "D[%1s sig=%1s value width=1 conv=s args=v3] "
     "D[%*s sig=%*s value width=* conv=s args=w4,v5] L[.] "
     "D[%+*t sig=%+*t layout flag=+ width=* conv=t args=w6] "
     "L[  Legend: A = 1 obs, B = 2 obs, etc.] "
     "D[%0d sig=%0d value width=0 conv=d args=v7] "
     "D[%0s sig=%0s value width=0 conv=s args=v8]"},
    {"Plot of %*s%1s%*s.%0d%0d%0s  A=1, B=2, etc.",
     "L[Plot of ] D[%*s sig=%*s value width=* conv=s args=w1,v2] "
     "D[%1s sig=%1s value width=1 conv=s args=v3] "
     "D[%*s sig=%*s value width=* conv=s args=w4,v5] L[.] "
     "D[%0d sig=%0d value width=0 conv=d args=v6] "
     "D[%0d sig=%0d value width=0 conv=d args=v7] "
     "D[%0s sig=%0s value width=0 conv=s args=v8] L[  A=1, B=2, etc.]"},
    {"", ""},
    {"\\nZoom in", "L[\\nZoom in]"},
    {"&#x0058;&#x0305;=%*s",
     "L[&#x0058;&#x0305;=] D[%*s sig=%*s value width=* conv=s args=w1,v2]"},
    {"/Press /S to stop exact computations, /G to go (continue).",
     "L[/Press /S to stop exact computations, /G to go (continue).]"},
    {"Zoom/Scroll Speed (%):", "L[Zoom/Scroll Speed (] S L[):]"},
    {"/*-- for rc only --*/", "L[/*-- for rc only --*/]"},
    // A "%" that begins no directive: what followed it is literal text.
    {"%/*no end", "S[comment] L[/*no end]"},
    {"%5.x", "S[precision] L[5.x]"},
    {"%#x", "S L[#x]"},
    {"%", "S"},
    {"%\xC3\xA9t\xC3\xA9", "S L[\xC3\xA9t\xC3\xA9]"},
    {"%long", "D[%lo sig=%lo unknown long conv=o] L[ng]"},
    {"%l%", "D[%l sig=%l value conv=l args=v1] S"},
    {"%\"x%\"", "D[%\" sig=%\" layout conv=\"] L[x] D[%\" sig=%\" layout "
                "conv=\"]"},
};

TEST(CheckerTextReader, ReadsEveryCase) {
  for (const Row &row : rows) {
    // Adds the text to a failure message, since all rows run through the same comparison.
    SCOPED_TRACE(row.text);
    EXPECT_EQ(describe(qzcheck::read_text(row.text)), row.segments);
  }
}

// The segments cover the text exactly, in order, for every prefix and
// suffix of every case: the cut ends inside comments, numbers and
// precisions.
TEST(CheckerTextReader, SegmentsCoverAnyCutOfTheText) {
  for (const Row &row : rows) {
    const std::string text = row.text;
    // The cut runs up to and including the size, so the empty piece and the whole text are tried
    // too: "%%" gives "" and "%%", then "%" and "%", then "%%" and "". Cuts go by bytes and so
    // also fall inside the UTF-8 characters of some rows.
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
      for (const std::string &piece : {text.substr(0, cut), text.substr(cut)}) {
        SCOPED_TRACE(piece);
        std::string joined;
        std::size_t offset = 0;
        for (const Segment &s : qzcheck::read_text(piece)) {
          // Each segment must start where the one before it ended, counted in bytes, which rules
          // out gaps and overlaps.
          EXPECT_EQ(s.offset, offset);
          joined += s.text;
          offset += s.text.size();
        }
        // The offsets alone would not notice a missing end, or a reader that returns no segment
        // for a text that is not empty; the joined text does.
        EXPECT_EQ(joined, piece);
      }
    }
  }
}

} // namespace
