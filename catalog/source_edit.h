// Changing the texts of a group's source file in place: the one writer of
// catalog sources that edits rather than writes anew. Every line it is not
// asked to change stays as it is, comments and alignment included.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace qzcat {

// Per message number of the group: the new text, or nullopt to remove the
// message's line (in a locale's overlay: the key returns to English).
using TextChanges = std::map<int, std::optional<std::string>>;

// The content of a group's file with the changes made. A message line
// keeps what stands before its text ("  572 |"); a new message goes before
// the first message line with a higher number, or at the end. An empty
// content becomes a file that opens the group.
std::string edit_group_source(std::string_view content, int group,
                              const TextChanges &changes);

} // namespace qzcat
