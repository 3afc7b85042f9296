#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"

// A fresh, empty directory for one test under scratch/ in the current
// directory (the build folder, where the tests run), made the current
// directory while the object lives, and removed afterwards.
class CScratchDir {
 public:
  CScratchDir();
  ~CScratchDir();
  CScratchDir(const CScratchDir&) = delete;
  CScratchDir& operator=(const CScratchDir&) = delete;

  const std::string& Path() const { return m_strPath; }

 private:
  std::string m_strPath;
  std::string m_strPrevious;
};

// Whether the tests run under CI (CI=true), where a test that cannot run
// fails instead of being skipped.
bool UnderCi();

void WriteBytes(const std::string& strPath, const std::string& strContents);
std::string ReadBytes(const std::string& strPath);
bool FileExists(const std::string& strPath);

// The system's files, read and written as the program does, with the
// messages kept for the test instead of shown. A file that another program
// holds fails at once, as when a hold outlasts the program's patience: the
// platform's own tests wait for holds.
class CCapturingPlatform : public CPlatform {
 public:
  std::unique_ptr<CFile> OpenForReading(const std::string& strName) override {
    return m_pNative->OpenForReading(strName);
  }
  std::unique_ptr<CFile> OpenForWriting(const std::string& strName, const std::string& strSource) override {
    return m_pNative->OpenForWriting(strName, strSource);
  }
  void ShowError(const std::string& strText) override { m_messages.push_back(strText); }
  bool ShowInfo(const std::string&) override { return true; }

  std::vector<std::string> m_messages;

 private:
  std::unique_ptr<CPlatform> m_pNative = NewNativePlatform(std::chrono::milliseconds(0));
};
