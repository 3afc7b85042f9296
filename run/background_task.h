#pragma once

#include <exception>
#include <functional>
#include <thread>

#include "platform/monitor.h"

// One file operation at a time, the same one each time (the next read, or
// the write of the last full buffer), done by a thread of its own so that
// the system's copying of the bytes overlaps the pass's work. When no thread
// is wanted or none can be started, the operation is done when it is waited
// for: at the point where a thread's result would be taken, so that both
// ways read and write the same bytes in the same order and meet a failure at
// the same place.
//
// Start and Wait are called by the owner's thread alone; the operation runs
// on the task's thread, or on the owner's within Wait.
class CBackgroundTask {
 public:
  CBackgroundTask(std::function<void()> task, bool bThread);
  // Waits for an operation in progress; one not yet begun is dropped.
  ~CBackgroundTask();

  CBackgroundTask(const CBackgroundTask&) = delete;
  CBackgroundTask& operator=(const CBackgroundTask&) = delete;

  // Starts the operation; the one before must have been waited for. The
  // thread is started with the first.
  void Start();

  // Waits for the operation started last, or does it now; throws what it
  // threw.
  void Wait();

 private:
  void Run();

  const std::function<void()> m_task;
  bool m_bThread;  // a thread is wanted, and none has failed to start; the owner's thread only
  // Both threads use what it guards; its NotifyAll tells of a change to any
  // of it.
  CMonitor m_monitor;
  bool m_bPending GUARDED_BY(m_monitor) = false;  // started and not yet done
  bool m_bStop GUARDED_BY(m_monitor) = false;     // the task's thread is to end
  std::exception_ptr m_error GUARDED_BY(m_monitor);
  std::thread m_thread;  // last: it ends before the rest does
};
