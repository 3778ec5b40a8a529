// Internal interface of the module runtime.
#pragma once

#include "qzmsg.h"

#pragma GCC visibility push(hidden)

namespace qzrt {

// The services table handed over by qzextent; the module's only writable
// state.
extern void *services;

uint32_t lookup(void *instance, uint32_t identifier, const char **text_out);

// The factory's work, behind the export that bears the module's name.
void *create_instance(void *context, void *reporter);

// Calls the report object's eighth entry with kind and status widened with
// sign and the variable arguments as its list; returns what it returns.
uint32_t report(void *reporter, int32_t kind, int32_t status, ...);

// Reads entry `index` (counting from 0) of a host object.
template <typename Function> Function host_entry(void *object, int index) {
  return reinterpret_cast<Function const *>(object)[index];
}

} // namespace qzrt

#pragma GCC visibility pop
