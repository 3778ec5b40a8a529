// The C library's message catalogs: a catalog made by gencat with the group
// as the set and the number as the message, looked up with catgets.
#pragma once

#include "message_set.h"
#include "peer_files.h"

#include <nl_types.h>
#include <string>
#include <vector>

namespace qzbench {

class CatgetsFormat {
public:
  static constexpr const char *name = "catgets";
  struct Query {
    int set;
    int message;
  };
  struct Scratch {};

  explicit CatgetsFormat(const PeerFiles &files) : files_(files) {}
  ~CatgetsFormat();
  CatgetsFormat(const CatgetsFormat &) = delete;
  CatgetsFormat &operator=(const CatgetsFormat &) = delete;

  bool open(std::string &error);
  std::vector<Query> queries(const std::vector<Probe> &probes) const;
  // With a null default, catgets answers a missing message with null.
  const void *find(Query q, Scratch &) const {
    return catgets(catalog_, q.set, q.message, nullptr);
  }
  std::string text(const void *found) const {
    return static_cast<const char *>(found);
  }
  std::size_t touch(const void *found) const;
  std::vector<std::string> files() const { return {files_.cat_file}; }

private:
  const PeerFiles &files_;
  nl_catd catalog_ = reinterpret_cast<nl_catd>(-1);
};

} // namespace qzbench
