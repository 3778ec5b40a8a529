/*
 * Runs a measurement in a forked child and brings its one number back through a pipe, with -1 for
 * a failure.
 */
#include "process_probe.h"

#include <cstdio>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace qzbench {

double resident_kib() {
  std::ifstream statm("/proc/self/statm");
  double size = 0, resident = 0;
  statm >> size >> resident;
  // statm counts pages: 500 pages of 4096 bytes make 2000 KiB.
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024.0;
}

double in_child(const std::function<double()> &work) {
  int fds[2];
  if (pipe(fds) != 0)
    return -1;
  std::fflush(nullptr); // the child must not write out the parent's buffers
  const pid_t pid = fork();
  if (pid < 0)
    return -1;
  if (pid == 0) {
    close(fds[0]);
    const double value = work();
    const bool written = write(fds[1], &value, sizeof value) == sizeof value;
    _exit(written ? 0 : 1);
  }
  // With the parent's own write end open, read would wait forever for a child that died without
  // writing.
  close(fds[1]);
  double value = -1;
  if (read(fds[0], &value, sizeof value) != sizeof value)
    value = -1;
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? value : -1;
}

} // namespace qzbench
