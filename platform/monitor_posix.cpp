/*
 * CMonitor on POSIX, built on the standard mutex and condition variable kept together in CState.
 */
#include "platform/monitor.h"

#include <condition_variable>
#include <mutex>

struct CMonitor::CState {
  std::mutex mutex;
  std::condition_variable condition;
};

CMonitor::CMonitor() : m_pState(std::make_unique<CState>()) {}

CMonitor::~CMonitor() = default;

void CMonitor::Lock() { m_pState->mutex.lock(); }

void CMonitor::Unlock() { m_pState->mutex.unlock(); }

void CMonitor::Wait() {
  // Adopts the mutex the caller already holds so the condition can release and retake it;
  // release() keeps it locked for the caller's CMonitorLock to unlock.
  std::unique_lock<std::mutex> held(m_pState->mutex, std::adopt_lock);
  m_pState->condition.wait(held);
  held.release();  // the caller's lock, held again
}

void CMonitor::NotifyAll() { m_pState->condition.notify_all(); }
