#pragma once

#include <memory>

// A lock with one condition that the threads holding it wait on: the
// system's own pair. Under wine the standard library's pair of mingw-w64
// asks the wine server at every wait and every wake, a round trip between
// processes, where the system's lock and condition wait within the process.
// The build takes one of the twin files, monitor_posix.cpp or
// monitor_win32.cpp.
//
// Any thread may call; Wait only with the lock held.
class CMonitor {
 public:
  CMonitor();
  ~CMonitor();

  CMonitor(const CMonitor&) = delete;
  CMonitor& operator=(const CMonitor&) = delete;

  // The lock, by the names std::unique_lock and std::lock_guard call.
  void lock();
  void unlock();

  // Until `done()` holds: lets the lock go while it waits for NotifyAll,
  // and holds it again to ask.
  template <class Predicate>
  void WaitUntil(Predicate done) {
    while (!done()) Wait();
  }

  void NotifyAll();

 private:
  // May return without a NotifyAll: WaitUntil asks again.
  void Wait();

  struct CState;
  const std::unique_ptr<CState> m_pState;
};
