#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

// A failed file operation. It carries the file's name as the message shows
// it: the bare name when opening failed, the full path otherwise.
class CFileException : public std::runtime_error {
 public:
  explicit CFileException(const std::string& strFileName)
      : std::runtime_error(strFileName), m_strFileName(strFileName) {}

  const std::string& FileName() const { return m_strFileName; }

 private:
  std::string m_strFileName;
};

// A file open for exclusive use: no other process can open it until it is
// closed. Every failure throws a CFileException carrying FullPath().
//
// Threads: the pass reads ahead and writes behind on worker threads of its
// own, so Read, Write and the CFileException they throw may run on a thread
// other than the one that opened the file; FullPath, which they read, never
// changes after the open. One call at a time on each file: the pass waits
// for a worker's call to end before it makes the next call on that file,
// CutBack and Close included, which it makes on its own thread. Calls on
// the input and on the output may run at the same time.
class CFile {
 public:
  virtual ~CFile() = default;

  // Reads up to `nSize` bytes into `pBuffer`; returns 0 at the end of the file.
  virtual size_t Read(char* pBuffer, size_t nSize) = 0;

  // Writes some of the `nSize` bytes (at least one) and returns how many: a
  // disk that fills up takes part of them, and fails the next write.
  virtual size_t Write(const char* pData, size_t nSize) = 0;

  // Cuts the file back to its first `nSize` bytes, where a file can be cut
  // (a disk file); a pipe or a device is left as it is. Nothing is written
  // afterwards.
  virtual void CutBack(uint64_t nSize) = 0;

  // Closes the file; it is closed afterwards even when this throws, and
  // closing it again does nothing.
  virtual void Close() = 0;

  virtual const std::string& FullPath() const = 0;
};
