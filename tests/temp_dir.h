// A scratch directory for one test, removed afterwards.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace qztest {

class TempDir {
public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir &) = delete;
  TempDir &operator=(const TempDir &) = delete;

  const std::filesystem::path &path() const { return path_; }
  // Writes a file (creating directories) and returns its path.
  std::string write(const std::string &name, std::string_view content) const;
  std::string file(const std::string &name) const {
    return (path_ / name).string();
  }
  std::string read(const std::string &name) const;

private:
  std::filesystem::path path_;
};

} // namespace qztest
