// qzbench: lookup, load and size of our locale module against the message
// catalogs in common use (gettext, catgets, ICU resource bundles) and a flat
// array, all loaded with the same message set, in one run.
//
//   qzbench --module build/modules/k9w3en.so --messages catalogs/en
//           [--hot-group N] [--load-trials N] [--show-lookup-code]
//           [Google Benchmark flags]
#include "format_catgets.h"
#include "format_floor.h"
#include "format_gettext.h"
#include "format_icu.h"
#include "format_module.h"
#include "lookup_code.h"
#include "message_set.h"
#include "peer_files.h"
#include "process_probe.h"
#include "report.h"
#include "verify.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

using namespace qzbench;

// This is 65536 and must stay a power of two, because time_lookups wraps its index with a mask.
constexpr std::size_t probe_count = std::size_t{1} << 16;
constexpr int lookup_threads = 16;

struct Options {
  std::string module;
  std::string messages;
  // A negative number means that no group was asked for, and main then takes the largest one.
  int hot_group = -1;
  // parse raises a lower value to 1, because measure_process takes the median of the times and
  // needs at least one.
  int load_trials = 25;
  bool show_lookup_code = false;
};

// Every option but --show-lookup-code takes a value, so a name at the end of the line is refused,
// as is an unknown name.
bool parse(int argc, char **argv, Options &o) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--show-lookup-code") {
      o.show_lookup_code = true;
      continue;
    }
    if (i + 1 >= argc)
      return false;
    const std::string value = argv[++i];
    if (arg == "--module")
      o.module = value;
    else if (arg == "--messages")
      o.messages = value;
    else if (arg == "--hot-group")
      o.hot_group = std::atoi(value.c_str());
    else if (arg == "--load-trials")
      o.load_trials = std::max(1, std::atoi(value.c_str()));
    else
      return false;
  }
  return !o.module.empty() && !o.messages.empty();
}

struct Workloads {
  std::vector<Probe> every, uniform, missing, hot;
};

// Each lookup takes the next probe; the probe lists are a power of two long
// and read in order, so fetching the probe costs next to nothing.
template <typename Format>
void time_lookups(benchmark::State &state, const Format &format,
                  const std::vector<typename Format::Query> &queries) {
  // Each benchmark thread runs this function and so has its own Scratch, which a lookup may
  // change; the format itself is shared between the threads and const.
  typename Format::Scratch scratch;
  // For 65536 queries the mask is 65535, so index 65536 wraps to 0. The list of every message can
  // have any length and must not be timed here.
  const std::size_t mask = queries.size() - 1;
  // Threads start 4099 probes apart, so that they do not read the same probes in step. Thread 15
  // starts at 61485, still inside the list.
  std::size_t i = static_cast<std::size_t>(state.thread_index()) * 4099;
  for (auto _ : state) {
    benchmark::DoNotOptimize(format.find(queries[i & mask], scratch));
    ++i;
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

// Opens the format, checks its answers to present and missing keys against the set, and only then
// registers its four benchmarks. They run later and refer to the format, so the caller must keep
// it alive and in place until they have run.
template <typename Format>
bool prepare(Format &format, const MessageSet &set, const Workloads &w,
             std::string &error) {
  if (!format.open(error))
    return false;
  if (!answers_as_the_set(format, format.queries(w.every), set, w.every,
                          error) ||
      !answers_as_the_set(format, format.queries(w.missing), set, w.missing,
                          error))
    return false;
  struct Work {
    const char *name;
    const std::vector<Probe> *probes;
    int threads;
  };
  for (const Work &work :
       {Work{work_uniform, &w.uniform, 1}, Work{work_missing, &w.missing, 1},
        Work{work_hot, &w.hot, 1},
        Work{work_threads, &w.uniform, lookup_threads}}) {
    // The registered lambda outlives this function, so it shares ownership of the queries instead
    // of referring to a local.
    auto queries = std::make_shared<std::vector<typename Format::Query>>(
        format.queries(*work.probes));
    const std::string name = std::string(work.name) + "/" + Format::name;
    auto *b = benchmark::RegisterBenchmark(
        name.c_str(), [&format, queries](benchmark::State &state) {
          time_lookups(state, format, *queries);
        });
    b->Unit(benchmark::kNanosecond);
    // On a busy machine the fastest repetition is the one least disturbed.
    b->ComputeStatistics("min", [](const std::vector<double> &v) {
      return *std::min_element(v.begin(), v.end());
    });
    // The threaded benchmark goes by the wall clock; the others keep the library's default, CPU
    // time.
    if (work.threads > 1)
      b->Threads(work.threads)->UseRealTime();
  }
  return true;
}

int fail(const std::string &message) {
  std::fprintf(stderr, "qzbench: %s\n", message.c_str());
  return 1;
}

} // namespace

int main(int argc, char **argv) {
  // Initialize takes the flags it knows out of argv. It has to come before parse, which would
  // refuse them as unknown options.
  benchmark::Initialize(&argc, argv);
  Options options;
  if (!parse(argc, argv, options)) {
    std::fputs("usage: qzbench --module FILE.so --messages LIST [--hot-group "
               "N] [--load-trials N] [--show-lookup-code] [benchmark "
               "flags]\n",
               stderr);
    return 2;
  }

  // gettext translates only under a locale other than C or POSIX. C.UTF-8
  // is one, and glibc searches <dir>/C.UTF-8/LC_MESSAGES for it; LANGUAGE
  // would override the locale, so it is cleared.
  unsetenv("LANGUAGE");
  // The forked children inherit the locale, so it is set before the measurements as well as before
  // the lookups in this process.
  if (std::setlocale(LC_ALL, gettext_locale) == nullptr)
    return fail(std::string("cannot set the locale ") + gettext_locale);

  MessageSet set;
  std::string error;
  if (!read_message_set(options.messages, set, error))
    return fail(error);
  Workloads w;
  w.every = every_message(set);
  w.uniform = uniform_hits(set, probe_count);
  w.missing = half_missing(set, probe_count);
  const int hot =
      options.hot_group >= 0 ? options.hot_group : set.largest_group();
  w.hot = one_group(set, hot, probe_count);
  if (w.hot.empty())
    return fail("group " + std::to_string(hot) + " has no messages");

  // From here on there can be a directory on disk. PeerFiles has no destructor, so each exit below
  // calls remove_peer_files itself.
  PeerFiles files;
  if (!make_peer_files(set, files, error)) {
    // A tool can fail after the directory was made. If it was not made, the directory name is
    // empty and nothing is removed.
    remove_peer_files(files);
    return fail(error);
  }

  Report report(options.module, options.messages, set, hot);
  report.load_trials = options.load_trials;
  report.lookup_code = inspect_lookup(options.module);
  report.show_lookup_code = options.show_lookup_code;

  // Loading first, in children, while this process has loaded nothing.
  const auto load = [&](const char *name, auto figures) {
    // A lambda cannot return from main, so it ends the process with std::exit, after the directory
    // has been removed.
    if (!figures.error.empty()) {
      remove_peer_files(files);
      std::exit(fail(std::string(name) + ": " + figures.error));
    }
    report.process[name] = figures;
  };
  // ModuleFormat cannot be copied, but the object that the lambda returns is built directly in its
  // place in the child.
  load(ModuleFormat::name, measure_process<ModuleFormat>(
                               [&] { return ModuleFormat(options.module); },
                               w.every, options.load_trials));
  load(CatgetsFormat::name,
       measure_process<CatgetsFormat>([&] { return CatgetsFormat(files); },
                                      w.every, options.load_trials));
  load(GettextFormat::name,
       measure_process<GettextFormat>([&] { return GettextFormat(files); },
                                      w.every, options.load_trials));
  load(IcuFormat::name,
       measure_process<IcuFormat>([&] { return IcuFormat(files); }, w.every,
                                  options.load_trials));

  // The benchmarks refer to these objects, and the peer formats in turn to files, so all of them
  // must stay until RunSpecifiedBenchmarks returns.
  ModuleFormat module(options.module);
  CatgetsFormat catgets_format(files);
  GettextFormat gettext_format(files);
  IcuFormat icu(files);
  FloorFormat floor(set);
  // The chain stops at the first format that fails, so error holds that format's message.
  const bool ready = prepare(module, set, w, error) &&
                     prepare(catgets_format, set, w, error) &&
                     prepare(gettext_format, set, w, error) &&
                     prepare(icu, set, w, error) &&
                     prepare(floor, set, w, error);
  report.files[ModuleFormat::name] = module.files();
  report.files[CatgetsFormat::name] = catgets_format.files();
  report.files[GettextFormat::name] = gettext_format.files();
  report.files[IcuFormat::name] = icu.files();
  if (!ready) {
    remove_peer_files(files);
    return fail(error);
  }

  CollectingReporter collector;
  benchmark::RunSpecifiedBenchmarks(&collector);
  report.lookup_ns = collector.nanoseconds();
  // The report holds paths into the peer directory, so the directory is kept until the report is
  // printed.
  report.print(stdout);
  remove_peer_files(files);
  benchmark::Shutdown();
  return 0;
}
