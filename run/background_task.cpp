#include "run/background_task.h"

#include <mutex>
#include <utility>

CBackgroundTask::CBackgroundTask(std::function<void()> task, bool bThread)
    : m_task(std::move(task)), m_bThread(bThread) {}

CBackgroundTask::~CBackgroundTask() {
  if (!m_thread.joinable()) return;
  {
    std::lock_guard<CMonitor> lock(m_monitor);
    m_monitor.WaitUntil([this] { return !m_bPending; });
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
    std::lock_guard<CMonitor> lock(m_monitor);
    m_bPending = true;
  }
  m_monitor.NotifyAll();
}

void CBackgroundTask::Wait() {
  if (!m_thread.joinable()) {
    if (std::exchange(m_bPending, false)) m_task();
    return;
  }
  std::lock_guard<CMonitor> lock(m_monitor);
  m_monitor.WaitUntil([this] { return !m_bPending; });
  if (m_error) std::rethrow_exception(std::exchange(m_error, nullptr));
}

void CBackgroundTask::Run() {
  std::unique_lock<CMonitor> lock(m_monitor);
  for (;;) {
    m_monitor.WaitUntil([this] { return m_bPending || m_bStop; });
    if (!m_bPending) return;  // stopped
    lock.unlock();
    std::exception_ptr error;
    try {
      m_task();
    } catch (...) {
      error = std::current_exception();
    }
    lock.lock();
    m_error = error;
    m_bPending = false;
    m_monitor.NotifyAll();
  }
}
