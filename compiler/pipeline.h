// The two build steps of a locale, as the qzcc command runs them.
#pragma once

#include "diagnostic.h"

#include <string>
#include <vector>

namespace qzc {

// Reads the sources (files, or directories of .msg files), builds the
// tables and writes them as C++ to output. On any error writes nothing and
// removes a stale output.
bool compile_sources(const std::vector<std::string> &inputs,
                     const std::string &module_name, const std::string &output,
                     qzcat::Diagnostics &errors);

// Writes the complete message list of the locale in locale_dir, taking
// what it does not change from the English catalog in reference_dir. On any
// error writes nothing and removes a stale output.
bool merge_sources(const std::string &reference_dir,
                   const std::string &locale_dir, const std::string &output,
                   qzcat::Diagnostics &errors);

} // namespace qzc
