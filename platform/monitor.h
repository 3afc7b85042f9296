#pragma once

#include <memory>

#include "platform/thread_annotations.h"

// A lock with one condition that the threads holding it wait on: the
// system's own pair. Under wine the standard library's pair of mingw-w64
// asks the wine server at every wait and every wake, a round trip between
// processes, where the system's lock and condition wait within the process.
// The build takes one of the twin files, monitor_posix.cpp or
// monitor_win32.cpp. Any thread may call.
class CAPABILITY("monitor") CMonitor {
 public:
  CMonitor();
  ~CMonitor();

  CMonitor(const CMonitor&) = delete;
  CMonitor& operator=(const CMonitor&) = delete;

  // Held by a CMonitorLock, for a scope.
  void Lock() ACQUIRE();
  void Unlock() RELEASE();

  // Lets the lock go while it waits for NotifyAll, and holds it again to
  // return. It may return without a NotifyAll: the caller asks again
  // whether what it waits for has come, in a loop.
  void Wait() REQUIRES(this);

  void NotifyAll();

 private:
  struct CState;
  const std::unique_ptr<CState> m_pState;
};

// Holds a monitor's lock from its construction to its end. Not
// std::lock_guard: clang's analysis sees nothing of what the standard
// library's guards hold.
class SCOPED_CAPABILITY CMonitorLock {
 public:
  explicit CMonitorLock(CMonitor& monitor) ACQUIRE(monitor) : m_monitor(monitor) { m_monitor.Lock(); }
  ~CMonitorLock() RELEASE() { m_monitor.Unlock(); }

  CMonitorLock(const CMonitorLock&) = delete;
  CMonitorLock& operator=(const CMonitorLock&) = delete;

 private:
  CMonitor& m_monitor;
};
