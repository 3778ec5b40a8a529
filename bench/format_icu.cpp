/*
 * Looks texts up in an ICU bundle by group key and message key, and converts the UTF-16 answers to
 * UTF-8 when they are wanted as strings.
 */
#include "format_icu.h"

#include "touch.h"

#include <map>
#include <unicode/ustring.h>

namespace qzbench {

IcuFormat::~IcuFormat() {
  if (bundle_ != nullptr)
    ures_close(bundle_);
}

bool IcuFormat::open(std::string &error) {
  UErrorCode status = U_ZERO_ERROR;
  bundle_ = ures_open(files_.icu_package.c_str(), icu_locale, &status);
  // The warning is no failure to U_FAILURE, but it means that ICU fell back to the default locale
  // or root instead of finding icu_locale.
  if (U_FAILURE(status) || status == U_USING_DEFAULT_WARNING) {
    error = std::string("ures_open: ") + u_errorName(status);
    return false;
  }
  return true;
}

std::vector<IcuFormat::Query>
IcuFormat::queries(const std::vector<Probe> &probes) {
  // One copy of each key, as an application's string constants would be.
  std::map<std::string, const char *> interned;
  // Two probes in group 3 share one g3 string. The map serves this call only, while the strings
  // stay in keys_.
  const auto intern = [&](std::string key) {
    auto [it, fresh] = interned.emplace(key, nullptr);
    if (fresh) {
      keys_.push_back(std::move(key));
      it->second = keys_.back().c_str();
    }
    return it->second;
  };
  std::vector<Query> out;
  out.reserve(probes.size());
  for (const Probe &p : probes)
    out.push_back(
        {intern(icu_group_key(p.group)), intern(icu_message_key(p.number))});
  return out;
}

std::string IcuFormat::text(const void *found) const {
  const auto *units = static_cast<const UChar *>(found);
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = 0;
  u_strToUTF8(nullptr, 0, &length, units, -1, &status);
  std::string out(static_cast<std::size_t>(length), '\0');
  // The first call only measures and leaves a buffer overflow error in status, with which the
  // second call would return at once.
  status = U_ZERO_ERROR;
  u_strToUTF8(out.data(), length, nullptr, units, -1, &status);
  return out;
}

std::size_t IcuFormat::touch(const void *found) const {
  return touch_bytes(static_cast<const UChar *>(found));
}

} // namespace qzbench
