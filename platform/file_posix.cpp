#include "platform/file_posix.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

namespace {

// Makes a system call again for as long as a signal interrupts it.
template <class Call>
auto Retried(Call call) {
  for (;;) {
    const auto result = call();
    if (result >= 0 || errno != EINTR) return result;
  }
}

std::string FullPathOf(const std::string& strName) {
  if (!strName.empty() && strName[0] == '/') return strName;
  std::string strDir(PATH_MAX, '\0');
  if (getcwd(strDir.data(), strDir.size()) == nullptr) return strName;
  strDir.resize(strDir.find('\0'));
  if (strDir.empty() || strDir.back() != '/') strDir += '/';
  return strDir + strName;
}

class CPosixFile : public CFile {
 public:
  CPosixFile(int fd, std::string strFullPath, bool bCanCut)
      : m_fd(fd), m_strFullPath(std::move(strFullPath)), m_bCanCut(bCanCut) {}

  ~CPosixFile() override {
    if (m_fd >= 0) close(m_fd);
  }

  size_t Read(char* pBuffer, size_t nSize) override {
    const ssize_t n = Retried([&] { return read(m_fd, pBuffer, nSize); });
    if (n < 0) throw CFileException(m_strFullPath);
    return static_cast<size_t>(n);
  }

  size_t Write(const char* pData, size_t nSize) override {
    const ssize_t n = Retried([&] { return write(m_fd, pData, nSize); });
    if (n <= 0) throw CFileException(m_strFullPath);
    return static_cast<size_t>(n);
  }

  void CutBack(uint64_t nSize) override {
    if (!m_bCanCut) return;
    if (Retried([&] { return ftruncate(m_fd, static_cast<off_t>(nSize)); }) != 0) {
      throw CFileException(m_strFullPath);
    }
  }

  void Close() override {
    if (m_fd < 0) return;
    const int fd = m_fd;
    m_fd = -1;
    // Interrupted, the descriptor is closed all the same.
    if (close(fd) != 0 && errno != EINTR) throw CFileException(m_strFullPath);
  }

  const std::string& FullPath() const override { return m_strFullPath; }

 private:
  int m_fd;
  std::string m_strFullPath;
  bool m_bCanCut;
};

// Opens `strName`, takes the exclusive lock, waiting up to `patience` while
// another process has it, and gives the file's status in `st`; -1 when any
// of it fails.
int OpenLocked(const std::string& strName, int nFlags, struct stat& st, std::chrono::milliseconds patience) {
  int fd = -1;
  const OpenTry result = TryWhileHeld(patience, [&] {
    fd = Retried([&] { return open(strName.c_str(), nFlags | O_CLOEXEC, 0666); });
    if (fd < 0) return OpenTry::Failed;
    if (Retried([&] { return flock(fd, LOCK_EX | LOCK_NB); }) == 0) return OpenTry::Opened;
    const bool bHeld = errno == EWOULDBLOCK;
    close(fd);
    return bHeld ? OpenTry::Held : OpenTry::Failed;
  });
  if (result != OpenTry::Opened) return -1;
  if (fstat(fd, &st) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// Whether `strName` may name the file whose status is `st`: it does through
// a symbolic or a hard link, and may when it cannot be looked up. Only a
// file that does not exist is certainly another.
bool MayBeSameFile(const struct stat& st, const std::string& strName) {
  struct stat other;
  if (Retried([&] { return stat(strName.c_str(), &other); }) != 0) return errno != ENOENT;
  return other.st_dev == st.st_dev && other.st_ino == st.st_ino;
}

}  // namespace

std::unique_ptr<CFile> OpenPosixFileForReading(const std::string& strName, std::chrono::milliseconds patience) {
  struct stat st;
  const int fd = OpenLocked(strName, O_RDONLY, st, patience);
  if (fd < 0) throw CFileException(strName);
  // A directory opens, but it is no file to read lines from.
  if (S_ISDIR(st.st_mode)) {
    close(fd);
    throw CFileException(strName);
  }
  return std::make_unique<CPosixFile>(fd, FullPathOf(strName), false);
}

std::unique_ptr<CFile> OpenPosixFileForWriting(const std::string& strName, const std::string& strSource,
                                               std::chrono::milliseconds patience) {
  // Locked and checked before it is emptied, so that a file held by another
  // process, or the source under another name, is left as it was; so is a
  // file that cannot be told apart from the source. Only a
  // regular file has a length to empty or cut: a device such as /dev/full,
  // or a pipe, is written as it is.
  struct stat st;
  const int fd = OpenLocked(strName, O_WRONLY | O_CREAT, st, patience);
  if (fd < 0) throw CFileException(strName);
  const bool bRegular = S_ISREG(st.st_mode);
  if (MayBeSameFile(st, strSource) || (bRegular && Retried([&] { return ftruncate(fd, 0); }) != 0)) {
    close(fd);
    throw CFileException(strName);
  }
  return std::make_unique<CPosixFile>(fd, FullPathOf(strName), bRegular);
}
