#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>

// Takes the file `strName` (created where it is missing) for exclusive use,
// as another program holding it would: a flock on POSIX systems, share mode
// 0 on Windows. Returns what lets go of it; empty when it cannot be taken.
// In twin files.
std::function<void()> HoldFile(const std::string& strName);

// Another holder of a file, from the object's start until it goes or, after
// LetGoAfter, for that long.
class CFileHolder {
 public:
  explicit CFileHolder(const std::string& strName) : m_letGo(HoldFile(strName)) {}
  ~CFileHolder() {
    if (m_thread.joinable()) {
      m_thread.join();
    } else if (m_letGo) {
      m_letGo();
    }
  }
  CFileHolder(const CFileHolder&) = delete;
  CFileHolder& operator=(const CFileHolder&) = delete;

  bool Held() const { return static_cast<bool>(m_letGo); }

  // Lets go of the file `after` from now, on a thread of its own, as a
  // scanner does once it has looked at the file.
  void LetGoAfter(std::chrono::milliseconds after) {
    m_thread = std::thread([this, after] {
      std::this_thread::sleep_for(after);
      m_letGo();
    });
  }

 private:
  std::function<void()> m_letGo;
  std::thread m_thread;
};
