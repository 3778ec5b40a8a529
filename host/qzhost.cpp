/*
 * Plays the host for a locale module: it gives out records of function slots, serves the calls
 * that arrive through them and logs each one. A slot function receives the bare record and reaches
 * its C++ object through the owner pointer; unexpected_slot, which does not know the owner's type,
 * finds the log through a process-wide registry instead. Constructors first fill all slots with
 * unexpected_slot and then overwrite the ones they serve. Pools and reporters keep a reference to
 * their services table, which must outlive their use.
 */
#include "qzhost.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>

namespace qzhost {

namespace {

// Owner has to be the type of the object passed to init_record, because the cast from void *
// checks nothing.
template <typename Owner> Owner &owner_of(void *record) {
  return *static_cast<Owner *>(static_cast<HostRecord *>(record)->owner);
}

// Slots the module must not call; any call is logged as unexpected.
template <int Slot> void *unexpected_slot(void *object);

EventLog *log_of_record(void *object);

// Each slot index has its own instance of this function, which is how the event knows the slot
// that was called.
template <int Slot> void *unexpected_slot(void *object) {
  Event e;
  e.kind = EventKind::unexpected;
  e.object = object;
  e.slot = Slot;
  log_of_record(object)->add(e);
  return nullptr;
}

template <std::size_t... I>
void fill_unexpected(HostRecord &record, std::index_sequence<I...>) {
  ((record.slots[I] = reinterpret_cast<void *>(&unexpected_slot<I>)), ...);
}

// Every record's owner starts with a Services& or is a Services; to find the
// log from a bare record, keep a side table from record to log.
std::mutex registry_mutex;
std::vector<std::pair<void *, EventLog *>> registry;

void register_record(void *record, EventLog *log) {
  std::lock_guard lock(registry_mutex);
  registry.emplace_back(record, log);
}

// Has to run before the record's memory goes away. A later record at the same address would
// otherwise match the stale pair first and be given the wrong log, perhaps one already destroyed.
void unregister_record(void *record) {
  std::lock_guard lock(registry_mutex);
  registry.erase(
      std::remove_if(registry.begin(), registry.end(),
                     [&](const auto &p) { return p.first == record; }),
      registry.end());
}

EventLog *log_of_record(void *object) {
  std::lock_guard lock(registry_mutex);
  for (const auto &[record, log] : registry)
    if (record == object)
      return log;
  std::abort(); // a slot of an object that this host never made
}

// Overwrites all eight slots, so an object sets its own slots after this call. The record's
// address becomes its registry key, so the record must stay where it is.
void init_record(HostRecord &record, void *owner, EventLog *log) {
  fill_unexpected(record, std::make_index_sequence<8>{});
  record.owner = owner;
  register_record(&record, log);
}

// One counter for each Fault value, indexed by the enumerator. Being thread_local, they need no
// lock.
thread_local unsigned pending_faults[2] = {0, 0};

// Uses up one injected failure of the calling thread, if there is one.
bool take_injected(Fault fault) {
  unsigned &pending = pending_faults[static_cast<int>(fault)];
  if (pending == 0)
    return false;
  --pending;
  return true;
}

} // namespace

// Counts add up: two calls with a count of 1 leave two failures pending.
void inject_on_this_thread(Fault fault, unsigned count) {
  pending_faults[static_cast<int>(fault)] += count;
}

unsigned injections_pending(Fault fault) {
  return pending_faults[static_cast<int>(fault)];
}

// ---- EventLog --------------------------------------------------------------

void EventLog::add(Event event) {
  // Overwrites whatever the caller put there; it is the right thread because the slot functions
  // call add directly.
  event.thread = std::this_thread::get_id();
  std::lock_guard lock(mutex_);
  events_.push_back(std::move(event));
}

// The copy is made under the lock, so a caller can walk it while other threads keep adding.
std::vector<Event> EventLog::events() const {
  std::lock_guard lock(mutex_);
  return events_;
}

std::size_t EventLog::count(EventKind kind) const {
  std::lock_guard lock(mutex_);
  return static_cast<std::size_t>(
      std::count_if(events_.begin(), events_.end(),
                    [&](const Event &e) { return e.kind == kind; }));
}

void EventLog::clear() {
  std::lock_guard lock(mutex_);
  events_.clear();
}

// ---- Pool ------------------------------------------------------------------

Pool::Pool(Services &services, bool fail_alloc, uint32_t destroy_status)
    : services_(services), fail_alloc_(fail_alloc),
      destroy_status_(destroy_status) {
  init_record(record_, this, &services.log());
  record_.slots[QZPOOL_DESTROY] = reinterpret_cast<void *>(&destroy_slot);
  record_.slots[QZPOOL_ALLOC] = reinterpret_cast<void *>(&alloc_slot);
}

// Frees what the module left behind if it never destroyed the pool. After destroy_slot the list is
// already empty, so no block is freed twice.
Pool::~Pool() {
  release();
  unregister_record(&record_);
}

void Pool::release() {
  std::lock_guard lock(mutex_);
  for (void *block : blocks_)
    std::free(block);
  blocks_.clear();
}

// Counts the blocks held now, so it drops to 0 when the pool is destroyed.
std::size_t Pool::allocations() const {
  std::lock_guard lock(mutex_);
  return blocks_.size();
}

void *Pool::alloc_slot(void *pool, uint64_t size, uint64_t flags) {
  Pool &self = owner_of<Pool>(pool);
  Event e;
  e.kind = EventKind::alloc;
  e.object = pool;
  e.size = size;
  e.flags = flags;
  // Taken before the other conditions are looked at, so an injected failure is used up even by a
  // pool that would refuse anyway.
  const bool injected = take_injected(Fault::alloc);
  void *block = nullptr;
  // malloc(0) may return null, which would look like a refusal, so a size of 0 asks for one byte.
  if (!injected && !self.fail_alloc_ && !self.destroyed_)
    block = std::malloc(size == 0 ? 1 : size);
  e.refused = block == nullptr;
  self.services_.log().add(e);
  if (block == nullptr)
    return nullptr;
  std::memset(block, fill_pattern, size);
  std::lock_guard lock(self.mutex_);
  self.blocks_.push_back(block);
  return block;
}

// Frees the blocks, and with them any instance record living there, whatever status is returned.
// The Pool object itself stays with its Services, so the handle still leads to a live record whose
// alloc now answers null.
uint32_t Pool::destroy_slot(void *pool) {
  Pool &self = owner_of<Pool>(pool);
  Event e;
  e.kind = EventKind::pool_destroy;
  e.object = pool;
  self.services_.log().add(e);
  self.release();
  self.destroyed_ = true;
  return self.destroy_status_;
}

// ---- Services --------------------------------------------------------------

Services::Services() {
  init_record(record_, this, &log_);
  record_.slots[QZSERVICES_CREATEPOOL] =
      reinterpret_cast<void *>(&createpool_slot);
}

Services::~Services() {
  {
    std::lock_guard lock(mutex_);
    pools_.clear();
  }
  unregister_record(&record_);
}

void *Services::createpool_slot(void *services, void *options, void *reporter,
                                const char *name) {
  Services &self = owner_of<Services>(services);
  Event e;
  e.kind = EventKind::createpool;
  e.object = services;
  e.options_given = options != nullptr;
  // Reads 24 bytes, so a non-null options pointer must lead to three 64-bit words. The event keeps
  // its own copy of them.
  if (options != nullptr)
    std::memcpy(e.options.data(), options, sizeof e.options);
  e.reporter = reporter;
  // A std::string must not be built from a null pointer, so a missing name is logged as an empty
  // one.
  e.name = name != nullptr ? name : "";
  const bool injected = take_injected(Fault::createpool);
  e.refused = injected || self.fail_createpool_;
  self.log_.add(e);
  if (e.refused)
    return nullptr;
  auto pool = std::make_unique<Pool>(self, self.fail_alloc_,
                                     self.destroy_status_.load());
  // Fetched before pool is moved from. It stays valid afterwards because moving the unique_ptr
  // does not move the Pool.
  void *handle = pool->handle();
  std::lock_guard lock(self.mutex_);
  self.pools_.push_back(std::move(pool));
  return handle;
}

// Destroyed pools stay in the list, so this counts them too; pools_alive leaves them out.
std::size_t Services::pools_created() const {
  std::lock_guard lock(mutex_);
  return pools_.size();
}

std::size_t Services::pools_alive() const {
  std::lock_guard lock(mutex_);
  return static_cast<std::size_t>(
      std::count_if(pools_.begin(), pools_.end(),
                    [](const auto &p) { return !p->destroyed(); }));
}

// Finds destroyed pools as well, and gives null for an unknown handle. The pointer holds until the
// services table is destroyed, as no pool is removed earlier.
Pool *Services::pool(const void *handle) const {
  std::lock_guard lock(mutex_);
  for (const auto &p : pools_)
    if (p->handle() == handle)
      return p.get();
  return nullptr;
}

// ---- Reporter --------------------------------------------------------------

Reporter::Reporter(Services &services, uint32_t result)
    : services_(services), result_(result) {
  init_record(record_, this, &services.log());
  record_.slots[QZREPORT_VREPORT] = reinterpret_cast<void *>(&vreport_slot);
}

Reporter::~Reporter() { unregister_record(&record_); }

uint32_t Reporter::vreport_slot(void *report, int64_t kind, int64_t status,
                                va_list args) {
  Reporter &self = owner_of<Reporter>(report);
  Event e;
  e.kind = EventKind::vreport;
  e.object = report;
  e.report_kind = kind;
  e.status = status;
  // The caller has to pass at least one variable argument that can be read as unsigned, since
  // va_arg cannot tell whether there is one.
  e.first_argument = va_arg(args, unsigned);
  self.services_.log().add(e);
  return self.result_;
}

// ---- Module ----------------------------------------------------------------

std::string module_name_of(const std::string &path) {
  // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole path.
  // The name is then cut at its first dot: "lib/k9w3fr.so.1" gives "k9w3fr".
  std::string name = path.substr(path.find_last_of('/') + 1);
  const std::size_t dot = name.find('.');
  if (dot != std::string::npos)
    name.resize(dot);
  return name;
}

std::unique_ptr<Module> Module::open(const std::string &path,
                                     std::string &error) {
  std::unique_ptr<Module> module(new Module);
  module->name_ = module_name_of(path);
  // A bare name would make dlopen search the library path; a module is
  // always opened from the file the caller names.
  const std::string file =
      path.find('/') == std::string::npos ? "./" + path : path;
  // RTLD_NOW makes an unresolved function fail here and not at its first call. RTLD_LOCAL keeps
  // one module's symbols from resolving references in libraries loaded later.
  module->library_ = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module->library_ == nullptr) {
    error = dlerror();
    return nullptr;
  }
  module->extent_ = reinterpret_cast<qzextent_fn>(
      dlsym(module->library_, QZMSG_EXTENT_SYMBOL));
  module->factory_ = reinterpret_cast<qzfactory_fn>(
      dlsym(module->library_, module->name_.c_str()));
  // Leaving early from here on destroys module, and its destructor closes the library again.
  if (module->extent_ == nullptr) {
    error = path + ": not a locale module: it does not export " +
            QZMSG_EXTENT_SYMBOL;
    return nullptr;
  }
  if (module->factory_ == nullptr) {
    error = path + ": no factory " + module->name_ +
            ": a locale module exports a factory named after its file (" +
            QZMSG_MODULE_PREFIX + "fr.so exports " + QZMSG_MODULE_PREFIX +
            "fr)";
    return nullptr;
  }
  return module;
}

// library_ is null if dlopen failed. Once the library is unloaded, its functions and the texts
// looked up in it must no longer be used.
Module::~Module() {
  if (library_ != nullptr)
    dlclose(library_);
}

} // namespace qzhost
