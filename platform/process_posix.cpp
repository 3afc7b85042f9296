#include "platform/process_posix.h"

#include <fcntl.h>

#include <cerrno>
#include <csignal>

void PrepareProcess() {
  for (int fd = 0; fd <= 2; ++fd) {
    // open gives the lowest free descriptor: the closed one. Read only, so
    // that a write to a closed output still fails as it would have.
    if (fcntl(fd, F_GETFD) == -1 && errno == EBADF) open("/dev/null", O_RDONLY);
  }
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}
