/*
 * Finds a locale's built module by its code, opens it and keeps one live instance for a test to
 * query. A failure to open or create is recorded as a test failure but does not stop the test, so
 * callers must check for null before using the result.
 */
#include "module_fixture.h"

#include <gtest/gtest.h>
#include <sstream>

namespace qztest {

std::string module_path(const std::string &code) {
  return std::string(QZMSG_MODULE_DIR) + "/k9w3" + code + ".so";
}

std::vector<std::string> locale_codes() {
  std::vector<std::string> codes;
  std::stringstream list(QZMSG_LOCALES);
  std::string code;
  while (std::getline(list, code, ','))
    codes.push_back(code);
  return codes;
}

std::unique_ptr<qzhost::Module> open_module(const std::string &code) {
  std::string error;
  auto module = qzhost::Module::open(module_path(code), error);
  EXPECT_NE(module, nullptr) << error;
  return module;
}

LoadedModule::LoadedModule(const std::string &code)
    : module(open_module(code)) {
  if (!module)
    return;
  module->extent(services);
  instance = module->create(nullptr, nullptr);
  EXPECT_NE(instance, nullptr);
}

// Runs before the members are destroyed, so the instance goes while its module and services still
// exist.
LoadedModule::~LoadedModule() {
  if (instance != nullptr)
    instance->destroy(instance);
}

// Needs a live instance. Any status but qzrc_ok gives null, whatever the module stored in text.
const char *LoadedModule::lookup(uint32_t identifier, uint32_t *status) const {
  const char *text = "unset";
  const uint32_t rc = instance->lookup(instance, identifier, &text);
  if (status != nullptr)
    *status = rc;
  return rc == qzrc_ok ? text : nullptr;
}

} // namespace qztest
