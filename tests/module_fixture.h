// Loading built modules in tests.
#pragma once

#include "qzhost.h"

#include <memory>
#include <string>
#include <vector>

namespace qztest {

std::string module_path(const std::string &code);
std::vector<std::string> locale_codes();

// Opens the module of a locale and fails the test if it cannot.
std::unique_ptr<qzhost::Module> open_module(const std::string &code);

// A module with a services table handed over and one instance made.
struct LoadedModule {
  explicit LoadedModule(const std::string &code);
  ~LoadedModule();
  const char *lookup(uint32_t identifier, uint32_t *status = nullptr) const;

  std::unique_ptr<qzhost::Module> module;
  qzhost::Services services;
  qzinstance *instance = nullptr;
};

} // namespace qztest
