#include "catalog_sources.h"

#include "source_reader.h"
#include "source_tree.h"

#include <gtest/gtest.h>

namespace qztest {

std::unordered_map<std::int32_t, std::string>
expected_texts(const std::string &code) {
  // English is compiled from its directory, every other locale from the
  // complete list that the build merged.
  std::vector<qzcat::SourceFile> files;
  qzcat::Diagnostics errors;
  if (code == "en") {
    qzcat::read_source_directory(std::string(QZMSG_CATALOG_DIR) + "/en", files,
                                 errors);
  } else {
    files.emplace_back();
    qzcat::read_source_file(std::string(QZMSG_GENERATED_DIR) + "/" + code +
                                ".msg",
                            files.back(), errors);
  }
  for (const auto &e : errors)
    ADD_FAILURE() << e.format();
  std::unordered_map<std::int32_t, std::string> texts;
  for (const auto &f : files)
    for (const auto &m : f.messages)
      texts.emplace(m.key(), m.text);
  return texts;
}

} // namespace qztest
