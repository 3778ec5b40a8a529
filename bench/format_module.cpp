/*
 * Loads the module, makes one instance from it and sends each lookup through that instance; the
 * queries are computed identifiers and need no open module.
 */
#include "format_module.h"

#include "touch.h"

namespace qzbench {

// The body runs before the members are released, so the instance goes while its module is still
// held.
ModuleFormat::~ModuleFormat() {
  if (instance_ != nullptr)
    instance_->destroy(instance_);
}

bool ModuleFormat::open(std::string &error) {
  module_ = qzhost::Module::open(path_, error);
  if (module_ == nullptr)
    return false;
  // Kept as members so that they last as long as the instance, which is given the reporter's
  // handle.
  services_ = std::make_unique<qzhost::Services>();
  reporter_ = std::make_unique<qzhost::Reporter>(*services_);
  if (module_->extent(*services_) != qzrc_ok) {
    error = path_ + ": qzextent failed";
    return false;
  }
  instance_ = module_->create(nullptr, reporter_->handle());
  if (instance_ == nullptr) {
    error = path_ + ": the factory made no instance";
    return false;
  }
  return true;
}

std::vector<ModuleFormat::Query>
ModuleFormat::queries(const std::vector<Probe> &probes) const {
  std::vector<Query> out;
  out.reserve(probes.size());
  for (const Probe &p : probes)
    out.push_back(qzmsg_identifier(static_cast<std::uint32_t>(p.group),
                                   static_cast<std::uint32_t>(p.number)));
  return out;
}

std::size_t ModuleFormat::touch(const void *found) const {
  return touch_bytes(static_cast<const char *>(found));
}

} // namespace qzbench
