/*
 * Backs CMemoryPlatform's files with CMemoryFile objects that read and write the platform's
 * contents map in place and keep its counts of open files and misuses. Each open, check, read,
 * write, cut and close is passed to Log. The operation Log picks throws CFileException with the
 * file's full path, or with the bare name when it is an open or check.
 */
#include "tests/memory_platform.h"

#include <algorithm>
#include <cstring>

class CMemoryFile : public CFile {
 public:
  CMemoryFile(CMemoryPlatform& platform, std::string strName, bool bWriting)
      : m_platform(platform),
        m_strName(std::move(strName)),
        m_strFullPath(CMemoryPlatform::FullPathOf(m_strName)),
        m_bWriting(bWriting) {
    // Counted here and uncounted once, either by Close or else by the destructor.
    ++m_platform.m_nOpenFiles;
  }

  ~CMemoryFile() override {
    if (m_bOpen) --m_platform.m_nOpenFiles;
  }

  size_t Read(char* pBuffer, size_t nSize) override {
    if (!m_bOpen || m_bWriting) ++m_platform.m_nMisuses;
    const std::string& strContents = m_platform.m_files[m_strName];
    const size_t nLeft = strContents.size() - std::min(m_nPos, strContents.size());
    // With m_nReadChunk 4, a file of 6 bytes read with nSize 10 gives 4 bytes, then 2, then 0.
    const size_t nRead = std::min({nSize, nLeft, m_platform.m_nReadChunk});
    if (m_platform.Log(CMemoryPlatform::Operation::Read, m_strName, nRead)) {
      throw CFileException(m_strFullPath);
    }
    std::memcpy(pBuffer, strContents.data() + m_nPos, nRead);
    m_nPos += nRead;
    return nRead;
  }

  size_t Write(const char* pData, size_t nSize) override {
    if (!m_bOpen || !m_bWriting) ++m_platform.m_nMisuses;
    if (m_platform.Log(CMemoryPlatform::Operation::Write, m_strName, nSize) || m_platform.m_bDiskFull) {
      // With a filling disk, the first failing write of 2 or more bytes stores half and succeeds:
      // 9 bytes append 4 and return 4. Every later write throws.
      if (!m_platform.m_bDiskFillsUp || m_platform.m_bDiskFull || nSize < 2) throw CFileException(m_strFullPath);
      nSize /= 2;
      m_platform.m_bDiskFull = true;
    }
    m_platform.m_files[m_strName].append(pData, nSize);
    return nSize;
  }

  void CutBack(uint64_t nSize) override {
    if (!m_bOpen || !m_bWriting) ++m_platform.m_nMisuses;
    if (m_platform.Log(CMemoryPlatform::Operation::Cut, m_strName, nSize)) {
      throw CFileException(m_strFullPath);
    }
    std::string& strContents = m_platform.m_files[m_strName];
    // Only shortens; a length past the end leaves the contents as they are.
    strContents.resize(std::min<uint64_t>(strContents.size(), nSize));
  }

  // The file is closed afterwards even when closing fails.
  void Close() override {
    if (!m_bOpen) return;
    m_bOpen = false;
    --m_platform.m_nOpenFiles;
    if (m_platform.Log(CMemoryPlatform::Operation::Close, m_strName, 0)) {
      throw CFileException(m_strFullPath);
    }
  }

  const std::string& FullPath() const override { return m_strFullPath; }

 private:
  CMemoryPlatform& m_platform;
  const std::string m_strName;
  const std::string m_strFullPath;
  const bool m_bWriting;
  bool m_bOpen = true;
  size_t m_nPos = 0;
};

bool CMemoryPlatform::Log(Operation nKind, const std::string& strName, size_t nSize) {
  m_operations.push_back({nKind, strName, nSize});
  const size_t nNumber = m_operations.size();
  // With m_nFailAt 3, only the third operation fails, or with m_bFailLater the third and every one
  // after it; 0 fails nothing.
  return m_nFailAt > 0 && (m_bFailLater ? nNumber >= m_nFailAt : nNumber == m_nFailAt);
}

std::unique_ptr<CFile> CMemoryPlatform::OpenForReading(const std::string& strName) {
  if (Log(Operation::Open, strName, 0) || m_files.count(strName) == 0) {
    throw CFileException(strName);
  }
  return std::make_unique<CMemoryFile>(*this, strName, false);
}

// A failed open leaves an existing file as it was; so does a check that
// fails, as the system's look-ups can, since the file may then be the source.
std::unique_ptr<CFile> CMemoryPlatform::OpenForWriting(const std::string& strName, const std::string& strSource) {
  if (Log(Operation::Open, strName, 0)) throw CFileException(strName);
  const auto itLink = m_links.find(strName);
  // bSource is true when strName is another name of strSource; the check then fails, and the map
  // is left as it was.
  const bool bSource = itLink != m_links.end() && itLink->second == strSource;
  if (Log(Operation::Check, strName, 0) || bSource) throw CFileException(strName);
  // Writing starts from empty contents, adding the entry when the name is new.
  m_files[strName].clear();
  return std::make_unique<CMemoryFile>(*this, strName, true);
}
