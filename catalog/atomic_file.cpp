#include "atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qzcat {

namespace {

// An output path may name nothing yet or a regular file that the tool
// replaces; anything else (a symbolic link, a FIFO, a device, a directory)
// is not the tool's to replace or remove.
bool is_replaceable(const std::string &path, std::string &error) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0)
    return errno == ENOENT;
  if (S_ISREG(st.st_mode))
    return true;
  error = path + " exists and is not a regular file; outputs replace only "
                 "regular files";
  return false;
}

} // namespace

bool write_file_atomically(const std::string &path, std::string_view content,
                           std::string &error) {
  if (!is_replaceable(path, error)) {
    if (error.empty())
      error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  std::string temp = path + ".tmp.XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) {
    error = "cannot create " + temp + ": " + std::strerror(errno);
    return false;
  }
  const char *p = content.data();
  std::size_t left = content.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0) {
      error = "cannot write " + temp + ": " + std::strerror(errno);
      ::close(fd);
      ::unlink(temp.c_str());
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  // mkstemp creates the file 0600; outputs are ordinary build files.
  ::fchmod(fd, 0644);
  if (::close(fd) != 0) {
    error = "cannot write " + temp + ": " + std::strerror(errno);
    ::unlink(temp.c_str());
    return false;
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    error =
        "cannot rename " + temp + " to " + path + ": " + std::strerror(errno);
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

void remove_output(const std::string &path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
    ::unlink(path.c_str());
}

} // namespace qzcat
