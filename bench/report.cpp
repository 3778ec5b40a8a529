/*
 * Keeps one time per benchmark as runs finish, and later prints the whole comparison as Markdown.
 * The reporter stores times under the benchmark's function name and print() looks them up in
 * lookup_ns as "<work>/<format>", so the two spellings must agree. print() only reads, so the
 * timings, process figures, file lists and lookup code must be filled in before it is called.
 */
#include "report.h"

#include "format_catgets.h"
#include "format_floor.h"
#include "format_gettext.h"
#include "format_icu.h"
#include "format_module.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

namespace qzbench {

// function_name leaves out suffixes such as "/threads:16", so the key stays the plain registered
// name. The adjusted time is in the run's own time unit, nanoseconds unless the benchmark picks
// another. A failed run stores nothing.
void CollectingReporter::ReportRuns(const std::vector<Run> &runs) {
  // With repetitions the fastest of them comes after the single runs and
  // replaces them.
  for (const Run &run : runs)
    if (!run.error_occurred &&
        (run.run_type == Run::RT_Iteration || run.aggregate_name == "min"))
      ns_[run.run_name.function_name] = run.GetAdjustedRealTime();
  ConsoleReporter::ReportRuns(runs);
}

// Holds a reference to the set, which must therefore outlive the report.
Report::Report(std::string module, std::string messages, const MessageSet &s,
               int hot)
    : module_path(std::move(module)), messages_path(std::move(messages)),
      set(s), hot_group(hot) {}

namespace {

const char *const peers[] = {CatgetsFormat::name, GettextFormat::name,
                             IcuFormat::name};
const char *const ours = ModuleFormat::name;

// Takes the first "model name" line, as the file repeats it per processor. In "model name\t: X"
// the colon plus two lands on X. If the file or the line is absent, the loop runs out and the
// fallback is returned.
std::string cpu_model() {
  std::ifstream cpuinfo("/proc/cpuinfo");
  std::string line;
  while (std::getline(cpuinfo, line))
    if (line.rfind("model name", 0) == 0) {
      const auto colon = line.find(':');
      if (colon != std::string::npos)
        return line.substr(colon + 2);
    }
  return "unknown processor";
}

std::string today() {
  const std::time_t now = std::time(nullptr);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d", std::localtime(&now));
  return buf;
}

std::string format(const char *pattern, double value) {
  char buf[64];
  std::snprintf(buf, sizeof buf, pattern, value);
  return buf;
}

} // namespace

void Report::print(std::FILE *out) const {
  std::set<int> groups;
  std::size_t hot_size = 0;
  for (const Message &m : set.messages) {
    groups.insert(m.group);
    hot_size += m.group == hot_group;
  }
  // Empty texts are left out here although the message count includes them: two messages with "A"
  // and an empty one make 3 messages but 1 distinct text.
  std::set<std::string> distinct;
  for (const Message &m : set.messages)
    if (!m.text.empty())
      distinct.insert(m.text);

  std::fprintf(out,
               "\nMessage set: %s: %zu messages in %zu groups, %zu "
               "distinct texts, %zu bytes of text with NULs\n",
               messages_path.c_str(), set.messages.size(), groups.size(),
               distinct.size(), set.text_bytes());
  std::fprintf(out, "Module: %s\n", module_path.c_str());
  std::fprintf(out, "Run: %s, %u cores, %s\n\n", today().c_str(),
               std::thread::hardware_concurrency(), cpu_model().c_str());

  struct Row {
    const char *work;
    std::string label;
  };
  const Row rows[] = {
      {work_uniform, "existing keys, uniform over the set"},
      {work_missing, "half of the keys missing"},
      {work_hot, "one hot group (" + std::to_string(hot_group) + ", " +
                     std::to_string(hot_size) + " entries)"},
      {work_threads, "16 threads at once, existing keys (wall time / "
                     "lookups)"}};
  std::fprintf(out, "ns per lookup; in brackets the ratio to %s\n\n", ours);
  std::fprintf(out, "| work | %s | %s | %s | %s | %s | %s / %s |\n", ours,
               peers[0], peers[1], peers[2], FloorFormat::name, ours,
               FloorFormat::name);
  std::fprintf(out, "|---|---|---|---|---|---|---|\n");
  for (const Row &row : rows) {
    // -1 stands for no timing; a measured time is not negative, so cell() can tell them apart.
    const auto ns = [&](const char *name) {
      const auto it = lookup_ns.find(std::string(row.work) + "/" + name);
      return it == lookup_ns.end() ? -1.0 : it->second;
    };
    // A benchmark left out with --benchmark_filter shows as "-".
    const auto cell = [](double value, const char *pattern) {
      return value < 0 ? std::string("-") : format(pattern, value);
    };
    // Both sides are tested before dividing, because two absent values would give -1 / -1 and
    // print as "1.0x".
    const auto ratio = [&](double a, double b) {
      return cell(a < 0 || b < 0 ? -1.0 : a / b, "%.1fx");
    };
    const double base = ns(ours);
    std::string line = "| " + row.label + " | " + cell(base, "%.1f");
    // A peer's ratio is its time over ours: 50 ns against 2 ns prints "50.0 (25.0x)". The last
    // column is ours over the floor, so 2 ns against 0.5 ns gives "4.0x".
    for (const char *peer : peers)
      line +=
          " | " + cell(ns(peer), "%.1f") + " (" + ratio(ns(peer), base) + ")";
    const double floor = ns(FloorFormat::name);
    line += " | " + cell(floor, "%.2f") + " | " + ratio(base, floor) + " |";
    std::fprintf(out, "%s\n", line.c_str());
  }

  std::fprintf(out,
               "\nLoading, size and memory (load: median of %d fresh "
               "processes, files in the page cache)\n\n",
               load_trials);
  std::fprintf(out, "| | %s | %s | %s | %s |\n|---|---|---|---|---|\n", ours,
               peers[0], peers[1], peers[2]);
  // Formats are columns here, so one pass extends three rows side by side, and this order must
  // match the heading above. The floor format has no column.
  const char *const all[] = {ours, peers[0], peers[1], peers[2]};
  std::string load = "| open to first text, us", size = "| file size, bytes",
              rss = "| resident memory added after touching every text, KiB";
  for (const char *name : all) {
    const auto p = process.find(name);
    load += " | " + (p == process.end() ? std::string("-")
                                        : format("%.0f", p->second.load_us));
    rss +=
        " | " + (p == process.end() ? std::string("-")
                                    : format("%.0f", p->second.resident_kib));
    // The error_code overload of file_size does not throw but returns the largest value on
    // failure, so such a file is counted as 0 instead. A format with no files listed shows 0, not
    // "-".
    std::uintmax_t bytes = 0;
    const auto f = files.find(name);
    if (f != files.end())
      for (const std::string &path : f->second) {
        std::error_code ec;
        const auto n = std::filesystem::file_size(path, ec);
        bytes += ec ? 0 : n;
      }
    size += " | " + std::to_string(bytes);
  }
  std::fprintf(out, "%s |\n%s |\n%s |\n", load.c_str(), size.c_str(),
               rss.c_str());

  if (lookup_code.read) {
    std::fprintf(out,
                 "\nLookup code in %s: %d instructions, %d conditional "
                 "moves, %d conditional branches\n",
                 module_path.c_str(), lookup_code.instructions,
                 lookup_code.conditional_moves,
                 lookup_code.conditional_branches);
    if (show_lookup_code)
      for (const std::string &line : lookup_code.listing)
        std::fprintf(out, "%s\n", line.c_str());
  } else {
    std::fprintf(out, "\nLookup code not inspected: %s\n",
                 lookup_code.note.c_str());
  }
}

} // namespace qzbench
