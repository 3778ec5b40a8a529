// The message set written out in each peer's own format and built with its
// own tool: a .mo made by msgfmt, a catalog made by gencat and resource
// bundles made by genrb, all in one private directory.
#pragma once

#include "message_set.h"

#include <string>

namespace qzbench {

inline constexpr const char *gettext_domain = "qzbench";
// gettext looks for <dir>/<locale>/LC_MESSAGES/<domain>.mo.
inline constexpr const char *gettext_locale = "C.UTF-8";
inline constexpr const char *icu_locale = "en";

struct PeerFiles {
  std::string directory;   // the private directory holding all of it
  std::string gettext_dir; // for bindtextdomain
  std::string mo_file;
  std::string cat_file;    // for catopen
  std::string icu_package; // for ures_open: a directory path ending in '/'
  std::string icu_files[2];
};

// The key a gettext application would pass for a message: its group and
// number as the catalog names it.
std::string gettext_key(int group, int number);
// ICU table keys: one table per group, one string per message.
std::string icu_group_key(int group);
std::string icu_message_key(int number);

// Writes and builds every peer's files under a new directory in TMPDIR (or
// /tmp). Returns false and sets error if a tool fails.
bool make_peer_files(const MessageSet &set, PeerFiles &out, std::string &error);

// Removes the directory and everything in it.
void remove_peer_files(const PeerFiles &files);

} // namespace qzbench
