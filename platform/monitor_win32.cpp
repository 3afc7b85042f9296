/*
 * CMonitor on Windows, over a slim reader/writer lock taken only in exclusive mode and a condition
 * variable, both set up statically in CState.
 */
#include "platform/monitor.h"

#include <windows.h>

struct CMonitor::CState {
  SRWLOCK lock = SRWLOCK_INIT;
  CONDITION_VARIABLE condition = CONDITION_VARIABLE_INIT;
};

CMonitor::CMonitor() : m_pState(std::make_unique<CState>()) {}

CMonitor::~CMonitor() = default;

void CMonitor::Lock() { AcquireSRWLockExclusive(&m_pState->lock); }

void CMonitor::Unlock() { ReleaseSRWLockExclusive(&m_pState->lock); }

// Flag 0 retakes the lock in exclusive mode, matching Lock; the wait has no time limit, and
// callers loop on their own condition.
void CMonitor::Wait() { SleepConditionVariableSRW(&m_pState->condition, &m_pState->lock, INFINITE, 0); }

void CMonitor::NotifyAll() { WakeAllConditionVariable(&m_pState->condition); }
