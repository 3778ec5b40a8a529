// How a translation relates to the English text of the same key: the value
// rule, the argument numbers and the layout rule with its adaptations.
#pragma once

#include "text_reader.h"

#include <set>
#include <string>
#include <vector>

namespace qzcheck {

// The layout adaptations that a translation may make, by number.
enum Adaptation : int {
  leave_out_word_break = 1,  // a "%w" left out
  add_line_break = 2,        // "%n" and the indent tab of continuation lines
  move_tab_column = 3,       // a tab directive at another column
  move_layout_directive = 4, // a layout directive in another place
  stray_for_percent = 5,     // a "%%" written as a stray percent
  other_english_wording = 6, // listed keys of some locales only
};

struct PairComparison {
  std::string value_problem;    // empty if the value rule holds
  std::string argument_problem; // empty if the arguments are the English ones
  std::string layout_problem;   // empty if the layout rule holds
  // Equal signatures of all directives in text order.
  bool same = false;
  std::set<int> adaptations;
  // The translation numbers its arguments.
  bool numbered = false;
  // A numbered translation whose directives, in text order, do not carry
  // the English signatures.
  bool numbered_other_order = false;

  bool ok() const {
    return value_problem.empty() && argument_problem.empty() &&
           layout_problem.empty();
  }
};

// The value directives in argument order: text order, or where the text
// numbers its arguments, the order of the number of each first slot.
std::vector<const Directive *> value_sequence(const std::vector<Segment> &s);

// The layout directives in text order.
std::vector<const Directive *> layout_sequence(const std::vector<Segment> &s);

// Compares a translation with its English text. other_wording allows
// adaptation 6 (the key and locale are listed for it).
PairComparison compare_pair(const std::vector<Segment> &english,
                            const std::vector<Segment> &translation,
                            bool other_wording);

// For a text without an English counterpart: its argument numbers, if it has
// any, must name each of its slots' positions 1 to N exactly once. Returns
// the problem, or an empty string.
std::string check_own_numbering(const std::vector<Segment> &segments);

} // namespace qzcheck
