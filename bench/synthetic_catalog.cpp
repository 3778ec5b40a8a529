// qzbench_synthetic: writes a made-up complete message list of full English
// size, so that the lookup can be tuned and compared on a catalog of the
// real shape while the real English catalog is still being written.
//
//   qzbench_synthetic --output synthetic.msg
//
// The shape: 30,733 messages in 185 groups between 139 and 860, group 732
// the largest with 2,611 entries, most groups small; 21,376 distinct
// texts besides the empty one, 24 bytes per message on average, 160 empty
// texts, and numbers that reach past 2047 in the larger groups. The words are
// drawn from the vocabulary of the procedures' output. The same output comes
// out on every machine: the generator uses its own random numbers, not the
// standard library's distributions.
#include "atomic_file.h"
#include "source_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int total_messages = 30733;
constexpr int group_total = 185;
constexpr int largest_group = 732;
constexpr int largest_size = 2611;
constexpr int first_group = 139;
constexpr int last_group = 860;
constexpr int distinct_texts = 21376; // besides the empty one
constexpr int empty_texts = 160;
constexpr int single_entry_groups = 6;

// splitmix64: small, fast and the same everywhere.
class Random {
public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, n).
  std::uint32_t below(std::uint32_t n) {
    return static_cast<std::uint32_t>((next() >> 32) * n >> 32);
  }
  double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
  double normal() { // Box-Muller
    const double u = 1.0 - unit();
    return std::sqrt(-2.0 * std::log(u)) * std::cos(6.283185307179586 * unit());
  }

private:
  std::uint64_t state_;
};

const char *const vocabulary[] = {
    "Estimate",   "Standard",   "Error",       "Variance",    "Model",
    "Parameter",  "Test",       "of",          "the",         "for",
    "Mean",       "Square",     "Sum",         "Squares",     "Source",
    "DF",         "Value",      "Pr",          ">",           "F",
    "Chi-Square", "Likelihood", "Ratio",       "Residual",    "Observations",
    "Variable",   "Variables",  "Missing",     "Number",      "Total",
    "Corrected",  "Analysis",   "Maximum",     "Minimum",     "Correlation",
    "Matrix",     "Covariance", "Confidence",  "Limits",      "Interval",
    "Lower",      "Upper",      "Forecast",    "Series",      "Lag",
    "Seasonal",   "Trend",      "Iteration",   "Convergence", "criterion",
    "satisfied",  "not",        "is",          "are",         "was",
    "with",       "in",         "and",         "or",          "by",
    "to",         "from",       "NOTE:",       "WARNING:",    "ERROR:",
    "Class",      "Level",      "Information", "Levels",      "Response",
    "Profile",    "Weight",     "Frequency",   "Percent",     "Cumulative",
    "Summary",    "Statistics", "Coefficient", "Intercept",   "Effect",
    "Random",     "Fixed",      "Solution",    "Objective",   "Function",
    "Constraint", "Bound",      "Optimal",     "Chart",       "Limit",
    "Subgroup",   "Sample",     "Size",        "Process",     "Control",
    "Label",      "Title",      "Graph",       "Axis",        "%i",
    "%*s",        "%-8.99f",    "%s",          "%n",          "(%i)",
    "=",          ":",          "-",           "option",      "statement",
    "data",       "set",        "invalid",     "specified",   "ignored",
    "used",       "computed",   "because",     "zero",        "negative",
    "singular",   "Hessian",    "gradient",    "step",        "Newton-Raphson",
    "Ridging"};
constexpr std::uint32_t vocabulary_size =
    sizeof vocabulary / sizeof vocabulary[0];

// A text of roughly the given length, made of words.
std::string make_text(Random &random, std::size_t target) {
  std::string text = vocabulary[random.below(vocabulary_size)];
  while (text.size() < target) {
    text += ' ';
    text += vocabulary[random.below(vocabulary_size)];
  }
  return text;
}

// Text lengths are skewed like a catalog's: mostly short labels and
// headings, a tail of long notes.
std::size_t text_length(Random &random) {
  const double length = std::exp(2.92 + 0.6 * random.normal());
  return static_cast<std::size_t>(std::clamp(length, 2.0, 240.0));
}

// Sizes of the groups other than the largest: a few big ones, many small,
// a handful with one entry, adding up to the messages that are left.
std::vector<int> other_group_sizes() {
  const int count = group_total - 1;
  const int wanted = total_messages - largest_size;
  std::vector<double> weight(count);
  for (int i = 0; i < count; ++i)
    weight[i] = 1.0 / std::pow(1.0 + 0.08 * i, 1.6);
  double sum = 0;
  for (int i = 0; i < count - single_entry_groups; ++i)
    sum += weight[i];
  const int share = wanted - single_entry_groups;
  std::vector<int> size(count, 1);
  int given = single_entry_groups;
  for (int i = 0; i < count - single_entry_groups; ++i) {
    size[i] = std::max(2, static_cast<int>(weight[i] / sum * share));
    given += size[i];
  }
  // Rounding leaves some over; spread it over the big groups.
  for (int i = 0; given < wanted; i = (i + 1) % 20, ++given)
    ++size[i];
  return size;
}

struct Message {
  int group;
  int number;
  int text; // index into texts; -1 for the empty text
};

} // namespace

int main(int argc, char **argv) {
  if (argc != 3 || std::strcmp(argv[1], "--output") != 0) {
    std::fputs("usage: qzbench_synthetic --output FILE\n", stderr);
    return 2;
  }
  Random random(0x4B39573362656E63ull);

  // Which groups: 139, 732 and 860 always, the rest drawn from between.
  std::set<int> chosen = {first_group, largest_group, last_group};
  while (chosen.size() < group_total)
    chosen.insert(first_group + 1 +
                  static_cast<int>(random.below(last_group - first_group - 1)));
  std::vector<int> groups;
  for (const int g : chosen)
    if (g != largest_group)
      groups.push_back(g);
  for (std::size_t i = groups.size(); i > 1; --i)
    std::swap(groups[i - 1],
              groups[random.below(static_cast<std::uint32_t>(i))]);

  // Numbers within each group: mostly consecutive with gaps, as numbers
  // are handed out and retired over the years; larger groups have a second
  // block of numbers above 2047.
  std::vector<Message> messages;
  const std::vector<int> sizes = other_group_sizes();
  const auto add_group = [&](int group, int size) {
    int number = 0;
    for (int i = 0; i < size; ++i) {
      if (size >= 1000 && i == size / 2)
        number = std::max(number, 2048 + static_cast<int>(random.below(400)));
      const std::uint32_t r = random.below(100);
      number += r < 62 ? 1 : r < 88 ? 2 : 3 + static_cast<int>(random.below(6));
      messages.push_back({group, number, -1});
    }
  };
  add_group(largest_group, largest_size);
  for (std::size_t i = 0; i < groups.size(); ++i)
    add_group(groups[i], sizes[i]);
  std::sort(messages.begin(), messages.end(), [](const auto &a, const auto &b) {
    return qzcat::catalog_key(a.group, a.number) <
           qzcat::catalog_key(b.group, b.number);
  });

  // The distinct texts, then which message carries which: every text once,
  // the rest repeats of the shorter, commoner texts, and some empty.
  std::vector<std::string> texts;
  std::set<std::string> seen;
  while (texts.size() < distinct_texts) {
    std::string text = make_text(random, text_length(random));
    if (seen.insert(text).second)
      texts.push_back(std::move(text));
  }
  std::vector<int> by_length(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i)
    by_length[i] = static_cast<int>(i);
  std::stable_sort(by_length.begin(), by_length.end(), [&](int a, int b) {
    return texts[a].size() < texts[b].size();
  });
  std::vector<int> order(messages.size());
  for (std::size_t i = 0; i < order.size(); ++i)
    order[i] = static_cast<int>(i);
  for (std::size_t i = order.size(); i > 1; --i)
    std::swap(order[i - 1], order[random.below(static_cast<std::uint32_t>(i))]);
  std::size_t next = 0;
  for (int i = 0; i < empty_texts; ++i)
    messages[order[next++]].text = -1;
  for (int i = 0; i < distinct_texts; ++i)
    messages[order[next++]].text = i;
  while (next < order.size()) {
    // Skewed towards the short end of the length order.
    const double u = random.unit();
    const auto rank = static_cast<std::size_t>(
        u * u * u * static_cast<double>(by_length.size()));
    messages[order[next++]].text = by_length[rank];
  }

  std::string out =
      "# Synthetic message list of full English size, written by "
      "qzbench_synthetic\n# for the benchmarks; not a real catalog.\n";
  int current = -1;
  for (const Message &m : messages) {
    if (m.group != current) {
      current = m.group;
      out += "group " + std::to_string(current) + "\n";
    }
    out +=
        qzcat::format_message_line(m.number, m.text < 0 ? "" : texts[m.text]);
    out += '\n';
  }
  std::string error;
  if (!qzcat::write_file_atomically(argv[2], out, error)) {
    std::fprintf(stderr, "qzbench_synthetic: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
