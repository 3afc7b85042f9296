// Fault injection at the system-call level: preloaded (LD_PRELOAD) into the
// program, it makes one call on the pass's files fail, or misbehave the way
// the system may, and counts the calls so that a test can reach every one.
//
// The calls watched are open, stat, read, write, close, fstat, flock and
// ftruncate on the files named temp.txt and jwc_temp.txt, and thread
// creation (a sanitizer runtime's own threads among them). Set in
// the environment:
//   DRAVEL03_FAULT_CALL  open, stat, read, write, close, fstat, flock,
//                        ftruncate or thread: the kind of call to meddle with
//   DRAVEL03_FAULT_AT    N: the N-th call of that kind, counted from 1
//   DRAVEL03_FAULT_HOW   fail (the default): the call fails (a flock with
//                        ENOLCK, which no other holder of the file causes);
//                        held: a flock finds the lock taken, as while
//                        another process holds the file;
//                        eintr: it is interrupted before it does anything;
//                        short: a read or write takes half its bytes;
//                        full: a write takes half its bytes and the next
//                        write fails with ENOSPC, as on a disk filling up
//   DRAVEL03_FAULT_NO_THREADS  set: no thread can be created at all
//   DRAVEL03_FAULT_LOG   a file that receives, at exit, the count of each
//                        kind of call, the file of the call meddled with (1
//                        for temp.txt, 2 for jwc_temp.txt, 0 for none), and
//                        the bytes read from temp.txt and written to
//                        jwc_temp.txt before the fault

// The library stands in for the calls with a 32-bit offset and for those
// with a 64-bit one alike, each under its own name.
#undef _FILE_OFFSET_BITS

#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

enum Call { kOpen, kStat, kRead, kWrite, kClose, kFstat, kFlock, kFtruncate, kThread, kCallCount };
const char* const kCallNames[kCallCount] = {"open",  "stat",  "read",      "write", "close",
                                            "fstat", "flock", "ftruncate", "thread"};

enum How { kFail, kHeld, kInterrupt, kShort, kFull };

struct CConfig {
  int nCall = -1;
  long nAt = 0;
  How nHow = kFail;
  bool bNoThreads = false;
  const char* pLog = nullptr;
};

CConfig ReadConfig() {
  CConfig config;
  if (const char* pCall = std::getenv("DRAVEL03_FAULT_CALL")) {
    for (int i = 0; i < kCallCount; ++i) {
      if (std::strcmp(pCall, kCallNames[i]) == 0) config.nCall = i;
    }
  }
  if (const char* pAt = std::getenv("DRAVEL03_FAULT_AT")) config.nAt = std::atol(pAt);
  if (const char* pHow = std::getenv("DRAVEL03_FAULT_HOW")) {
    if (std::strcmp(pHow, "held") == 0) config.nHow = kHeld;
    if (std::strcmp(pHow, "eintr") == 0) config.nHow = kInterrupt;
    if (std::strcmp(pHow, "short") == 0) config.nHow = kShort;
    if (std::strcmp(pHow, "full") == 0) config.nHow = kFull;
  }
  config.bNoThreads = std::getenv("DRAVEL03_FAULT_NO_THREADS") != nullptr;
  config.pLog = std::getenv("DRAVEL03_FAULT_LOG");
  return config;
}

const CConfig& Config() {
  static const CConfig config = ReadConfig();
  return config;
}

std::atomic<long> g_nCalls[kCallCount];
std::atomic<long> g_nBytesRead{0};
std::atomic<long> g_nBytesWritten{0};
std::atomic<long> g_nReadAtFault{-1};
std::atomic<long> g_nWrittenAtFault{-1};
std::atomic<int> g_nFaultFile{0};
std::atomic<bool> g_bDiskFull{false};

// The descriptors of the pass's files: 1 for temp.txt, 2 for jwc_temp.txt.
constexpr int kMaxFd = 1024;
std::atomic<int> g_fileOf[kMaxFd];

int FileOf(int fd) { return fd >= 0 && fd < kMaxFd ? g_fileOf[fd].load() : 0; }

int FileNamed(const char* pPath) {
  const char* pSlash = std::strrchr(pPath, '/');
  const char* pName = pSlash ? pSlash + 1 : pPath;
  if (std::strcmp(pName, "temp.txt") == 0) return 1;
  if (std::strcmp(pName, "jwc_temp.txt") == 0) return 2;
  return 0;
}

void NoteFault(int nFile) {
  g_nFaultFile = nFile;
  long nExpected = -1;
  g_nReadAtFault.compare_exchange_strong(nExpected, g_nBytesRead.load());
  nExpected = -1;
  g_nWrittenAtFault.compare_exchange_strong(nExpected, g_nBytesWritten.load());
}

// Counts a call of kind `nCall` on file `nFile`; true when it is the one to
// meddle with, which is then noted.
bool IsFaulted(Call nCall, int nFile) {
  const long nNumber = ++g_nCalls[nCall];
  if (Config().nCall != nCall || Config().nAt != nNumber) return false;
  NoteFault(nFile);
  return true;
}

template <class F>
F Real(const char* pName) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, pName));
}

int Failed(int nError) {
  errno = nError;
  return -1;
}

int FailedOpen() { return Failed(Config().nHow == kInterrupt ? EINTR : EACCES); }

void WriteLog() {
  if (Config().pLog == nullptr) return;
  FILE* pFile = std::fopen(Config().pLog, "w");
  if (pFile == nullptr) return;
  for (int i = 0; i < kCallCount; ++i) std::fprintf(pFile, "%s %ld\n", kCallNames[i], g_nCalls[i].load());
  std::fprintf(pFile, "fault_file %d\nread_at_fault %ld\nwritten_at_fault %ld\n", g_nFaultFile.load(),
               g_nReadAtFault.load(), g_nWrittenAtFault.load());
  std::fclose(pFile);
}

struct CLogAtExit {
  ~CLogAtExit() { WriteLog(); }
} g_logAtExit;

template <class OpenCall>
int Open(const char* pPath, OpenCall open) {
  const int nFile = FileNamed(pPath);
  if (nFile != 0 && IsFaulted(kOpen, nFile)) return FailedOpen();
  const int fd = open();
  if (fd >= 0 && fd < kMaxFd) g_fileOf[fd] = nFile;
  return fd;
}

// A look-up by name fails as on a failing disk: the file may well exist.
template <class StatCall>
int Stat(const char* pPath, StatCall call) {
  const int nFile = FileNamed(pPath);
  if (nFile != 0 && IsFaulted(kStat, nFile)) return Failed(Config().nHow == kInterrupt ? EINTR : EIO);
  return call();
}

mode_t ModeOf(int nFlags, va_list args) {
  return (nFlags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(args, int)) : 0;
}

}  // namespace

extern "C" {

int open(const char* pPath, int nFlags, ...) {
  va_list args;
  va_start(args, nFlags);
  const mode_t nMode = ModeOf(nFlags, args);
  va_end(args);
  static const auto real = Real<int (*)(const char*, int, ...)>("open");
  return Open(pPath, [&] { return real(pPath, nFlags, nMode); });
}

int open64(const char* pPath, int nFlags, ...) {
  va_list args;
  va_start(args, nFlags);
  const mode_t nMode = ModeOf(nFlags, args);
  va_end(args);
  static const auto real = Real<int (*)(const char*, int, ...)>("open64");
  return Open(pPath, [&] { return real(pPath, nFlags, nMode); });
}

int openat(int dirfd, const char* pPath, int nFlags, ...) {
  va_list args;
  va_start(args, nFlags);
  const mode_t nMode = ModeOf(nFlags, args);
  va_end(args);
  static const auto real = Real<int (*)(int, const char*, int, ...)>("openat");
  return Open(pPath, [&] { return real(dirfd, pPath, nFlags, nMode); });
}

int openat64(int dirfd, const char* pPath, int nFlags, ...) {
  va_list args;
  va_start(args, nFlags);
  const mode_t nMode = ModeOf(nFlags, args);
  va_end(args);
  static const auto real = Real<int (*)(int, const char*, int, ...)>("openat64");
  return Open(pPath, [&] { return real(dirfd, pPath, nFlags, nMode); });
}

int stat(const char* pPath, struct stat* pStat) {
  static const auto real = Real<int (*)(const char*, struct stat*)>("stat");
  return Stat(pPath, [&] { return real(pPath, pStat); });
}

int stat64(const char* pPath, struct stat64* pStat) {
  static const auto real = Real<int (*)(const char*, struct stat64*)>("stat64");
  return Stat(pPath, [&] { return real(pPath, pStat); });
}

ssize_t read(int fd, void* pBuffer, size_t nSize) {
  static const auto real = Real<ssize_t (*)(int, void*, size_t)>("read");
  if (FileOf(fd) == 0) return real(fd, pBuffer, nSize);
  if (IsFaulted(kRead, FileOf(fd))) {
    if (Config().nHow == kShort && nSize > 1) {
      nSize /= 2;
    } else {
      return Failed(Config().nHow == kInterrupt ? EINTR : EIO);
    }
  }
  const ssize_t n = real(fd, pBuffer, nSize);
  if (n > 0) g_nBytesRead += n;
  return n;
}

ssize_t write(int fd, const void* pData, size_t nSize) {
  static const auto real = Real<ssize_t (*)(int, const void*, size_t)>("write");
  if (FileOf(fd) == 0) return real(fd, pData, nSize);
  if (g_bDiskFull) return Failed(ENOSPC);
  if (IsFaulted(kWrite, FileOf(fd))) {
    const How nHow = Config().nHow;
    if ((nHow == kShort || nHow == kFull) && nSize > 1) {
      nSize /= 2;
      if (nHow == kFull) g_bDiskFull = true;
    } else {
      return Failed(nHow == kInterrupt ? EINTR : EIO);
    }
  }
  const ssize_t n = real(fd, pData, nSize);
  if (n > 0) g_nBytesWritten += n;
  if (g_bDiskFull) g_nWrittenAtFault = g_nBytesWritten.load();  // the part taken counts
  return n;
}

int close(int fd) {
  static const auto real = Real<int (*)(int)>("close");
  const int nFile = FileOf(fd);
  if (nFile != 0) g_fileOf[fd] = 0;
  const int nResult = real(fd);
  // Closed either way, as on Linux.
  if (nFile != 0 && IsFaulted(kClose, nFile)) return Failed(Config().nHow == kInterrupt ? EINTR : EIO);
  return nResult;
}

int fstat(int fd, struct stat* pStat) {
  static const auto real = Real<int (*)(int, struct stat*)>("fstat");
  if (FileOf(fd) != 0 && IsFaulted(kFstat, FileOf(fd))) return Failed(EIO);
  return real(fd, pStat);
}

int fstat64(int fd, struct stat64* pStat) {
  static const auto real = Real<int (*)(int, struct stat64*)>("fstat64");
  if (FileOf(fd) != 0 && IsFaulted(kFstat, FileOf(fd))) return Failed(EIO);
  return real(fd, pStat);
}

// The versioned status calls of older C libraries, by which a sanitizer's
// runtime makes the program's fstat.
int __fxstat(int nVersion, int fd, struct stat* pStat) {
  static const auto real = Real<int (*)(int, int, struct stat*)>("__fxstat");
  if (FileOf(fd) != 0 && IsFaulted(kFstat, FileOf(fd))) return Failed(EIO);
  return real(nVersion, fd, pStat);
}

int __fxstat64(int nVersion, int fd, struct stat64* pStat) {
  static const auto real = Real<int (*)(int, int, struct stat64*)>("__fxstat64");
  if (FileOf(fd) != 0 && IsFaulted(kFstat, FileOf(fd))) return Failed(EIO);
  return real(nVersion, fd, pStat);
}

int flock(int fd, int nOperation) {
  static const auto real = Real<int (*)(int, int)>("flock");
  if (FileOf(fd) != 0 && IsFaulted(kFlock, FileOf(fd))) {
    const How nHow = Config().nHow;
    return Failed(nHow == kInterrupt ? EINTR : nHow == kHeld ? EWOULDBLOCK : ENOLCK);
  }
  return real(fd, nOperation);
}

int ftruncate(int fd, off_t nLength) {
  static const auto real = Real<int (*)(int, off_t)>("ftruncate");
  if (FileOf(fd) != 0 && IsFaulted(kFtruncate, FileOf(fd))) return Failed(Config().nHow == kInterrupt ? EINTR : EIO);
  return real(fd, nLength);
}

int ftruncate64(int fd, off64_t nLength) {
  static const auto real = Real<int (*)(int, off64_t)>("ftruncate64");
  if (FileOf(fd) != 0 && IsFaulted(kFtruncate, FileOf(fd))) return Failed(Config().nHow == kInterrupt ? EINTR : EIO);
  return real(fd, nLength);
}

int pthread_create(pthread_t* pThread, const pthread_attr_t* pAttributes, void* (*start)(void*), void* pArgument) {
  static const auto real = Real<int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*)>("pthread_create");
  if (IsFaulted(kThread, 0) || Config().bNoThreads) return EAGAIN;
  return real(pThread, pAttributes, start, pArgument);
}

}  // extern "C"
