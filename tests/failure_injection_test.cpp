// Factory calls that the host fails, many times over and on many threads at
// once. Each failing call makes exactly the host calls it should and leaves
// nothing behind; the calls that succeed meanwhile are unharmed.
#include "module_fixture.h"

#include <gtest/gtest.h>

#include <latch>
#include <random>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define QZMSG_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define QZMSG_LEAK_CHECK 1
#endif
#endif

namespace {

using qzhost::EventKind;
using qzhost::Fault;

// What one factory call is made to meet.
enum class Plan {
  succeed,                  // an instance, used and destroyed at once
  no_pool,                  // createpool answers null
  no_record_reported,       // alloc answers null, a report object given
  no_record_silent,         // alloc answers null, no report object
  succeed_without_reporter, // an instance, no report object given
};

constexpr Plan all_plans[] = {Plan::succeed, Plan::no_pool,
                              Plan::no_record_reported, Plan::no_record_silent,
                              Plan::succeed_without_reporter};

bool uses_reporter(Plan p) {
  return p == Plan::succeed || p == Plan::no_pool ||
         p == Plan::no_record_reported;
}

// The host calls one planned factory call must make, in order.
std::vector<EventKind> expected_kinds(Plan p) {
  switch (p) {
  case Plan::no_pool:
    return {EventKind::createpool};
  case Plan::no_record_reported:
    return {EventKind::createpool, EventKind::alloc, EventKind::vreport,
            EventKind::pool_destroy};
  case Plan::no_record_silent:
  case Plan::succeed:
  case Plan::succeed_without_reporter:
    return {EventKind::createpool, EventKind::alloc, EventKind::pool_destroy};
  }
  return {};
}

// Makes one factory call as planned, on the calling thread. Returns
// what went wrong, or an empty string if nothing did.
std::string make_call(qzhost::Module &module, qzhost::Reporter &reporter,
                      Plan p) {
  if (p == Plan::no_pool)
    qzhost::inject_on_this_thread(Fault::createpool);
  if (p == Plan::no_record_reported || p == Plan::no_record_silent)
    qzhost::inject_on_this_thread(Fault::alloc);
  qzinstance *instance =
      module.create(nullptr, uses_reporter(p) ? reporter.handle() : nullptr);
  // The injected failure was used up, so the call reached it.
  if (qzhost::injections_pending(Fault::createpool) != 0 ||
      qzhost::injections_pending(Fault::alloc) != 0)
    return "the failing host call was never made";
  const bool should_succeed =
      p == Plan::succeed || p == Plan::succeed_without_reporter;
  if (!should_succeed)
    return instance == nullptr ? "" : "an instance despite the failure";
  if (instance == nullptr)
    return "no instance";
  const char *text = "unset";
  if (instance->lookup(instance, 0, &text) != qzrc_notfound ||
      text != nullptr || instance->probe(instance) != 0)
    return "the instance does not answer";
  if (instance->destroy(instance) != qzrc_ok)
    return "destroy failed";
  return "";
}

// Checks the events of one thread against its plans: each call's host
// calls in order, on the objects they belong to.
std::string check_events(const std::vector<qzhost::Event> &events,
                         const std::vector<Plan> &plans, const void *reporter) {
  std::size_t at = 0;
  for (std::size_t call = 0; call < plans.size(); ++call) {
    const Plan p = plans[call];
    const std::string where = "call " + std::to_string(call) + ": ";
    const void *pool = nullptr;
    for (EventKind kind : expected_kinds(p)) {
      if (at >= events.size() || events[at].kind != kind)
        return where + "host calls out of order";
      const qzhost::Event &e = events[at++];
      switch (kind) {
      case EventKind::createpool:
        if (e.reporter != (uses_reporter(p) ? reporter : nullptr))
          return where + "createpool got the wrong report object";
        if (e.refused != (p == Plan::no_pool))
          return where + "createpool refused unasked";
        break;
      case EventKind::alloc:
        pool = e.object;
        if (e.refused !=
            (p == Plan::no_record_reported || p == Plan::no_record_silent))
          return where + "alloc refused unasked";
        break;
      case EventKind::vreport:
        if (e.object != reporter || e.report_kind != 4 ||
            static_cast<uint64_t>(e.status) != 0xFFFFFFFF803FC002u ||
            e.first_argument != qzrc_nomemory)
          return where + "wrong report";
        break;
      case EventKind::pool_destroy:
        if (e.object != pool)
          return where + "destroyed another pool than its own";
        break;
      case EventKind::unexpected:
        break;
      }
    }
  }
  if (at != events.size())
    return "host calls after the last call";
  return "";
}

std::vector<qzhost::Event> events_of(const qzhost::Services &services,
                                     std::thread::id thread) {
  std::vector<qzhost::Event> out;
  for (const auto &e : const_cast<qzhost::Services &>(services).log().events())
    if (e.thread == thread)
      out.push_back(e);
  return out;
}

std::vector<Plan> random_plans(unsigned seed, std::size_t n) {
  std::mt19937 rng(seed);
  std::vector<Plan> plans;
  for (std::size_t i = 0; i < n; ++i)
    plans.push_back(
        all_plans[static_cast<std::size_t>(rng()) % std::size(all_plans)]);
  return plans;
}

void expect_nothing_left(const qzhost::Services &services) {
  EXPECT_EQ(services.pools_alive(), 0u);
  EXPECT_EQ(const_cast<qzhost::Services &>(services).log().count(
                EventKind::unexpected),
            0u);
}

// Memory that nobody can free any more; sanitizer builds only.
void expect_no_leaks() {
#ifdef QZMSG_LEAK_CHECK
  EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
#endif
}

TEST(FailureInjection, RepeatedFailuresLeaveNothingBehind) {
  auto module = qztest::open_module("en");
  ASSERT_NE(module, nullptr);
  {
    qzhost::Services services;
    qzhost::Reporter reporter(services, /*result=*/qzrc_nomemory);
    module->extent(services);
    // Long runs of one failure, then every mix of them.
    std::vector<Plan> plans;
    for (Plan p : all_plans)
      plans.insert(plans.end(), 200, p);
    const auto mixed = random_plans(1, 2000);
    plans.insert(plans.end(), mixed.begin(), mixed.end());
    for (std::size_t i = 0; i < plans.size(); ++i) {
      const std::string problem = make_call(*module, reporter, plans[i]);
      ASSERT_EQ(problem, "") << "call " << i;
    }
    EXPECT_EQ(check_events(events_of(services, std::this_thread::get_id()),
                           plans, reporter.handle()),
              "");
    expect_nothing_left(services);
  }
  expect_no_leaks();
}

TEST(FailureInjection, FailuresOnSomeThreadsLeaveTheOthersUnharmed) {
  std::vector<std::unique_ptr<qzhost::Module>> modules;
  for (const std::string &code : qztest::locale_codes()) {
    modules.push_back(qztest::open_module(code));
    ASSERT_NE(modules.back(), nullptr);
  }
  {
    // One services table for every module, handed over before any thread
    // starts.
    qzhost::Services services;
    for (auto &m : modules)
      m->extent(services);
    constexpr int threads = 16;
    std::vector<std::vector<Plan>> plans(threads);
    std::vector<std::string> problems(threads);
    std::vector<std::thread::id> ids(threads);
    std::vector<std::unique_ptr<qzhost::Reporter>> reporters;
    for (int t = 0; t < threads; ++t) {
      // Even threads fail some of their calls, odd ones none.
      plans[t] = t % 2 == 0 ? random_plans(100 + t, 400)
                            : std::vector<Plan>(400, Plan::succeed);
      reporters.push_back(std::make_unique<qzhost::Reporter>(services));
    }
    // No thread ends before all are done, so that no two share an id.
    std::latch done(threads);
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
      pool.emplace_back([&, t] {
        ids[t] = std::this_thread::get_id();
        for (std::size_t i = 0; i < plans[t].size() && problems[t].empty();
             ++i) {
          auto &module = *modules[(t + i) % modules.size()];
          const std::string p = make_call(module, *reporters[t], plans[t][i]);
          if (!p.empty())
            problems[t] =
                module.name() + ", call " + std::to_string(i) + ": " + p;
        }
        done.arrive_and_wait();
      });
    for (auto &thread : pool)
      thread.join();
    for (int t = 0; t < threads; ++t) {
      EXPECT_EQ(problems[t], "") << "thread " << t;
      EXPECT_EQ(check_events(events_of(services, ids[t]), plans[t],
                             reporters[t]->handle()),
                "")
          << "thread " << t;
    }
    expect_nothing_left(services);
  }
  expect_no_leaks();
}

} // namespace
