// Renders compiled tables as a C++ source file for a locale module.
#pragma once

#include "catalog_builder.h"

#include <string>
#include <string_view>

namespace qzc {

std::string render_tables_cpp(const CompiledCatalog &catalog,
                              std::string_view module_name);

} // namespace qzc
