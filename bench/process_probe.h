// Load time and resident memory of a format, each measured in a child
// process forked before the parent has loaded anything, so that every
// measurement starts from a process that has never seen the format.
#pragma once

#include "message_set.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace qzbench {

struct ProcessFigures {
  double load_us = 0;      // median, open to the first text
  double resident_kib = 0; // added after loading and touching every text
  std::string error;
};

// Resident set of this process, in KiB.
double resident_kib();

// Runs work in a forked child and returns the number it writes, or a
// negative number if the child failed.
double in_child(const std::function<double()> &work);

template <typename Format, typename Make>
ProcessFigures measure_process(Make make, const std::vector<Probe> &all,
                               int trials) {
  ProcessFigures out;
  std::vector<double> times;
  for (int i = 0; i < trials; ++i) {
    const double t = in_child([&] {
      Format format = make();
      const auto first = format.queries({all.front()});
      typename Format::Scratch scratch;
      std::string error;
      const auto start = std::chrono::steady_clock::now();
      if (!format.open(error) || format.find(first[0], scratch) == nullptr)
        return -1.0;
      const auto end = std::chrono::steady_clock::now();
      return std::chrono::duration<double, std::micro>(end - start).count();
    });
    if (t < 0) {
      out.error = "could not load and find the first message";
      return out;
    }
    times.push_back(t);
  }
  std::sort(times.begin(), times.end());
  out.load_us = times[times.size() / 2];
  out.resident_kib = in_child([&] {
    Format format = make();
    const auto queries = format.queries(all);
    typename Format::Scratch scratch;
    std::string error;
    const double before = resident_kib();
    if (!format.open(error))
      return -1.0;
    std::size_t sum = 0;
    for (const auto &q : queries)
      if (const void *text = format.find(q, scratch))
        sum += format.touch(text);
    const double after = resident_kib();
    return sum == 0 ? -1.0 : after - before;
  });
  if (out.resident_kib < 0)
    out.error = "could not load and touch every text";
  return out;
}

} // namespace qzbench
