// What every built module file holds: exactly two exports, no library
// beyond the C runtime, its tables read-only after relocation, and no
// writable state of its own but the services-table pointer.
#include "elf_image.h"

#include <gtest/gtest.h>

#include <elf.h>
#include <set>
#include <sstream>

namespace {

using qztest::ElfImage;

std::vector<std::string> locales() {
  std::vector<std::string> codes;
  std::stringstream list(QZMSG_LOCALES);
  for (std::string code; std::getline(list, code, ',');)
    codes.push_back(code);
  return codes;
}

class ModuleImage : public ::testing::TestWithParam<std::string> {
protected:
  void SetUp() override {
    path = std::string(QZMSG_MODULE_DIR) + "/k9w3" + GetParam() + ".so";
    std::string error;
    ASSERT_TRUE(qztest::read_elf(path, image, error)) << error;
  }
  const qztest::ElfSymbol *symbol(const std::string &name) const {
    for (const auto &s : image.symbols)
      if (s.name == name)
        return &s;
    return nullptr;
  }
  bool in_segment(uint64_t address, uint32_t type, bool writable) const {
    for (const auto &seg : image.segments)
      if (seg.type == type && ((seg.flags & PF_W) != 0) == writable &&
          address >= seg.address && address < seg.address + seg.memory_size)
        return true;
    return false;
  }
  std::string path;
  ElfImage image;
};

TEST_P(ModuleImage, ExportsExactlyExtentAndFactory) {
  std::set<std::string> defined;
  for (const auto &s : image.dynamic_symbols)
    if (s.section != SHN_UNDEF && s.binding != STB_LOCAL && !s.name.empty())
      defined.insert(s.name);
  EXPECT_EQ(defined, (std::set<std::string>{"qzextent", "k9w3" + GetParam()}));
}

// A sanitizer build links the sanitizer's runtime into every module and adds
// its instrumentation data; the shipped modules are checked in the plain
// build.
#ifdef QZMSG_SANITIZED
#define SKIP_IF_SANITIZED() GTEST_SKIP() << "module built with sanitizers"
#else
#define SKIP_IF_SANITIZED()
#endif

TEST_P(ModuleImage, NeedsOnlyTheCRuntime) {
  SKIP_IF_SANITIZED();
  for (const auto &lib : image.needed)
    EXPECT_EQ(lib, "libc.so.6") << path;
}

TEST_P(ModuleImage, TablesAreReadOnlyAfterRelocation) {
  EXPECT_TRUE((image.dynamic_flags & DF_BIND_NOW) ||
              (image.dynamic_flags_1 & DF_1_NOW))
      << "not linked with -z now";
  ASSERT_FALSE(image.symbols.empty()) << "module is stripped";
  // Tables holding pointers need relocation, so they live in the RELRO
  // region; the rest is plain read-only data.
  for (const char *name :
       {"_ZN8qztables7entriesE", "_ZN8qztables11group_startE",
        "_ZN8qztables11group_countE", "_ZN8qztables11group_limitE",
        "_ZN8qztables12text_storageE"}) {
    const auto *s = symbol(name);
    ASSERT_NE(s, nullptr) << name;
    EXPECT_TRUE(in_segment(s->value, PT_GNU_RELRO, false) ||
                in_segment(s->value, PT_LOAD, false))
        << name << " is writable";
  }
}

TEST_P(ModuleImage, NoWritableStateButTheServicesPointer) {
  SKIP_IF_SANITIZED();
  // Objects of the toolchain's start-up files, which every shared object has.
  const std::set<std::string> toolchain = {"completed.0", "__dso_handle",
                                           "__TMC_END__"};
  std::set<std::string> writable;
  for (const auto &s : image.symbols) {
    if (s.section == SHN_UNDEF || s.section >= image.sections.size() ||
        s.type != STT_OBJECT)
      continue;
    const auto &section = image.sections[s.section];
    if ((section.flags & SHF_WRITE) == 0 ||
        in_segment(s.value, PT_GNU_RELRO, false))
      continue;
    if (!toolchain.count(s.name))
      writable.insert(s.name);
  }
  EXPECT_EQ(writable, std::set<std::string>{"_ZN4qzrt8servicesE"});
}

INSTANTIATE_TEST_SUITE_P(Modules, ModuleImage, ::testing::ValuesIn(locales()),
                         [](const auto &param_info) {
                           return param_info.param;
                         });

} // namespace
