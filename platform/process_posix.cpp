#include "platform/process_posix.h"

#include <fcntl.h>

#include <cerrno>
#include <csignal>

void PrepareProcess() {
  for (int fd = 0; fd <= 2; ++fd) {
    // open gives the lowest free descriptor: the closed one.
    if (fcntl(fd, F_GETFD) == -1 && errno == EBADF) open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
  }
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}
