// The inputs kept in fuzz/regressions/<reader>/, read again with the checks
// that the fuzz targets run: inputs that end inside a field or carry bytes
// the formats forbid, and every input a fuzz target has crashed on.
#include "checks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

std::vector<std::filesystem::path> inputs_of(const std::string &reader) {
  std::vector<std::filesystem::path> paths;
  const auto dir =
      std::filesystem::path(QZMSG_FUZZ_DIR) / "regressions" / reader;
  for (const auto &entry : std::filesystem::directory_iterator(dir))
    if (entry.is_regular_file())
      paths.push_back(entry.path());
  std::sort(paths.begin(), paths.end());
  return paths;
}

std::string contents(const std::filesystem::path &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)),
                     std::istreambuf_iterator<char>());
}

TEST(FuzzRegressions, SourceReader) {
  for (const auto &path : inputs_of("source_reader"))
    EXPECT_EQ(qzfuzz::check_source_reader(contents(path)), "") << path;
}

TEST(FuzzRegressions, TextReader) {
  if (!qzfuzz::have_text_reader())
    GTEST_SKIP() << "the tree has no text reader";
  for (const auto &path : inputs_of("text_reader"))
    EXPECT_EQ(qzfuzz::check_text_reader(contents(path)), "") << path;
}

} // namespace
