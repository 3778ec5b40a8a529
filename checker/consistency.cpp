/*
 * Compares the directives of a translation with those of its English text. compare_pair matches
 * the value directives by position in argument order and looks at argument numbers only if their
 * signatures agree. compare_layout then counts the layout directives of both sides and either
 * records a difference as an adaptation or reports the first one it cannot excuse. At the end all
 * signatures are compared in text order, so that a change of order which neither step recorded is
 * still marked. check_own_numbering is the separate way for texts without an English side.
 */
#include "consistency.h"

#include <algorithm>
#include <map>

namespace qzcheck {

namespace {

std::string quoted(const std::string &s) { return "\"" + s + "\""; }

// Lists the argument numbers for a message, such as "2, 3"; a slot with argument 0 is written as
// "none".
std::string slot_list(const Directive &d) {
  std::string out;
  for (const Slot &s : d.slots) {
    if (!out.empty())
      out += ", ";
    out += s.argument == 0 ? std::string("none") : std::to_string(s.argument);
  }
  return out;
}

// The layout directives as the rule compares them: tab directives by their
// form (absolute, relative, from an argument), so that their columns may
// differ; every other directive by its signature.
struct LayoutItem {
  // What is counted and matched. It equals the signature except for tab directives, where tab_key
  // leaves out the column.
  std::string key;
  std::string signature;
  std::string written;          // the directive as the text writes it
  bool followed_by_tab = false; // "%n" directly followed by a tab directive
  std::string next_tab_key;
};

// Writes "N" in place of a counted width, so that "%30t" and "%40t" share the key "%Nt" and differ
// only in their signatures.
std::string tab_key(const Directive &d) {
  std::string key = "%";
  if (d.flag)
    key += d.flag;
  if (d.width == WidthType::star)
    key += '*';
  else if (d.width == WidthType::count)
    key += "N";
  // Takes the signature from its dot up to, but without, the conversion letter: from one that ends
  // in ".5t" this is ".5". A directive with a precision must have a dot in its signature, because
  // substr throws when find returns npos.
  if (d.precision != PrecisionType::none)
    key += d.signature.substr(d.signature.find('.'),
                              d.signature.size() - d.signature.find('.') - 1);
  return key + "t";
}

std::vector<LayoutItem> layout_items(const std::vector<Segment> &segments) {
  std::vector<LayoutItem> items;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const Segment &s = segments[i];
    if (s.type != SegmentType::directive ||
        s.directive.kind != DirectiveKind::layout)
      continue;
    const Directive &d = s.directive;
    LayoutItem item;
    item.signature = d.signature;
    item.written = std::string(d.text);
    item.key = d.conversion == 't' ? tab_key(d) : d.signature;
    // The tab must be the very next segment; even a single space between the two makes this a
    // plain line break.
    if (d.signature == "%n" && i + 1 < segments.size() &&
        segments[i + 1].type == SegmentType::directive &&
        segments[i + 1].directive.conversion == 't') {
      item.followed_by_tab = true;
      item.next_tab_key = tab_key(segments[i + 1].directive);
    }
    items.push_back(std::move(item));
  }
  return items;
}

std::size_t count_strays(const std::vector<Segment> &segments) {
  return static_cast<std::size_t>(
      std::count_if(segments.begin(), segments.end(), [](const Segment &s) {
        return s.type == SegmentType::stray_percent;
      }));
}

// Length of the longest common subsequence of the keys. row holds the results for the part of a
// after i, next those from i on; both are filled from the end, and their last cell stays 0. For
// "%n" "%w" against "%w" "%n" the result is 1.
std::size_t lcs_length(const std::vector<LayoutItem> &a,
                       const std::vector<LayoutItem> &b) {
  std::vector<std::size_t> row(b.size() + 1, 0), next(b.size() + 1, 0);
  for (std::size_t i = a.size(); i-- > 0;) {
    for (std::size_t j = b.size(); j-- > 0;)
      next[j] =
          a[i].key == b[j].key ? row[j + 1] + 1 : std::max(row[j], next[j + 1]);
    std::swap(row, next);
  }
  return row[0];
}

void compare_layout(const std::vector<Segment> &english,
                    const std::vector<Segment> &translation, bool other_wording,
                    PairComparison &out) {
  const std::vector<LayoutItem> e = layout_items(english);
  const std::vector<LayoutItem> t = layout_items(translation);
  std::map<std::string, int> e_count, t_count;
  for (const LayoutItem &i : e)
    ++e_count[i.key];
  for (const LayoutItem &i : t)
    ++t_count[i.key];

  // Tab keys that begin the continuation lines of the English text.
  std::set<std::string> indent_tabs;
  std::size_t e_indented = 0, t_indented = 0;
  for (const LayoutItem &i : e)
    if (i.followed_by_tab) {
      // Only these tabs count as continuation indents in the translation, so a tab that English
      // never puts after "%n" cannot excuse an added line.
      indent_tabs.insert(i.next_tab_key);
      ++e_indented;
    }
  for (const LayoutItem &i : t)
    if (i.followed_by_tab && indent_tabs.count(i.next_tab_key))
      ++t_indented;
  // An added line needs both a further indented break and a further "%n", so the smaller surplus
  // counts. Say English has two "%n", one of them indented, and the translation has three, two of
  // them indented: min(1, 1) allows one more "%n" and one more indent tab. With four "%n" the
  // minimum is still 1, and the surplus of 2 is not excused as added lines.
  int added_breaks = 0;
  if (t_indented > e_indented && t_count["%n"] > e_count["%n"])
    added_breaks = std::min(static_cast<int>(t_indented - e_indented),
                            t_count["%n"] - e_count["%n"]);
  int indent_tabs_left = added_breaks;

  const std::size_t strays = count_strays(translation);
  const std::size_t e_strays = count_strays(english);
  // Only stray percents beyond those of the English text can stand for a missing "%%". With one in
  // English and three here, up to two missing "%%" are excused.
  int stray_budget =
      strays > e_strays ? static_cast<int>(strays - e_strays) : 0;

  // A key may stand on one side alone, so the loop runs over the keys of both; the [] used there
  // gives the other side a count of 0.
  std::set<std::string> keys;
  for (const auto &[k, n] : e_count)
    keys.insert(k);
  for (const auto &[k, n] : t_count)
    keys.insert(k);
  // A directive named as the text writes it ("%30t"), not by its key.
  const auto as_written = [](const std::vector<LayoutItem> &items,
                             const std::string &k) {
    for (const LayoutItem &i : items)
      if (i.key == k)
        return quoted(i.written);
    return quoted(k);
  };
  std::string problem;
  // Every key is visited even after a problem, but only the first problem in key order is kept.
  for (const std::string &k : keys) {
    const int missing = e_count[k] - t_count[k];
    if (missing > 0) {
      // Any number of "%w" may be left out, while an additional one finds no excuse below and
      // becomes a problem.
      if (k == "%w")
        out.adaptations.insert(leave_out_word_break);
      else if (k == "%%" && missing <= stray_budget) {
        // The missing number has to fit into the budget as a whole; a part of it is not excused.
        stray_budget -= missing;
        out.adaptations.insert(stray_for_percent);
      } else if (other_wording)
        out.adaptations.insert(other_english_wording);
      else if (problem.empty())
        problem = "the English " + as_written(e, k) + " is missing" +
                  (missing > 1 ? " " + std::to_string(missing) + " times"
                               : std::string());
    } else if (missing < 0) {
      // For surplus directives the other wording excuses only "%n", whereas for missing ones it
      // excuses every kind.
      const int extra = -missing;
      if (k == "%n" && extra <= added_breaks)
        out.adaptations.insert(add_line_break);
      else if (indent_tabs.count(k) && extra <= indent_tabs_left) {
        // The tabs are used up across keys, because English may indent with several tab forms that
        // share the same added lines.
        indent_tabs_left -= extra;
        out.adaptations.insert(add_line_break);
      } else if (k == "%n" && other_wording)
        out.adaptations.insert(other_english_wording);
      else if (problem.empty())
        problem = as_written(t, k) + " is not in the English text" +
                  (extra > 1 ? " (" + std::to_string(extra) + " more)"
                             : std::string());
    }
  }
  // Order and columns are compared only if the counts are accounted for. Adaptations found up to
  // here stay in the result.
  if (!problem.empty()) {
    out.layout_problem = problem;
    return;
  }
  // The number of directives that both sides hold, whatever their order. If the longest common
  // subsequence is shorter, at least one of them moved: "%n" "%w" against "%w" "%n" has 2 in
  // common but a subsequence of 1.
  std::size_t common = 0;
  for (const auto &[k, n] : e_count)
    common += static_cast<std::size_t>(std::min(n, t_count[k]));
  if (lcs_length(e, t) < common)
    out.adaptations.insert(move_layout_directive);
  // Tabs of the same form whose columns differ.
  std::map<std::string, std::multiset<std::string>> e_tabs, t_tabs;
  // Key and signature differ only where tab_key replaced something, so this picks the tabs that
  // have a column to compare.
  for (const LayoutItem &i : e)
    if (i.key != i.signature)
      e_tabs[i.key].insert(i.signature);
  for (const LayoutItem &i : t)
    if (i.key != i.signature)
      t_tabs[i.key].insert(i.signature);
  // The multisets ignore order: the same two columns swapped are no change of column. Forms that
  // occur in unequal numbers are left out, as their sets would differ anyway.
  for (const auto &[k, sigs] : e_tabs)
    if (t_tabs[k].size() == sigs.size() && t_tabs[k] != sigs)
      out.adaptations.insert(move_tab_column);
}

std::vector<std::string> all_signatures(const std::vector<Segment> &s) {
  std::vector<std::string> out;
  for (const Segment &seg : s)
    if (seg.type == SegmentType::directive)
      out.push_back(seg.directive.signature);
  return out;
}

} // namespace

// The pointers lead into the given segments, so the vector must outlive the result.
std::vector<const Directive *> value_sequence(const std::vector<Segment> &s) {
  std::vector<const Directive *> out;
  for (const Segment &seg : s)
    if (seg.type == SegmentType::directive &&
        seg.directive.kind == DirectiveKind::value)
      out.push_back(&seg.directive);
  if (text_numbers_arguments(s)) {
    // A first slot without a number sorts behind those numbered up to max_count instead of before
    // them; the stable sort keeps such directives in text order.
    auto first = [](const Directive *d) {
      const int a = d->slots.empty() ? 0 : d->slots.front().argument;
      return a == 0 ? max_count + 1 : a;
    };
    std::stable_sort(out.begin(), out.end(),
                     [&](const Directive *a, const Directive *b) {
                       return first(a) < first(b);
                     });
  }
  return out;
}

std::vector<const Directive *> layout_sequence(const std::vector<Segment> &s) {
  std::vector<const Directive *> out;
  for (const Segment &seg : s)
    if (seg.type == SegmentType::directive &&
        seg.directive.kind == DirectiveKind::layout)
      out.push_back(&seg.directive);
  return out;
}

PairComparison compare_pair(const std::vector<Segment> &english,
                            const std::vector<Segment> &translation,
                            bool other_wording) {
  PairComparison out;
  const std::vector<const Directive *> ev = value_sequence(english);
  const std::vector<const Directive *> tv = value_sequence(translation);
  const bool numbered = text_numbers_arguments(translation);
  if (ev.size() != tv.size()) {
    out.value_problem = "the English text takes " + std::to_string(ev.size()) +
                        " values, this one " + std::to_string(tv.size());
  } else {
    // Positions in the message count from 1 in argument order, which in a numbered translation
    // need not be the order of the text.
    for (std::size_t i = 0; i < ev.size(); ++i) {
      if (ev[i]->signature != tv[i]->signature) {
        out.value_problem = "value " + std::to_string(i + 1) + " is " +
                            quoted(ev[i]->signature) + " in English, " +
                            quoted(tv[i]->signature) + " here";
        break;
      }
    }
  }
  // The pairs by index below mean something only when both sequences have equal length and
  // signatures.
  if (out.value_problem.empty()) {
    // Each value must take the arguments that the English one takes.
    std::map<int, int> named;
    for (std::size_t i = 0; i < ev.size(); ++i) {
      for (const Slot &slot : tv[i]->slots)
        if (slot.argument != 0)
          ++named[slot.argument];
      if (ev[i]->slots.size() != tv[i]->slots.size())
        continue; // cannot happen with equal signatures
      bool equal = true;
      for (std::size_t k = 0; k < ev[i]->slots.size(); ++k)
        equal = equal && ev[i]->slots[k].argument == tv[i]->slots[k].argument;
      if (!equal && out.argument_problem.empty())
        out.argument_problem =
            quoted(std::string(tv[i]->text)) + " takes argument " +
            slot_list(*tv[i]) + " where the English " +
            quoted(std::string(ev[i]->text)) + " takes " + slot_list(*ev[i]);
    }
    // A number named twice or beyond the English slots replaces the message found above. With two
    // English slots and a translation that names 1 twice, the result is "argument 1 is named 2
    // times".
    if (numbered) {
      const auto total = static_cast<int>(count_slots(english));
      for (const auto &[arg, n] : named) {
        if (n > 1) {
          out.argument_problem = "argument " + std::to_string(arg) +
                                 " is named " + std::to_string(n) + " times";
          break;
        }
        if (arg > total) {
          out.argument_problem = "argument " + std::to_string(arg) +
                                 " is named, but the English text takes " +
                                 std::to_string(total);
          break;
        }
      }
    }
  }
  // Runs whatever the values gave, so one pair can carry a value problem and a layout problem
  // together.
  compare_layout(english, translation, other_wording, out);
  out.same = all_signatures(english) == all_signatures(translation);
  out.numbered = numbered;
  // Catches orders that the separate sequences cannot show, such as a value directive and a layout
  // directive that changed places: each kind for itself still looks unchanged. In a numbered
  // translation this may come from reordered values, so it gets its own mark instead of an
  // adaptation.
  if (!out.same && out.adaptations.empty()) {
    if (numbered)
      out.numbered_other_order = true;
    else
      out.adaptations.insert(move_layout_directive);
  }
  return out;
}

std::string check_own_numbering(const std::vector<Segment> &segments) {
  if (!text_numbers_arguments(segments))
    return {};
  std::vector<const Directive *> values;
  std::map<int, int> named;
  for (const Segment &s : segments) {
    if (s.type != SegmentType::directive ||
        s.directive.kind != DirectiveKind::value)
      continue;
    for (const Slot &slot : s.directive.slots)
      ++named[slot.argument];
    values.push_back(&s.directive);
  }
  std::size_t slots = 0;
  for (const Directive *d : values)
    slots += d->slots.size();
  // Since the counts add up to the number of slots, finding each of 1 to N exactly once leaves no
  // room for a number outside that range. Three slots numbered 1, 3, 3 are reported as argument 2
  // named 0 times.
  for (int arg = 1; arg <= static_cast<int>(slots); ++arg) {
    const int n = named.count(arg) ? named[arg] : 0;
    if (n != 1)
      return "argument " + std::to_string(arg) + " is named " +
             std::to_string(n) + " times";
  }
  return {};
}

} // namespace qzcheck
