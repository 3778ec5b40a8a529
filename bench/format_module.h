// Our locale module, loaded and called as a host does: dlopen, qzextent
// with a services table, the factory, then the instance's lookup.
#pragma once

#include "message_set.h"
#include "qzhost.h"

#include <memory>
#include <string>
#include <vector>

namespace qzbench {

class ModuleFormat {
public:
  static constexpr const char *name = "qzmsg";
  using Query = std::uint32_t; // the message identifier
  struct Scratch {};

  explicit ModuleFormat(std::string path) : path_(std::move(path)) {}
  ~ModuleFormat();
  ModuleFormat(const ModuleFormat &) = delete;
  ModuleFormat &operator=(const ModuleFormat &) = delete;

  bool open(std::string &error);
  std::vector<Query> queries(const std::vector<Probe> &probes) const;
  // The lookup stores null for a message without text, so the text it
  // stores is the answer; testing the status as well would add a branch
  // that the other formats do not pay.
  const void *find(Query identifier, Scratch &) const {
    const char *text;
    instance_->lookup(instance_, identifier, &text);
    return text;
  }
  std::string text(const void *found) const {
    return static_cast<const char *>(found);
  }
  std::size_t touch(const void *found) const;
  std::vector<std::string> files() const { return {path_}; }

private:
  std::string path_;
  std::unique_ptr<qzhost::Services> services_;
  std::unique_ptr<qzhost::Reporter> reporter_;
  std::unique_ptr<qzhost::Module> module_;
  qzinstance *instance_ = nullptr;
};

} // namespace qzbench
