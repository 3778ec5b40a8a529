/*
 * Looks texts up in one gencat catalog. The queries are plain set and message numbers, so they can
 * be built before open, but find needs an open that succeeded.
 */
#include "format_catgets.h"

#include "touch.h"

namespace qzbench {

CatgetsFormat::~CatgetsFormat() {
  // catopen reports failure as -1, and catalog_ also starts with that value, so a catalog that was
  // never opened is not closed.
  if (catalog_ != reinterpret_cast<nl_catd>(-1))
    catclose(catalog_);
}

bool CatgetsFormat::open(std::string &error) {
  // A name with a slash is opened as it stands, without NLSPATH.
  catalog_ = catopen(files_.cat_file.c_str(), NL_CAT_LOCALE);
  if (catalog_ == reinterpret_cast<nl_catd>(-1)) {
    error = "catopen failed for " + files_.cat_file;
    return false;
  }
  return true;
}

std::vector<CatgetsFormat::Query>
CatgetsFormat::queries(const std::vector<Probe> &probes) const {
  std::vector<Query> out;
  out.reserve(probes.size());
  for (const Probe &p : probes)
    out.push_back({p.group, p.number});
  return out;
}

std::size_t CatgetsFormat::touch(const void *found) const {
  return touch_bytes(static_cast<const char *>(found));
}

} // namespace qzbench
