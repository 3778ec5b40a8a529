// Every module used from many threads at once, as a long-running host uses
// them: lookups through instances of a thread's own and through instances
// that all threads share, checked against the sources, while other threads
// keep creating and destroying instances of their own.
//
// The host keeps its side of the contract: every qzextent call comes before
// the threads start, and no thread destroys an instance that another thread
// still uses.
#include "catalog_sources.h"
#include "module_fixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <latch>
#include <random>
#include <thread>

namespace {

constexpr int lookup_threads = 16;
constexpr int churn_threads = 4;
constexpr int lookups_per_thread = 20000;
constexpr int min_churn_cycles = 200;

struct Locale {
  std::string code;
  std::unique_ptr<qzhost::Module> module;
  std::unique_ptr<qzhost::Services> services;
  std::unordered_map<std::int32_t, std::string> texts;
  std::vector<std::int32_t> keys;
  std::array<qzinstance *, 2> shared{};
};

using Rng = std::mt19937;
uint32_t draw(Rng &rng) { return static_cast<uint32_t>(rng()); }

// The identifier of a key, written out here rather than taken from the
// header, with the ignored top byte set to `top`.
uint32_t identifier_of_key(uint32_t key, uint32_t top) {
  const uint32_t group = key >> 13;
  const uint32_t number = key & 0x1FFF;
  return (group << 11) | (number & 0x7FF) | ((number >> 11) << 22) |
         (top << 24);
}

// What happened on one thread; read by the main thread after joining.
struct Findings {
  std::vector<std::string> problems;
  std::size_t found = 0;

  void problem(std::string what) {
    if (problems.size() < 10)
      problems.push_back(std::move(what));
  }
};

// Looks an identifier up and checks the answer against the sources. Returns
// the text found, or null.
const char *check_lookup(const Locale &locale, qzinstance *instance,
                         uint32_t id, Findings &out) {
  const uint32_t key =
      (((id >> 11) & 0x7FF) << 13) | (((id >> 22) & 3) << 11) | (id & 0x7FF);
  const auto it = locale.texts.find(static_cast<std::int32_t>(key));
  const std::string *expected =
      it != locale.texts.end() && !it->second.empty() ? &it->second : nullptr;
  const char *text = "unset";
  const uint32_t rc = instance->lookup(instance, id, &text);
  char where[64];
  std::snprintf(where, sizeof where, "k9w3%s 0x%08X: ", locale.code.c_str(),
                id);
  if (expected == nullptr) {
    if (rc != qzrc_notfound || text != nullptr)
      out.problem(std::string(where) + "should not be found");
    return nullptr;
  }
  if (rc != qzrc_ok || text == nullptr || *expected != text) {
    out.problem(std::string(where) + "expected \"" + *expected + "\"");
    return nullptr;
  }
  ++out.found;
  return text;
}

// A random identifier of a locale: mostly one the sources give, otherwise a
// neighbour of one or anything at all, with any top byte.
uint32_t random_identifier(const Locale &locale, Rng &rng) {
  const uint32_t top = draw(rng) & 0xFF;
  const auto key =
      static_cast<uint32_t>(locale.keys[draw(rng) % locale.keys.size()]);
  switch (draw(rng) % 8) {
  case 0:
    return draw(rng);
  case 1:
    return identifier_of_key((key + 1) & 0xFFFFFF, top);
  case 2:
    return identifier_of_key((key - 1) & 0xFFFFFF, top);
  default:
    return identifier_of_key(key, top);
  }
}

class Concurrency : public ::testing::Test {
protected:
  void SetUp() override {
    for (const std::string &code : qztest::locale_codes()) {
      Locale l;
      l.code = code;
      l.module = qztest::open_module(code);
      ASSERT_NE(l.module, nullptr);
      l.services = std::make_unique<qzhost::Services>();
      l.texts = qztest::expected_texts(code);
      ASSERT_FALSE(l.texts.empty()) << code;
      for (const auto &[key, text] : l.texts)
        l.keys.push_back(key);
      // qzextent before any factory call, and never again while threads
      // run.
      ASSERT_EQ(l.module->extent(*l.services), qzrc_ok);
      for (auto &instance : l.shared) {
        instance = l.module->create(nullptr, nullptr);
        ASSERT_NE(instance, nullptr);
      }
      locales.push_back(std::move(l));
    }
  }

  void TearDown() override {
    for (Locale &l : locales) {
      for (qzinstance *instance : l.shared) {
        if (instance != nullptr) {
          EXPECT_EQ(instance->destroy(instance), qzrc_ok);
        }
      }
      // No instance survives, and every pool made was destroyed once.
      EXPECT_EQ(l.services->pools_alive(), 0u) << l.code;
      EXPECT_EQ(l.services->log().count(qzhost::EventKind::createpool),
                l.services->log().count(qzhost::EventKind::pool_destroy))
          << l.code;
      EXPECT_EQ(l.services->log().count(qzhost::EventKind::unexpected), 0u)
          << l.code;
    }
  }

  // Each thread has an instance of every module of its own, looks up random
  // identifiers through it and through the shared ones, and checks that all
  // instances of a module answer with the same address.
  void lookups(unsigned seed, Findings &out) {
    Rng rng(seed);
    std::vector<qzinstance *> own;
    for (Locale &l : locales) {
      own.push_back(l.module->create(nullptr, nullptr));
      if (own.back() == nullptr)
        out.problem("k9w3" + l.code + ": factory returned null");
    }
    for (int i = 0; i < lookups_per_thread; ++i) {
      const std::size_t m = draw(rng) % locales.size();
      const Locale &l = locales[m];
      if (own[m] == nullptr)
        continue;
      const uint32_t id = random_identifier(l, rng);
      const int which = static_cast<int>(draw(rng) % 3);
      qzinstance *instance = which == 0 ? own[m] : l.shared[which - 1];
      const char *text = check_lookup(l, instance, id, out);
      if (text == nullptr)
        continue;
      const char *again = check_lookup(l, l.shared[0], id, out);
      if (again != text)
        out.problem("k9w3" + l.code + ": two addresses for one text");
    }
    for (qzinstance *instance : own)
      if (instance != nullptr && instance->destroy(instance) != qzrc_ok)
        out.problem("destroy failed");
  }

  // Creates, uses and destroys instances of random modules, with and
  // without a report object, until the lookup threads are done.
  void churn(unsigned seed, const std::atomic<int> &running, Findings &out) {
    Rng rng(seed);
    for (int cycle = 0; cycle < min_churn_cycles || running.load() > 0;
         ++cycle) {
      Locale &l = locales[draw(rng) % locales.size()];
      qzhost::Reporter reporter(*l.services);
      qzinstance *a = l.module->create(&l, reporter.handle());
      qzinstance *b = l.module->create(nullptr, nullptr);
      if (a == nullptr || b == nullptr) {
        out.problem("k9w3" + l.code + ": factory returned null");
        break;
      }
      if (a->context != &l || a->probe(a) != 0)
        out.problem("k9w3" + l.code + ": instance not filled");
      for (int i = 0; i < 4; ++i)
        check_lookup(l, i % 2 ? a : b, random_identifier(l, rng), out);
      // Destroyed in either order.
      if (draw(rng) % 2)
        std::swap(a, b);
      if (a->destroy(a) != qzrc_ok || b->destroy(b) != qzrc_ok)
        out.problem("destroy failed");
    }
  }

  std::vector<Locale> locales;
};

TEST_F(Concurrency, LookupsAgreeWithTheSourcesWhileInstancesComeAndGo) {
  std::vector<Findings> findings(lookup_threads + churn_threads);
  std::atomic<int> running{lookup_threads};
  std::latch start(lookup_threads + churn_threads);
  std::vector<std::thread> threads;
  for (int t = 0; t < lookup_threads + churn_threads; ++t) {
    threads.emplace_back([&, t] {
      start.arrive_and_wait();
      const auto seed = static_cast<unsigned>(0x9E3779B9u * (t + 1));
      if (t < lookup_threads) {
        lookups(seed, findings[t]);
        --running;
      } else {
        churn(seed, running, findings[t]);
      }
    });
  }
  for (auto &thread : threads)
    thread.join();

  std::size_t found = 0;
  for (int t = 0; t < lookup_threads + churn_threads; ++t) {
    for (const auto &problem : findings[t].problems)
      ADD_FAILURE() << "thread " << t << ": " << problem;
    found += findings[t].found;
  }
  // Most identifiers drawn name a message with a text.
  EXPECT_GT(found, lookup_threads * lookups_per_thread / 2);
}

} // namespace
