// The factory export, named after the module: k9w3en, k9w3fr, ...
// QZMSG_FACTORY is set per module by the build.
#include "module_state.h"

#ifndef QZMSG_FACTORY
#error "QZMSG_FACTORY must name the module's factory export"
#endif

extern "C" __attribute__((visibility("default"))) void *
QZMSG_FACTORY(void *context, void *reporter) {
  return qzrt::create_instance(context, reporter);
}
