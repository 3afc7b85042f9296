#include "platform/file_win32.h"

#include <windows.h>

#include <algorithm>
#include <climits>
#include <optional>

#include "platform/wide_string_win32.h"

namespace {

class CWin32File : public CFile {
 public:
  CWin32File(HANDLE hFile, std::string strFullPath, bool bCanCut)
      : m_hFile(hFile), m_strFullPath(std::move(strFullPath)), m_bCanCut(bCanCut) {}

  ~CWin32File() override {
    if (m_hFile != INVALID_HANDLE_VALUE) CloseHandle(m_hFile);
  }

  size_t Read(char* pBuffer, size_t nSize) override {
    DWORD nRead = 0;
    const DWORD nWanted = static_cast<DWORD>(std::min<size_t>(nSize, 1u << 30));
    if (!ReadFile(m_hFile, pBuffer, nWanted, &nRead, nullptr)) {
      // A pipe whose writer has gone is the end of its input.
      if (GetLastError() == ERROR_BROKEN_PIPE) return 0;
      throw CFileException(m_strFullPath);
    }
    return nRead;
  }

  size_t Write(const char* pData, size_t nSize) override {
    DWORD nWritten = 0;
    const DWORD nChunk = static_cast<DWORD>(std::min<size_t>(nSize, 1u << 30));
    if (!WriteFile(m_hFile, pData, nChunk, &nWritten, nullptr) || nWritten == 0) {
      throw CFileException(m_strFullPath);
    }
    return nWritten;
  }

  void CutBack(uint64_t nSize) override {
    if (!m_bCanCut) return;
    LARGE_INTEGER position;
    position.QuadPart = static_cast<LONGLONG>(nSize);
    if (!SetFilePointerEx(m_hFile, position, nullptr, FILE_BEGIN) || !SetEndOfFile(m_hFile)) {
      throw CFileException(m_strFullPath);
    }
  }

  void Close() override {
    if (m_hFile == INVALID_HANDLE_VALUE) return;
    HANDLE hFile = m_hFile;
    m_hFile = INVALID_HANDLE_VALUE;
    if (!CloseHandle(hFile)) throw CFileException(m_strFullPath);
  }

  const std::string& FullPath() const override { return m_strFullPath; }

 private:
  HANDLE m_hFile;
  std::string m_strFullPath;
  bool m_bCanCut;  // a disk file, not a pipe or a device
};

// Opens `strName` without sharing, waiting up to `patience` while another
// process holds it.
HANDLE OpenExclusive(const std::string& strName, DWORD nAccess, DWORD nDisposition,
                     std::chrono::milliseconds patience) {
  const std::wstring strWide = Widen(strName);
  HANDLE hFile = INVALID_HANDLE_VALUE;
  TryWhileHeld(patience, [&] {
    hFile = CreateFileW(strWide.c_str(), nAccess, 0, nullptr, nDisposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile != INVALID_HANDLE_VALUE) return OpenTry::Opened;
    const DWORD nError = GetLastError();
    return nError == ERROR_SHARING_VIOLATION || nError == ERROR_LOCK_VIOLATION ? OpenTry::Held : OpenTry::Failed;
  });
  return hFile;
}

// Whether `strName` may name the file open as `hFile`: it does through a
// hard or a symbolic link (the same file on the same volume), and may when
// either file's identity cannot be had. Only a file that does not exist is
// certainly another. Opened for no access, it can be looked at even while
// held for exclusive use.
bool MayBeSameFile(HANDLE hFile, const std::string& strName) {
  if (strName.empty()) return false;
  HANDLE hOther = CreateFileW(Widen(strName).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (hOther == INVALID_HANDLE_VALUE) {
    const DWORD nError = GetLastError();
    return nError != ERROR_FILE_NOT_FOUND && nError != ERROR_PATH_NOT_FOUND;
  }
  BY_HANDLE_FILE_INFORMATION file, other;
  const bool bKnown = GetFileInformationByHandle(hFile, &file) && GetFileInformationByHandle(hOther, &other);
  CloseHandle(hOther);
  return !bKnown || (file.dwVolumeSerialNumber == other.dwVolumeSerialNumber &&
                     file.nFileIndexHigh == other.nFileIndexHigh && file.nFileIndexLow == other.nFileIndexLow);
}

// Whether an open file is a disk file, which has a length to empty or cut,
// rather than a pipe or a device; none when the system cannot tell (which
// is not the same as a kind it does not know).
std::optional<bool> IsDiskFile(HANDLE hFile) {
  SetLastError(NO_ERROR);
  const DWORD nType = GetFileType(hFile);
  if (nType == FILE_TYPE_UNKNOWN && GetLastError() != NO_ERROR) return std::nullopt;
  return nType == FILE_TYPE_DISK;
}

}  // namespace

std::string FullPathName(const std::string& strName) {
  const std::wstring strWide = Widen(strName);
  const DWORD nNeeded = GetFullPathNameW(strWide.c_str(), 0, nullptr, nullptr);
  if (nNeeded == 0) return strName;
  std::wstring strFull(nNeeded, L'\0');
  const DWORD nLength = GetFullPathNameW(strWide.c_str(), nNeeded, strFull.data(), nullptr);
  if (nLength == 0 || nLength >= nNeeded) return strName;
  strFull.resize(nLength);
  return Narrow(strFull);
}

std::unique_ptr<CFile> OpenWin32FileForReading(const std::string& strName, std::chrono::milliseconds patience) {
  HANDLE hFile = OpenExclusive(strName, GENERIC_READ, OPEN_EXISTING, patience);
  if (hFile == INVALID_HANDLE_VALUE) throw CFileException(strName);
  return std::make_unique<CWin32File>(hFile, FullPathName(strName), false);
}

std::unique_ptr<CFile> OpenWin32FileForWriting(const std::string& strName, const std::string& strSource,
                                               std::chrono::milliseconds patience) {
  // Opened without emptying, and emptied only once the exclusive open has
  // succeeded, the file is known not to be the source and its kind is
  // known, so that a file held by another process, the source under another
  // name, or a file that cannot be told apart from either, is left as it
  // was. Only a disk file has a length to empty: a device is written as it is.
  HANDLE hFile = OpenExclusive(strName, GENERIC_WRITE, OPEN_ALWAYS, patience);
  if (hFile == INVALID_HANDLE_VALUE) throw CFileException(strName);
  std::optional<bool> bDisk;
  if (!MayBeSameFile(hFile, strSource)) bDisk = IsDiskFile(hFile);
  if (!bDisk || (*bDisk && !SetEndOfFile(hFile))) {
    CloseHandle(hFile);
    throw CFileException(strName);
  }
  return std::make_unique<CWin32File>(hFile, FullPathName(strName), *bDisk);
}
