// Stands in for the text reader's checks where the checker is not part of
// the tree.
#include "checks.h"

namespace qzfuzz {

bool have_text_reader() { return false; }

std::string check_text_reader(std::string_view) { return ""; }

} // namespace qzfuzz
