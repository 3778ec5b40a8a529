// ICU resource bundles made by genrb, a table per group, looked up by key
// with the C API: the group's table, then the message's string in it.
#pragma once

#include "message_set.h"
#include "peer_files.h"

#include <deque>
#include <string>
#include <unicode/ures.h>
#include <vector>

namespace qzbench {

class IcuFormat {
public:
  static constexpr const char *name = "ICU";
  struct Query {
    const char *group;
    const char *message;
  };
  // The group's table is read into a per-thread resource that each lookup
  // reuses, as ICU's fill-in arguments are meant to be used.
  struct Scratch {
    UResourceBundle *table = nullptr;
    Scratch() = default;
    Scratch(const Scratch &) = delete;
    Scratch &operator=(const Scratch &) = delete;
    ~Scratch() {
      if (table != nullptr)
        ures_close(table);
    }
  };

  explicit IcuFormat(const PeerFiles &files) : files_(files) {}
  ~IcuFormat();
  IcuFormat(const IcuFormat &) = delete;
  IcuFormat &operator=(const IcuFormat &) = delete;

  bool open(std::string &error);
  std::vector<Query> queries(const std::vector<Probe> &probes);
  const void *find(Query q, Scratch &scratch) const {
    UErrorCode status = U_ZERO_ERROR;
    scratch.table = ures_getByKey(bundle_, q.group, scratch.table, &status);
    if (U_FAILURE(status))
      return nullptr;
    int32_t length = 0;
    const UChar *text =
        ures_getStringByKey(scratch.table, q.message, &length, &status);
    return U_FAILURE(status) ? nullptr : text;
  }
  std::string text(const void *found) const; // as UTF-8
  std::size_t touch(const void *found) const;
  std::vector<std::string> files() const {
    return {files_.icu_files[0], files_.icu_files[1]};
  }

private:
  const PeerFiles &files_;
  UResourceBundle *bundle_ = nullptr;
  std::deque<std::string> keys_; // stable addresses for the queries
};

} // namespace qzbench
