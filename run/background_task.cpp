#include "run/background_task.h"

#include <utility>

CBackgroundTask::CBackgroundTask(std::function<void()> task, bool bThread)
    : m_task(std::move(task)), m_bThread(bThread) {}

CBackgroundTask::~CBackgroundTask() {
  if (!m_thread.joinable()) return;
  {
    CMonitorLock lock(m_monitor);
    while (m_bPending) m_monitor.Wait();
    m_bStop = true;
  }
  m_monitor.NotifyAll();
  m_thread.join();
}

void CBackgroundTask::Start() {
  if (m_bThread && !m_thread.joinable()) {
    try {
      m_thread = std::thread([this] { Run(); });
    } catch (const std::exception&) {
      m_bThread = false;  // none to be had (a process or memory limit)
    }
  }
  {
    CMonitorLock lock(m_monitor);
    m_bPending = true;
  }
  m_monitor.NotifyAll();
}

void CBackgroundTask::Wait() {
  CMonitorLock lock(m_monitor);
  if (!m_thread.joinable()) {
    // Done here, under the lock: no other thread waits for it.
    if (std::exchange(m_bPending, false)) m_task();
    return;
  }
  while (m_bPending) m_monitor.Wait();
  if (m_error) std::rethrow_exception(std::exchange(m_error, nullptr));
}

void CBackgroundTask::Run() {
  for (;;) {
    {
      CMonitorLock lock(m_monitor);
      while (!m_bPending && !m_bStop) m_monitor.Wait();
      if (!m_bPending) return;  // stopped
    }
    std::exception_ptr error;
    try {
      m_task();
    } catch (...) {
      error = std::current_exception();
    }
    CMonitorLock lock(m_monitor);
    // Handed over whole: the owner's thread ends the exception's life, not
    // this thread's copy dropped once the owner may be done with it.
    m_error = std::move(error);
    m_bPending = false;
    m_monitor.NotifyAll();
  }
}
