/*
 * Locks a file with a non-blocking exclusive flock; the returned function closes the descriptor,
 * which also releases the lock.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "tests/file_holder.h"

std::function<void()> HoldFile(const std::string& strName) {
  const int fd = open(strName.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return {};
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return {};
  }
  return [fd] { close(fd); };
}
