// The run's results: the benchmark timings collected as they come, and the
// table printed at the end, in Markdown so that it can go into the README
// as it stands.
#pragma once

#include "lookup_code.h"
#include "message_set.h"
#include "process_probe.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace qzbench {

// The kinds of work, as the benchmarks are named: "<work>/<format>".
inline constexpr const char *work_uniform = "uniform";
inline constexpr const char *work_missing = "half-missing";
inline constexpr const char *work_hot = "hot-group";
inline constexpr const char *work_threads = "16-threads";

// Prints what the console reporter prints and keeps the real time per
// lookup of each benchmark (the fastest, with repetitions). With threads,
// that is the wall time divided by the lookups of all threads together.
class CollectingReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run> &runs) override;
  const std::map<std::string, double> &nanoseconds() const { return ns_; }

private:
  std::map<std::string, double> ns_;
};

struct Report {
  Report(std::string module_path, std::string messages_path,
         const MessageSet &set, int hot_group);

  void print(std::FILE *out) const;

  std::string module_path;
  std::string messages_path;
  const MessageSet &set;
  int hot_group;
  int load_trials = 0;
  LookupCode lookup_code;
  bool show_lookup_code = false; // print the listing as well
  std::map<std::string, ProcessFigures> process;
  std::map<std::string, std::vector<std::string>> files;
  std::map<std::string, double> lookup_ns;
};

} // namespace qzbench
