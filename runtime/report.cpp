/*
 * Turns a variadic call into one passing a va_list to the reporter.
 */
#include "module_state.h"

namespace qzrt {

uint32_t report(void *reporter, int32_t kind, int32_t status, ...) {
  va_list args;
  va_start(args, status);
  const uint32_t result = host_entry<qzvreport_fn>(reporter, QZREPORT_VREPORT)(
      reporter, static_cast<int64_t>(kind), static_cast<int64_t>(status), args);
  // Must run before returning, hence the stored result.
  va_end(args);
  return result;
}

} // namespace qzrt
