/*
 * Looks texts up with gettext, keeping one msgid string per probe for the queries to point at.
 */
#include "format_gettext.h"

#include "touch.h"

namespace qzbench {

bool GettextFormat::open(std::string &error) {
  // This only records the directory; the .mo file is read at a lookup, so a missing file is not
  // noticed here.
  if (bindtextdomain(gettext_domain, files_.gettext_dir.c_str()) == nullptr) {
    error = "bindtextdomain failed";
    return false;
  }
  return true;
}

std::vector<GettextFormat::Query>
GettextFormat::queries(const std::vector<Probe> &probes) {
  std::vector<Query> out;
  out.reserve(probes.size());
  for (const Probe &p : probes) {
    keys_.push_back(gettext_key(p.group, p.number));
    out.push_back(keys_.back().c_str());
  }
  return out;
}

std::size_t GettextFormat::touch(const void *found) const {
  return touch_bytes(static_cast<const char *>(found));
}

} // namespace qzbench
