/*
 * CPlatform for POSIX systems: opens go to the POSIX file functions with the platform's hold
 * patience, errors are one line on standard error, and informational text goes to standard output.
 */
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/file_posix.h"
#include "platform/platform.h"

namespace {

// On POSIX systems the message box is one line on standard error, headed by
// the program's caption, and informational texts go to standard output.
class CPosixPlatform : public CPlatform {
 public:
  explicit CPosixPlatform(std::chrono::milliseconds holdPatience) : m_holdPatience(holdPatience) {}

  std::unique_ptr<CFile> OpenForReading(const std::string& strName) override {
    return OpenPosixFileForReading(strName, m_holdPatience);
  }

  std::unique_ptr<CFile> OpenForWriting(const std::string& strName, const std::string& strSource) override {
    return OpenPosixFileForWriting(strName, strSource, m_holdPatience);
  }

  void ShowError(const std::string& strText) override {
    std::fprintf(stderr, "Dravel03: %s\n", strText.c_str());
    // Flushed at once, so the line is out before anything else the program does.
    std::fflush(stderr);
  }

  bool ShowInfo(const std::string& strText) override {
    // Success needs both the write and the flush: a full disk or a closed output may fail only at
    // the flush, and with SIGPIPE ignored it fails with an error rather than ending the program.
    if (std::fputs(strText.c_str(), stdout) != EOF && std::fflush(stdout) == 0) return true;
    // strerror(errno) is evaluated before fprintf runs, so it reports the failure of fputs or
    // fflush.
    std::fprintf(stderr, "Dravel03: standard output: %s\n", std::strerror(errno));
    std::fflush(stderr);
    return false;
  }

 private:
  std::chrono::milliseconds m_holdPatience;
};

}  // namespace

CPlatform& NativePlatform() {
  // Made once, on the first call, with the default patience; NewNativePlatform makes separate
  // instances with another patience.
  static CPosixPlatform platform(kHoldPatience);
  return platform;
}

std::unique_ptr<CPlatform> NewNativePlatform(std::chrono::milliseconds holdPatience) {
  return std::make_unique<CPosixPlatform>(holdPatience);
}
