// The module as a host sees it: the factory's calls into the host, the
// instance record, every operation's statuses and out-parameters, and the
// lookup's answers at the edges of the identifier layout.
#include "module_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <cstring>
#include <filesystem>

namespace {

using qzhost::EventKind;
using qztest::LoadedModule;

// An identifier holds the group in bits 11-21, the low eleven bits of the number in bits 0-10 and
// its two high bits in bits 22-23. For 0x00475835 the group is 0xEB = 235, the low part is 0x35 =
// 53, and bit 22 adds 2048, giving 2101.
constexpr uint32_t id_235_2101 = 0x00475835;
constexpr uint32_t id_235_18 = 0x00075812;
constexpr uint32_t id_172_18 = 0x00056012;

// Reduces the log to the order of the calls, so a test can compare a whole sequence at once and
// catch an extra or missing call.
std::vector<EventKind> kinds(const qzhost::Services &s) {
  std::vector<EventKind> out;
  for (const auto &e : const_cast<qzhost::Services &>(s).log().events())
    out.push_back(e.kind);
  return out;
}

// True when all n bytes still hold the host's fill pattern, which shows that the module left that
// memory unwritten.
bool all_pattern(const void *p, std::size_t n) {
  const auto *bytes = static_cast<const unsigned char *>(p);
  for (std::size_t i = 0; i < n; ++i)
    if (bytes[i] != qzhost::fill_pattern)
      return false;
  return true;
}

// Opens the English module and hands it the services table before each test, since the factory
// makes nothing without one. Tests then set failures on that table and read its log.
class Factory : public ::testing::Test {
protected:
  void SetUp() override {
    module = qztest::open_module("en");
    ASSERT_NE(module, nullptr);
    module->extent(services);
  }
  std::unique_ptr<qzhost::Module> module;
  qzhost::Services services;
};

TEST_F(Factory, AsksForOnePoolAndOneRecordAndFillsTheNamedSlots) {
  qzhost::Reporter reporter(services);
  int context = 0;
  qzinstance *inst = module->create(&context, reporter.handle());
  ASSERT_NE(inst, nullptr);

  // A copy of the log, taken before destroy adds its own event.
  const auto events = services.log().events();
  // Fatal on a mismatch, because the lines below index both events.
  ASSERT_EQ(kinds(services),
            (std::vector<EventKind>{EventKind::createpool, EventKind::alloc}));
  const auto &create = events[0];
  EXPECT_EQ(create.object, services.handle());
  EXPECT_TRUE(create.options_given);
  EXPECT_EQ(create.options, (std::array<uint64_t, 3>{0, 0, 0}));
  EXPECT_EQ(create.reporter, reporter.handle());
  EXPECT_EQ(create.name, "QZMsg Pool");
  // Twelve words of eight bytes: the tag with its unwritten upper half, seven filled slots and
  // four unwritten ones.
  EXPECT_EQ(events[1].size, 96u);
  EXPECT_EQ(events[1].flags, 0u);

  EXPECT_EQ(inst->tag, 0x6F76656Eu);
  // The tag's bytes in memory are 6E 65 76 6F, which spell "nevo" on a little-endian machine.
  EXPECT_EQ(std::memcmp(&inst->tag, "nevo", 4), 0);
  EXPECT_EQ(inst->context, &context);
  // The record remembers the pool it was allocated from, which is what destroy later gives back.
  EXPECT_EQ(inst->pool, events[1].object);
  EXPECT_NE(inst->version, nullptr);
  EXPECT_NE(inst->version2, nullptr);
  EXPECT_NE(inst->destroy, nullptr);
  EXPECT_NE(inst->lookup, nullptr);
  EXPECT_NE(inst->probe, nullptr);
  // The four unwritten slots and the tag's upper half keep the pool's fill.
  EXPECT_TRUE(all_pattern(&inst->tag_unwritten, 4));
  EXPECT_TRUE(all_pattern(&inst->unwritten2, 2 * sizeof(void *)));
  EXPECT_TRUE(all_pattern(&inst->unwritten8, 2 * sizeof(void *)));

  // The record lives in the pool being destroyed, so every check of its fields has to come before
  // this call.
  EXPECT_EQ(inst->destroy(inst), qzrc_ok);
  EXPECT_EQ(services.pools_alive(), 0u);
  EXPECT_EQ(services.log().count(EventKind::unexpected), 0u);
}

// With no pool there is nothing to allocate from or release, and the failure is not reported even
// though a reporter is given.
TEST_F(Factory, NoPoolMeansNullAndNoFurtherCall) {
  qzhost::Reporter reporter(services);
  services.fail_createpool(true);
  EXPECT_EQ(module->create(nullptr, reporter.handle()), nullptr);
  EXPECT_EQ(kinds(services), std::vector<EventKind>{EventKind::createpool});
}

// A pool that was created must not leak when the record cannot be allocated, so the factory
// destroys it before returning null.
TEST_F(Factory, FailedAllocWithoutReporterDestroysThePoolSilently) {
  services.fail_alloc(true);
  EXPECT_EQ(module->create(nullptr, nullptr), nullptr);
  EXPECT_EQ(kinds(services),
            (std::vector<EventKind>{EventKind::createpool, EventKind::alloc,
                                    EventKind::pool_destroy}));
  EXPECT_EQ(services.pools_alive(), 0u);
}

// The report has to come while the pool still exists; the order of the last two events fixes that.
TEST_F(Factory, FailedAllocReportsOnceBeforeThePoolIsDestroyed) {
  qzhost::Reporter reporter(services, /*result=*/0x12345678);
  services.fail_alloc(true);
  EXPECT_EQ(module->create(nullptr, reporter.handle()), nullptr);
  const auto events = services.log().events();
  ASSERT_EQ(kinds(services), (std::vector<EventKind>{
                                 EventKind::createpool, EventKind::alloc,
                                 EventKind::vreport, EventKind::pool_destroy}));
  const auto &report = events[2];
  EXPECT_EQ(report.object, reporter.handle());
  EXPECT_EQ(report.report_kind, 4);
  // The status arrives widened with sign, the variable argument as it was.
  EXPECT_EQ(static_cast<uint64_t>(report.status), 0xFFFFFFFF803FC002u);
  EXPECT_EQ(report.first_argument, 0x803FC002u);
  // The pool destroyed is the same one the allocation was asked of.
  EXPECT_EQ(events[3].object, events[1].object);
  EXPECT_EQ(services.pools_alive(), 0u);
}

// A failing status from the pool is dropped: the caller gets ok, and the pool is asked just once.
TEST_F(Factory, DestroyReturnsOkWhateverThePoolSays) {
  services.pool_destroy_status(0x80000001u);
  qzinstance *inst = module->create(nullptr, nullptr);
  ASSERT_NE(inst, nullptr);
  EXPECT_EQ(inst->destroy(inst), qzrc_ok);
  EXPECT_EQ(services.log().count(EventKind::pool_destroy), 1u);
}

// The module keeps one services pointer, and extent replaces it. An instance made earlier must go
// on working with the host that made its pool, whatever the pointer says now.
TEST_F(Factory, SecondServicesTableServesLaterInstancesOnly) {
  qzinstance *first = module->create(nullptr, nullptr);
  ASSERT_NE(first, nullptr);
  qzhost::Services other;
  EXPECT_EQ(module->extent(other), qzrc_ok);
  qzinstance *second = module->create(nullptr, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(services.pools_created(), 1u);
  EXPECT_EQ(other.pools_created(), 1u);
  EXPECT_EQ(services.pool(first->pool), services.pool(first->pool));
  EXPECT_NE(services.pool(first->pool), nullptr);
  EXPECT_NE(other.pool(second->pool), nullptr);

  const char *text = nullptr;
  // The first instance still answers after the module has been given the other table.
  EXPECT_EQ(first->lookup(first, id_235_18, &text), qzrc_ok);
  EXPECT_EQ(first->destroy(first), qzrc_ok);
  // Destroying the first instance releases the pool in its own host and leaves the other host's
  // pool alive.
  EXPECT_EQ(services.pools_alive(), 0u);
  EXPECT_EQ(other.pools_alive(), 1u);
  EXPECT_EQ(second->destroy(second), qzrc_ok);
  // The other table dies with this test's scope, so the module is pointed back at the fixture's
  // table rather than left with a dangling pointer.
  module->extent(services);
}

// The loader recognises a file it has already loaded and shares its data, including a services
// pointer set by another test. Copying the module to a new file gives it data of its own, and the
// process id in the directory name keeps parallel runs apart.
TEST(FactoryBeforeExtent, MakesNothing) {
  // A fresh copy of the module has never been handed a services table.
  const auto dir = std::filesystem::temp_directory_path() /
                   ("qzmsg-fresh-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto copy = dir / "k9w3en.so";
  std::filesystem::copy_file(qztest::module_path("en"), copy,
                             std::filesystem::copy_options::overwrite_existing);
  {
    std::string error;
    auto module = qzhost::Module::open(copy.string(), error);
    ASSERT_NE(module, nullptr) << error;
    EXPECT_EQ(module->create(nullptr, nullptr), nullptr);
  }
  // The module went out of scope with the block above, so it is no longer in use when its file is
  // removed.
  std::filesystem::remove_all(dir);
}

// The variables start with marker values, so a write through any out-parameter would show. This
// differs from an unknown identifier, where lookup does write null.
TEST(Operations, NullInstanceIsABadHandleAndNothingIsWritten) {
  LoadedModule m("en");
  qzinstance *inst = m.instance;
  uint64_t a = 7, b = 8, c = 9;
  EXPECT_EQ(inst->version(nullptr, &a, &b, &c), qzrc_badhandle);
  EXPECT_EQ(inst->version2(nullptr, &a, &b, &c), qzrc_badhandle);
  EXPECT_EQ(a, 7u);
  EXPECT_EQ(b, 8u);
  EXPECT_EQ(c, 9u);
  const char *text = "kept";
  EXPECT_EQ(inst->lookup(nullptr, id_235_18, &text), qzrc_badhandle);
  EXPECT_STREQ(text, "kept");
  EXPECT_EQ(inst->destroy(nullptr), qzrc_badhandle);
  // The probe returns the bad-handle status as a signed 64-bit value: 0x803FC009 is -2143305719 as
  // a signed 32-bit number, and the next line shows the same value with its upper half filled with
  // ones.
  EXPECT_EQ(inst->probe(nullptr), INT64_C(-2143305719));
  EXPECT_EQ(static_cast<uint64_t>(inst->probe(nullptr)), 0xFFFFFFFF803FC009u);
  EXPECT_EQ(m.services.log().count(EventKind::pool_destroy), 0u);
}

// The two version calls give different triples, 3.2.1 and 1.1.1. The same array serves both, so
// the second check also shows that all three values are written anew.
TEST(Operations, VersionsAndProbe) {
  LoadedModule m("en");
  qzinstance *inst = m.instance;
  uint64_t v[3] = {0, 0, 0};
  EXPECT_EQ(inst->version(inst, &v[0], &v[1], &v[2]), qzrc_ok);
  EXPECT_EQ(v[0], 3u);
  EXPECT_EQ(v[1], 2u);
  EXPECT_EQ(v[2], 1u);
  EXPECT_EQ(inst->version2(inst, &v[0], &v[1], &v[2]), qzrc_ok);
  EXPECT_EQ(v[0], 1u);
  EXPECT_EQ(v[1], 1u);
  EXPECT_EQ(v[2], 1u);
  EXPECT_EQ(inst->probe(inst), 0);
}

// Equal pointers show that a text belongs to the module and not to an instance's pool. A caller
// may therefore keep it after destroying the instance, as long as the module stays loaded.
TEST(Lookup, TextsAreSharedByInstancesAndOutliveThem) {
  LoadedModule m("en");
  qzinstance *other = m.module->create(nullptr, nullptr);
  ASSERT_NE(other, nullptr);
  const char *mine = m.lookup(id_235_2101);
  const char *theirs = nullptr;
  ASSERT_EQ(other->lookup(other, id_235_2101, &theirs), qzrc_ok);
  EXPECT_EQ(mine, theirs);
  // Copied before the destroy, so the later comparison has something independent to compare with.
  const std::string before = theirs;
  EXPECT_EQ(other->destroy(other), qzrc_ok);
  EXPECT_EQ(std::string(theirs), before);
}

// One lookup and its expected answer; a null text expects the not-found status as well.
struct LookupCase {
  const char *module;
  uint32_t identifier;
  const char *text; // null: not found
};

// "en 235/2101 (0x00475835)" in test listings.
void PrintTo(const LookupCase &c, std::ostream *os) {
  // Ten characters and the terminator fit: "0x" and eight digits.
  char id[16];
  std::snprintf(id, sizeof id, "0x%08X", c.identifier);
  *os << c.module << " " << qzmsg_identifier_group(c.identifier) << "/"
      << qzmsg_identifier_number(c.identifier) << " (" << id << ")";
}

class LookupAnswers : public ::testing::TestWithParam<LookupCase> {};

// The pointer starts at a marker text, so a null afterwards proves that lookup cleared it instead
// of leaving it alone.
TEST_P(LookupAnswers, StatusAndOutParameter) {
  const LookupCase &c = GetParam();
  LoadedModule m(c.module);
  const char *text = "unset";
  const uint32_t rc = m.instance->lookup(m.instance, c.identifier, &text);
  if (c.text == nullptr) {
    EXPECT_EQ(rc, qzrc_notfound);
    EXPECT_EQ(text, nullptr);
  } else {
    EXPECT_EQ(rc, qzrc_ok);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, c.text);
  }
}

// A lookup answers from its own module alone: 212/126 is null in Hungarian although English has
// "Intercept". An empty text and a missing entry give the same answer, not found. The highest
// number works out as follows: 0x00d6bfee has 3 in bits 22-23, or 6144, and 0x7EE = 2030 in the
// low bits, together 8174, with group 0x2D7 = 727.
INSTANTIATE_TEST_SUITE_P(
    Identifiers, LookupAnswers,
    ::testing::Values(
        // 235/2101: bits 22-23 carry the number's high bits.
        LookupCase{"en", id_235_2101,
                   "Simulated Values of Endogenous Variable %*v"},
        // Bits 24-31 are ignored.
        LookupCase{"en", 0xFF475835,
                   "Simulated Values of Endogenous Variable %*v"},
        LookupCase{"en", id_235_18, "Nonlinear %*s Summary of Residual Errors"},
        // 235/53 differs from 235/2101 only in bit 22: another message.
        LookupCase{"en", 0x00075835, nullptr},
        // 727/8174, the highest number: 3 in bits 22-23.
        LookupCase{"en", 0x00d6bfee,
                   "Smoothed Estimate of the Trend Component"},
        LookupCase{"en", 0, nullptr},          // identifier 0
        LookupCase{"en", 0x00045000, nullptr}, // 138/0: below any group
        LookupCase{"en", 0x0004503b, nullptr}, // 138/59
        LookupCase{"en", 0x003FFFFF, nullptr}, // group 2047, above the limit
        LookupCase{"en", 0x00056012, nullptr}, // 172/18 is not English
        LookupCase{"hu", id_172_18, "*** Not used ***"},
        LookupCase{"en", 0x0005a04d, nullptr}, // 180/77: empty text
        LookupCase{"hu", 0x0005a04d,
                   "Az egyes faktorok által magyarázott variancia"},
        LookupCase{"ja", 0x0005a04d, nullptr},     // 180/77: no entry
        LookupCase{"en", 0x0006a07e, "Intercept"}, // 212/126
        LookupCase{"hu", 0x0006a07e, nullptr},     // empty in hu
        LookupCase{"de", 0x0006a07e, "Achsenabschnitt"},
        LookupCase{"de", 0x0009a398, nullptr}, // 308/920: de lacks the key
        LookupCase{"fr", 0x0009a398, "Mode"},
        // Group 741 lies above the Hungarian limit of 732.
        LookupCase{"en", qzmsg_identifier(741, 38), "NTOTAL"},
        LookupCase{"hu", qzmsg_identifier(741, 38), nullptr},
        LookupCase{"ru", qzmsg_identifier(741, 38), "NTOTAL"},
        LookupCase{"hu", qzmsg_identifier(860, 1), nullptr},
        // Group 860 is zh's limit: its first message is found.
        LookupCase{"zh", qzmsg_identifier(860, 1),
                   "\xE9\x9D\xA2\xE6\x9D\xBF %i"},
        LookupCase{"zh", qzmsg_identifier(308, 920), "众数"},
        LookupCase{"en", qzmsg_identifier(779, 1213), nullptr},
        LookupCase{"en", qzmsg_identifier(779, 5353), "Week_53"},
        LookupCase{"en", qzmsg_identifier(140, 60), "\\nZoom in"},
        LookupCase{"fr", qzmsg_identifier(159, 572), "Test de H0 : Kappa = 0"}),
    [](const ::testing::TestParamInfo<LookupCase> &param_info) {
      // Test names must be unique and hold only letters, digits and underscores. The full
      // identifier keeps en_00475835 and en_FF475835 apart although both name the same message.
      char id[16];
      std::snprintf(id, sizeof id, "%08X", param_info.param.identifier);
      return std::string(param_info.param.module) + "_" + id;
    });

} // namespace
