// GNU gettext: a .mo file made by msgfmt, the message's group/number as the
// msgid, looked up with dcgettext under a real locale as an application
// does.
#pragma once

#include "message_set.h"
#include "peer_files.h"

#include <deque>
#include <libintl.h>
#include <locale.h>
#include <string>
#include <vector>

namespace qzbench {

class GettextFormat {
public:
  static constexpr const char *name = "gettext";
  using Query = const char *; // the msgid
  struct Scratch {};

  explicit GettextFormat(const PeerFiles &files) : files_(files) {}

  bool open(std::string &error);
  std::vector<Query> queries(const std::vector<Probe> &probes);
  // dcgettext answers a msgid without translation with the msgid itself.
  const void *find(Query key, Scratch &) const {
    const char *text = dcgettext(gettext_domain, key, LC_MESSAGES);
    return text == key ? nullptr : text;
  }
  std::string text(const void *found) const {
    return static_cast<const char *>(found);
  }
  std::size_t touch(const void *found) const;
  std::vector<std::string> files() const { return {files_.mo_file}; }

private:
  const PeerFiles &files_;
  std::deque<std::string> keys_; // stable addresses for the queries
};

} // namespace qzbench
