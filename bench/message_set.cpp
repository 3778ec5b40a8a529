/*
 * Reads the messages into one sorted list and draws the probe lists from it. A probe carries the
 * index of its message, so the list must not be reordered once probes exist. Each random list
 * starts its own engine from a fixed seed, so equal input gives equal lists.
 */
#include "message_set.h"

#include "source_reader.h"
#include "source_tree.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <random>
#include <set>

namespace qzbench {

// Each distinct text counts once with its NUL: ab, ab and c give 3 + 2 = 5.
std::size_t MessageSet::text_bytes() const {
  std::set<std::string> distinct;
  for (const Message &m : messages)
    distinct.insert(m.text);
  std::size_t bytes = 0;
  for (const std::string &t : distinct)
    bytes += t.size() + 1;
  return bytes;
}

// On a tie max_element keeps the first, which is the lowest group number. The set must not be
// empty, which read_message_set ensures when it succeeds.
int MessageSet::largest_group() const {
  std::map<int, std::size_t> sizes;
  for (const Message &m : messages)
    ++sizes[m.group];
  return std::max_element(
             sizes.begin(), sizes.end(),
             [](const auto &a, const auto &b) { return a.second < b.second; })
      ->first;
}

bool read_message_set(const std::string &path, MessageSet &out,
                      std::string &error) {
  std::vector<qzcat::SourceFile> files;
  qzcat::Diagnostics problems;
  if (std::filesystem::is_directory(path)) {
    qzcat::read_source_directory(path, files, problems);
  } else {
    files.emplace_back();
    qzcat::read_source_file(path, files.back(), problems);
  }
  if (!problems.empty()) {
    error = problems.front().format();
    return false;
  }
  out.messages.clear();
  for (const qzcat::SourceFile &f : files)
    for (const qzcat::SourceMessage &m : f.messages) {
      if (m.absent) {
        error = m.file + ": an overlay, not a complete message list";
        return false;
      }
      out.messages.push_back({m.group, m.number, m.text});
    }
  // The sources may come in any order, but genrb_source opens a table whenever the group changes,
  // so the messages of a group must lie together.
  std::sort(out.messages.begin(), out.messages.end(),
            [](const Message &a, const Message &b) {
              return qzcat::catalog_key(a.group, a.number) <
                     qzcat::catalog_key(b.group, b.number);
            });
  if (out.messages.empty()) {
    error = path + ": no messages";
    return false;
  }
  return true;
}

namespace {

using Engine = std::mt19937_64;
constexpr Engine::result_type probe_seed = 0x51A3;

// n must not be zero. The standard fixes what mt19937_64 yields but leaves
// uniform_int_distribution to the library, so the remainder keeps the lists the same everywhere.
std::size_t pick(Engine &engine, std::size_t n) {
  return static_cast<std::size_t>(engine() % n);
}

Probe probe_of(const MessageSet &set, std::size_t index) {
  const Message &m = set.messages[index];
  return {m.group, m.number, static_cast<int>(index)};
}

} // namespace

std::vector<Probe> every_message(const MessageSet &set) {
  std::vector<Probe> out;
  for (std::size_t i = 0; i < set.messages.size(); ++i)
    out.push_back(probe_of(set, i));
  return out;
}

std::vector<Probe> uniform_hits(const MessageSet &set, std::size_t count) {
  Engine engine(probe_seed);
  std::vector<Probe> out;
  for (std::size_t i = 0; i < count; ++i)
    out.push_back(probe_of(set, pick(engine, set.messages.size())));
  return out;
}

std::vector<Probe> half_missing(const MessageSet &set, std::size_t count) {
  // A missing key lies in a group that has messages, so that every format
  // has to search the group rather than turn the group away.
  std::set<std::pair<int, int>> present;
  for (const Message &m : set.messages)
    present.emplace(m.group, m.number);
  Engine engine(probe_seed + 1);
  std::vector<Probe> out;
  while (out.size() < count) {
    const Probe hit = probe_of(set, pick(engine, set.messages.size()));
    if (engine() & 1) {
      out.push_back(hit);
      continue;
    }
    // The number runs from 1 to max_number. One that the group does hold is dropped and the loop
    // draws again, so the list still reaches count.
    const int number = 1 + static_cast<int>(pick(engine, qzcat::max_number));
    if (!present.count({hit.group, number}))
      out.push_back({hit.group, number, -1});
  }
  return out;
}

std::vector<Probe> one_group(const MessageSet &set, int group,
                             std::size_t count) {
  std::vector<std::size_t> members;
  for (std::size_t i = 0; i < set.messages.size(); ++i)
    if (set.messages[i].group == group)
      members.push_back(i);
  Engine engine(probe_seed + 2);
  std::vector<Probe> out;
  // A group without messages gives an empty list, which main reports; the test also keeps pick
  // from dividing by zero.
  for (std::size_t i = 0; i < count && !members.empty(); ++i)
    out.push_back(probe_of(set, members[pick(engine, members.size())]));
  return out;
}

} // namespace qzbench
