// Before anything is timed, every format must give the set's answer for
// every probe: the text of a message that has one, nothing otherwise. This
// also shows that gettext really searched its .mo rather than handing back
// the msgid.
#pragma once

#include "message_set.h"

#include <string>
#include <vector>

namespace qzbench {

template <typename Format>
bool answers_as_the_set(const Format &format,
                        const std::vector<typename Format::Query> &queries,
                        const MessageSet &set, const std::vector<Probe> &probes,
                        std::string &error) {
  typename Format::Scratch scratch;
  for (std::size_t i = 0; i < probes.size(); ++i) {
    const Probe &p = probes[i];
    const std::string expected =
        p.message >= 0 ? set.messages[p.message].text : std::string();
    const void *found = format.find(queries[i], scratch);
    const std::string where = std::string(Format::name) + ": message " +
                              std::to_string(p.group) + "/" +
                              std::to_string(p.number);
    if (expected.empty() && found != nullptr) {
      error = where + " should not be found";
      return false;
    }
    if (!expected.empty() &&
        (found == nullptr || format.text(found) != expected)) {
      error = where + " should be \"" + expected + "\"";
      return false;
    }
  }
  return true;
}

} // namespace qzbench
