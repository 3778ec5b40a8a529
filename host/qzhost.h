// A host toolkit for locale modules: services table, pools, report objects
// and a module loader. The tests and the qzmsg tool use it the way the real
// host uses a module.
//
// Every host object is handed to the module as a record of function slots.
// Pools fill what they allocate with fill_pattern so that a caller can see
// which bytes the module wrote. Every call the module makes is recorded in
// the services table's event log, in order; calls of slots the module has no
// business calling are recorded as unexpected. All of it is thread-safe.
#pragma once

#include "qzmsg.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qzhost {

inline constexpr unsigned char fill_pattern = 0xA5;

// What the module passes to a host object: a record of slots, followed by a
// pointer back to the C++ object that owns it.
struct HostRecord {
  void *slots[8];
  void *owner;
};

enum class EventKind { createpool, alloc, pool_destroy, vreport, unexpected };

struct Event {
  EventKind kind = EventKind::unexpected;
  const void *object = nullptr; // the host object whose slot was called
  std::thread::id thread;       // the thread that made the call
  // createpool and alloc: the host answered null
  bool refused = false;
  // createpool
  bool options_given = false;
  std::array<uint64_t, 3> options{};
  const void *reporter = nullptr;
  std::string name;
  // alloc
  uint64_t size = 0;
  uint64_t flags = 0;
  // vreport
  int64_t report_kind = 0;
  int64_t status = 0;
  unsigned first_argument = 0;
  // unexpected
  int slot = -1;
};

class EventLog {
public:
  void add(Event event);
  std::vector<Event> events() const;
  std::size_t count(EventKind kind) const;
  void clear();

private:
  mutable std::mutex mutex_;
  std::vector<Event> events_;
};

// Failure injection for one thread: the next `count` calls of createpool
// (or of alloc) that arrive on the calling thread are refused, whichever
// services table or pool they reach. Calls on other threads go on as usual,
// so a test can fail some factory calls while other threads make instances.
enum class Fault { createpool, alloc };
void inject_on_this_thread(Fault fault, unsigned count = 1);
// The injected failures of the calling thread not yet used up.
unsigned injections_pending(Fault fault);

class Services;

class Pool {
public:
  Pool(Services &services, bool fail_alloc, uint32_t destroy_status);
  ~Pool();
  Pool(const Pool &) = delete;
  Pool &operator=(const Pool &) = delete;

  void *handle() { return &record_; }
  bool destroyed() const { return destroyed_; }
  std::size_t allocations() const;

private:
  static void *alloc_slot(void *pool, uint64_t size, uint64_t flags);
  static uint32_t destroy_slot(void *pool);
  void release();

  HostRecord record_;
  Services &services_;
  const bool fail_alloc_;
  const uint32_t destroy_status_;
  mutable std::mutex mutex_;
  std::vector<void *> blocks_;
  std::atomic<bool> destroyed_{false};
};

class Services {
public:
  Services();
  ~Services();
  Services(const Services &) = delete;
  Services &operator=(const Services &) = delete;

  void *handle() { return &record_; }
  EventLog &log() { return log_; }

  // Failure injection for the pools made from now on.
  void fail_createpool(bool fail) { fail_createpool_ = fail; }
  void fail_alloc(bool fail) { fail_alloc_ = fail; }
  void pool_destroy_status(uint32_t status) { destroy_status_ = status; }

  std::size_t pools_created() const;
  std::size_t pools_alive() const;
  Pool *pool(const void *handle) const;

private:
  static void *createpool_slot(void *services, void *options, void *reporter,
                               const char *name);

  HostRecord record_;
  EventLog log_;
  std::atomic<bool> fail_createpool_{false};
  std::atomic<bool> fail_alloc_{false};
  std::atomic<uint32_t> destroy_status_{qzrc_ok};
  mutable std::mutex mutex_;
  std::vector<std::unique_ptr<Pool>> pools_;
};

// A report object. Its calls go to the log of the services table it is made
// with; vreport returns the status set here.
class Reporter {
public:
  explicit Reporter(Services &services, uint32_t result = qzrc_ok);
  ~Reporter();
  Reporter(const Reporter &) = delete;
  Reporter &operator=(const Reporter &) = delete;
  void *handle() { return &record_; }

private:
  static uint32_t vreport_slot(void *report, int64_t kind, int64_t status,
                               va_list args);
  HostRecord record_;
  Services &services_;
  uint32_t result_;
};

// A locale module opened with dlopen.
class Module {
public:
  // Opens path and resolves qzextent and the factory named after the file
  // (k9w3fr for .../k9w3fr.so). Returns null and sets error on failure.
  static std::unique_ptr<Module> open(const std::string &path,
                                      std::string &error);
  ~Module();
  Module(const Module &) = delete;
  Module &operator=(const Module &) = delete;

  const std::string &name() const { return name_; }
  uint32_t extent(Services &services) { return extent_(services.handle()); }
  uint32_t extent_raw(void *services) { return extent_(services); }
  qzinstance *create(void *context, void *reporter) {
    return static_cast<qzinstance *>(factory_(context, reporter));
  }

private:
  Module() = default;
  void *library_ = nullptr;
  std::string name_;
  qzextent_fn extent_ = nullptr;
  qzfactory_fn factory_ = nullptr;
};

// The factory name of a module file: its file name without directory and
// extension.
std::string module_name_of(const std::string &path);

} // namespace qzhost
