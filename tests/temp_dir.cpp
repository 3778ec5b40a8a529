/*
 * Creates a uniquely named directory under the system's temporary path, reads and writes files in
 * it byte for byte, and deletes the whole tree when the object goes.
 */
#include "temp_dir.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace qztest {

TempDir::TempDir() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "qzmsg-test-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so it needs a writable buffer, and the string then
  // holds the real name.
  if (mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  // The error code keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::string TempDir::write(const std::string &name,
                           std::string_view content) const {
  const auto p = path_ / name;
  std::filesystem::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  return p.string();
}

std::string TempDir::read(const std::string &name) const {
  std::ifstream in(path_ / name, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)),
                     std::istreambuf_iterator<char>());
}

} // namespace qztest
