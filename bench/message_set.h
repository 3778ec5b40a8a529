// The message set that every format is loaded with, and the probes that the
// benchmarks look up in it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qzbench {

struct Message {
  int group = 0;
  int number = 0;
  std::string text; // empty: the message has no text
};

// One lookup to make: a message of the set, or a key that no format holds.
struct Probe {
  int group = 0;
  int number = 0;
  int message = -1; // index into the set, -1 for a key that is not there
};

struct MessageSet {
  std::vector<Message> messages; // sorted by group, then number

  std::size_t text_bytes() const; // distinct texts with their NULs
  int largest_group() const;
};

// Reads a complete message list (a .msg file, or a directory of them as
// catalogs/en). Returns false and sets error if the list has a problem.
bool read_message_set(const std::string &path, MessageSet &out,
                      std::string &error);

// The probe lists. Each holds a power-of-two number of probes so that a
// benchmark loop can wrap around with a mask. The same seed gives the same
// lists on every machine.
std::vector<Probe> every_message(const MessageSet &set);
std::vector<Probe> uniform_hits(const MessageSet &set, std::size_t count);
std::vector<Probe> half_missing(const MessageSet &set, std::size_t count);
std::vector<Probe> one_group(const MessageSet &set, int group,
                             std::size_t count);

} // namespace qzbench
