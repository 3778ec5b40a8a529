// The catalog instance: a record of twelve slots in a pool of its own.
#include "module_state.h"

#include <cstddef>

static_assert(sizeof(qzinstance) == QZMSG_INSTANCE_SIZE,
              "the instance record is twelve pointer-sized slots");
static_assert(offsetof(qzinstance, version) == 3 * sizeof(void *));
static_assert(offsetof(qzinstance, context) == 5 * sizeof(void *));
static_assert(offsetof(qzinstance, destroy) == 6 * sizeof(void *));
static_assert(offsetof(qzinstance, pool) == 9 * sizeof(void *));
static_assert(offsetof(qzinstance, probe) == 11 * sizeof(void *));

namespace qzrt {

void *services = nullptr;

namespace {

uint32_t version(void *instance, uint64_t *a, uint64_t *b, uint64_t *c) {
  if (instance == nullptr)
    return qzrc_badhandle;
  *a = 3;
  *b = 2;
  *c = 1;
  return qzrc_ok;
}

uint32_t version2(void *instance, uint64_t *a, uint64_t *b, uint64_t *c) {
  if (instance == nullptr)
    return qzrc_badhandle;
  *a = 1;
  *b = 1;
  *c = 1;
  return qzrc_ok;
}

uint32_t destroy(void *instance) {
  if (instance == nullptr)
    return qzrc_badhandle;
  // The record lives in the pool, so read the pool before destroying it.
  void *pool = static_cast<qzinstance *>(instance)->pool;
  host_entry<qzpooldestroy_fn>(pool, QZPOOL_DESTROY)(pool);
  return qzrc_ok; // whatever the pool reports
}

int64_t probe(void *instance) {
  if (instance == nullptr)
    return static_cast<int32_t>(qzrc_badhandle); // sign-extended
  return 0;
}

} // namespace

void *create_instance(void *context, void *reporter) {
  void *const table = services;
  if (table == nullptr)
    return nullptr; // qzextent has not been called: nothing to ask
  qzpooloptions options = {};
  void *pool = host_entry<qzcreatepool_fn>(table, QZSERVICES_CREATEPOOL)(
      table, &options, reporter, QZMSG_POOL_NAME);
  if (pool == nullptr)
    return nullptr;
  void *memory = host_entry<qzpoolalloc_fn>(pool, QZPOOL_ALLOC)(
      pool, sizeof(qzinstance), 0);
  if (memory == nullptr) {
    if (reporter != nullptr)
      report(reporter, QZMSG_REPORT_KIND_NOMEMORY,
             static_cast<int32_t>(qzrc_nomemory), qzrc_nomemory);
    host_entry<qzpooldestroy_fn>(pool, QZPOOL_DESTROY)(pool);
    return nullptr;
  }
  // Only the tag and the named slots are written; the others keep what the
  // pool delivered.
  auto *instance = static_cast<qzinstance *>(memory);
  instance->tag = QZMSG_INSTANCE_TAG;
  instance->version = version;
  instance->version2 = version2;
  instance->context = context;
  instance->destroy = destroy;
  instance->pool = pool;
  instance->lookup = lookup;
  instance->probe = probe;
  return instance;
}

} // namespace qzrt

extern "C" __attribute__((visibility("default"))) uint32_t
qzextent(void *services) {
  qzrt::services = services;
  return qzrc_ok;
}
