// Fault injection at the Windows file calls, the twin of tests/fault_shim.cpp:
// run_with_faults puts this library into the program as it starts, and the
// library takes the place of the program's imports of the file functions,
// so that one call on the pass's files fails, or misbehaves the way the
// system may, and the calls are counted so that a test can reach every one.
// The program itself is the one that ships, unchanged.
//
// The calls watched are CreateFileW, ReadFile, WriteFile, SetFilePointerEx,
// SetEndOfFile, GetFileType, GetFileInformationByHandle and CloseHandle on
// the files named temp.txt and jwc_temp.txt. Set in the environment:
//   DRAVEL03_FAULT_CALL   the name of the function to meddle with
//   DRAVEL03_FAULT_AT     N: its N-th call, counted from 1
//   DRAVEL03_FAULT_ERROR  the system's error code the call fails with
//   DRAVEL03_FAULT_HOW    fail (the default): the call fails;
//                         short: a read or write takes half its bytes;
//                         full: a write takes half its bytes and the writes
//                         after it fail with ERROR_DISK_FULL, as on a disk
//                         filling up;
//                         gone: the call fails, and so does every watched
//                         call after it, as on a disk that has gone
//   DRAVEL03_FAULT_LOG    a file that receives, at exit, the count of each
//                         function's calls, the file of the call meddled
//                         with (1 for temp.txt, 2 for jwc_temp.txt, 0 for
//                         none), the stage of the pass it came in (0 while
//                         the output is opened, 1 the opening of the input,
//                         2 after it; -1 for none), and the bytes read from
//                         temp.txt and written to jwc_temp.txt before it
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>

namespace {

enum Call {
  kCreateFile,
  kReadFile,
  kWriteFile,
  kSetFilePointerEx,
  kSetEndOfFile,
  kGetFileType,
  kGetFileInformation,
  kCloseHandle,
  kCallCount
};
const char* const kCallNames[kCallCount] = {"CreateFileW",
                                            "ReadFile",
                                            "WriteFile",
                                            "SetFilePointerEx",
                                            "SetEndOfFile",
                                            "GetFileType",
                                            "GetFileInformationByHandle",
                                            "CloseHandle"};

enum How { kFail, kShort, kFull, kGone };

struct CConfig {
  int nCall = -1;
  long nAt = 0;
  DWORD nError = ERROR_ACCESS_DENIED;
  How nHow = kFail;
  std::string strLog;
};

std::string Environment(const char* pName) {
  char value[1024];
  const DWORD n = GetEnvironmentVariableA(pName, value, sizeof value);
  return n > 0 && n < sizeof value ? std::string(value, n) : std::string();
}

CConfig g_config;

void ReadConfig() {
  const std::string strCall = Environment("DRAVEL03_FAULT_CALL");
  for (int i = 0; i < kCallCount; ++i) {
    if (strCall == kCallNames[i]) g_config.nCall = i;
  }
  g_config.nAt = std::atol(Environment("DRAVEL03_FAULT_AT").c_str());
  if (const std::string strError = Environment("DRAVEL03_FAULT_ERROR"); !strError.empty()) {
    g_config.nError = static_cast<DWORD>(std::strtoul(strError.c_str(), nullptr, 10));
  }
  const std::string strHow = Environment("DRAVEL03_FAULT_HOW");
  if (strHow == "short") g_config.nHow = kShort;
  if (strHow == "full") g_config.nHow = kFull;
  if (strHow == "gone") g_config.nHow = kGone;
  g_config.strLog = Environment("DRAVEL03_FAULT_LOG");
}

std::atomic<long> g_nCalls[kCallCount];
std::atomic<long> g_nBytesRead{0};
std::atomic<long> g_nBytesWritten{0};
std::atomic<long> g_nReadAtFault{-1};
std::atomic<long> g_nWrittenAtFault{-1};
std::atomic<int> g_nFaultFile{0};
std::atomic<int> g_nStage{0};
std::atomic<int> g_nFaultStage{-1};
std::atomic<bool> g_bDiskFull{false};
std::atomic<bool> g_bGone{false};

// The handles of the pass's files: 1 for temp.txt, 2 for jwc_temp.txt. A
// handle's slot is its value's bits above the two low ones, which are free.
constexpr uintptr_t kMaxSlot = 1 << 16;
std::atomic<int> g_fileOf[kMaxSlot];

std::atomic<int>* SlotOf(HANDLE h) {
  const uintptr_t nSlot = reinterpret_cast<uintptr_t>(h) >> 2;
  return h != INVALID_HANDLE_VALUE && nSlot < kMaxSlot ? &g_fileOf[nSlot] : nullptr;
}

int FileOf(HANDLE h) {
  std::atomic<int>* pSlot = SlotOf(h);
  return pSlot != nullptr ? pSlot->load() : 0;
}

int FileNamed(const wchar_t* pPath) {
  if (pPath == nullptr) return 0;
  const wchar_t* pName = pPath;
  for (const wchar_t* p = pPath; *p != L'\0'; ++p) {
    if (*p == L'\\' || *p == L'/') pName = p + 1;
  }
  if (_wcsicmp(pName, L"temp.txt") == 0) return 1;
  if (_wcsicmp(pName, L"jwc_temp.txt") == 0) return 2;
  return 0;
}

// Counts a call of kind `nCall` on file `nFile`; true when it is the one to
// meddle with, which is then noted, or one after a disk has gone.
bool IsFaulted(Call nCall, int nFile) {
  const long nNumber = ++g_nCalls[nCall];
  if (g_bGone) return true;
  if (g_config.nCall != nCall || g_config.nAt != nNumber) return false;
  if (g_config.nHow == kGone) g_bGone = true;
  g_nFaultFile = nFile;
  g_nFaultStage = g_nStage.load();
  g_nReadAtFault = g_nBytesRead.load();
  g_nWrittenAtFault = g_nBytesWritten.load();
  return true;
}

BOOL Failed(DWORD nError) {
  SetLastError(nError);
  return FALSE;
}

// The real functions, as the program's imports had them.
decltype(&CreateFileW) g_realCreateFile;
decltype(&ReadFile) g_realReadFile;
decltype(&WriteFile) g_realWriteFile;
decltype(&SetFilePointerEx) g_realSetFilePointerEx;
decltype(&SetEndOfFile) g_realSetEndOfFile;
decltype(&GetFileType) g_realGetFileType;
decltype(&GetFileInformationByHandle) g_realGetFileInformation;
decltype(&CloseHandle) g_realCloseHandle;

HANDLE WINAPI FaultyCreateFile(LPCWSTR pName, DWORD nAccess, DWORD nShare, LPSECURITY_ATTRIBUTES pSecurity,
                               DWORD nDisposition, DWORD nFlags, HANDLE hTemplate) {
  const int nFile = FileNamed(pName);
  // The input is the one file opened for reading; the output's check opens
  // it for no access.
  const bool bInput = nFile == 1 && (nAccess & GENERIC_READ) != 0;
  if (bInput && g_nStage == 0) g_nStage = 1;
  if (nFile != 0 && IsFaulted(kCreateFile, nFile)) {
    SetLastError(g_config.nError);
    return INVALID_HANDLE_VALUE;
  }
  HANDLE h = g_realCreateFile(pName, nAccess, nShare, pSecurity, nDisposition, nFlags, hTemplate);
  if (std::atomic<int>* pSlot = SlotOf(h)) *pSlot = nFile;
  if (bInput && h != INVALID_HANDLE_VALUE) g_nStage = 2;
  return h;
}

BOOL WINAPI FaultyReadFile(HANDLE h, LPVOID pBuffer, DWORD nSize, LPDWORD pRead, LPOVERLAPPED pOverlapped) {
  if (FileOf(h) != 0 && IsFaulted(kReadFile, FileOf(h))) {
    if (g_config.nHow != kShort || nSize < 2) return Failed(g_config.nError);
    nSize /= 2;
  }
  const BOOL bDone = g_realReadFile(h, pBuffer, nSize, pRead, pOverlapped);
  if (bDone && pRead != nullptr && FileOf(h) != 0) g_nBytesRead += *pRead;
  return bDone;
}

BOOL WINAPI FaultyWriteFile(HANDLE h, LPCVOID pData, DWORD nSize, LPDWORD pWritten, LPOVERLAPPED pOverlapped) {
  const int nFile = FileOf(h);
  if (nFile == 0) return g_realWriteFile(h, pData, nSize, pWritten, pOverlapped);
  if (pWritten != nullptr) *pWritten = 0;
  if (g_bDiskFull) return Failed(ERROR_DISK_FULL);
  if (IsFaulted(kWriteFile, nFile)) {
    if ((g_config.nHow != kShort && g_config.nHow != kFull) || nSize < 2) return Failed(g_config.nError);
    nSize /= 2;
    if (g_config.nHow == kFull) g_bDiskFull = true;
  }
  const BOOL bDone = g_realWriteFile(h, pData, nSize, pWritten, pOverlapped);
  if (bDone && pWritten != nullptr) g_nBytesWritten += *pWritten;
  if (g_bDiskFull) g_nWrittenAtFault = g_nBytesWritten.load();  // the part taken counts
  return bDone;
}

BOOL WINAPI FaultySetFilePointerEx(HANDLE h, LARGE_INTEGER distance, PLARGE_INTEGER pNew, DWORD nMethod) {
  if (FileOf(h) != 0 && IsFaulted(kSetFilePointerEx, FileOf(h))) return Failed(g_config.nError);
  return g_realSetFilePointerEx(h, distance, pNew, nMethod);
}

BOOL WINAPI FaultySetEndOfFile(HANDLE h) {
  if (FileOf(h) != 0 && IsFaulted(kSetEndOfFile, FileOf(h))) return Failed(g_config.nError);
  return g_realSetEndOfFile(h);
}

DWORD WINAPI FaultyGetFileType(HANDLE h) {
  if (FileOf(h) != 0 && IsFaulted(kGetFileType, FileOf(h))) {
    SetLastError(g_config.nError);
    return FILE_TYPE_UNKNOWN;
  }
  return g_realGetFileType(h);
}

BOOL WINAPI FaultyGetFileInformation(HANDLE h, LPBY_HANDLE_FILE_INFORMATION pInformation) {
  if (FileOf(h) != 0 && IsFaulted(kGetFileInformation, FileOf(h))) return Failed(g_config.nError);
  return g_realGetFileInformation(h, pInformation);
}

// The handle is closed either way, as when closing fails on Windows.
BOOL WINAPI FaultyCloseHandle(HANDLE h) {
  const int nFile = FileOf(h);
  if (std::atomic<int>* pSlot = SlotOf(h); pSlot != nullptr && nFile != 0) *pSlot = 0;
  const BOOL bClosed = g_realCloseHandle(h);
  if (nFile != 0 && IsFaulted(kCloseHandle, nFile)) return Failed(g_config.nError);
  return bClosed;
}

struct CImport {
  const char* pName;
  void* pFaulty;
  void** ppReal;
};

const CImport kImports[] = {
    {"CreateFileW", reinterpret_cast<void*>(&FaultyCreateFile), reinterpret_cast<void**>(&g_realCreateFile)},
    {"ReadFile", reinterpret_cast<void*>(&FaultyReadFile), reinterpret_cast<void**>(&g_realReadFile)},
    {"WriteFile", reinterpret_cast<void*>(&FaultyWriteFile), reinterpret_cast<void**>(&g_realWriteFile)},
    {"SetFilePointerEx", reinterpret_cast<void*>(&FaultySetFilePointerEx),
     reinterpret_cast<void**>(&g_realSetFilePointerEx)},
    {"SetEndOfFile", reinterpret_cast<void*>(&FaultySetEndOfFile), reinterpret_cast<void**>(&g_realSetEndOfFile)},
    {"GetFileType", reinterpret_cast<void*>(&FaultyGetFileType), reinterpret_cast<void**>(&g_realGetFileType)},
    {"GetFileInformationByHandle", reinterpret_cast<void*>(&FaultyGetFileInformation),
     reinterpret_cast<void**>(&g_realGetFileInformation)},
    {"CloseHandle", reinterpret_cast<void*>(&FaultyCloseHandle), reinterpret_cast<void**>(&g_realCloseHandle)},
};

// Puts the faulty functions in the place of the program's imports of the
// real ones, in its import address table.
void ReplaceImports() {
  auto* pBase = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
  const auto* pDos = reinterpret_cast<const IMAGE_DOS_HEADER*>(pBase);
  const auto* pNt = reinterpret_cast<const IMAGE_NT_HEADERS*>(pBase + pDos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& imports = pNt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  for (auto* pDescriptor = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(pBase + imports.VirtualAddress);
       pDescriptor->Name != 0; ++pDescriptor) {
    if (_stricmp(reinterpret_cast<const char*>(pBase + pDescriptor->Name), "kernel32.dll") != 0) continue;
    auto* pName = reinterpret_cast<const IMAGE_THUNK_DATA*>(pBase + pDescriptor->OriginalFirstThunk);
    auto* pAddress = reinterpret_cast<IMAGE_THUNK_DATA*>(pBase + pDescriptor->FirstThunk);
    for (; pName->u1.AddressOfData != 0; ++pName, ++pAddress) {
      if (IMAGE_SNAP_BY_ORDINAL(pName->u1.Ordinal)) continue;
      const char* pImport = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(pBase + pName->u1.AddressOfData)->Name;
      for (const CImport& import : kImports) {
        if (std::strcmp(pImport, import.pName) != 0) continue;
        DWORD nOld = 0;
        VirtualProtect(&pAddress->u1.Function, sizeof(pAddress->u1.Function), PAGE_READWRITE, &nOld);
        *import.ppReal = reinterpret_cast<void*>(pAddress->u1.Function);
        pAddress->u1.Function = reinterpret_cast<uintptr_t>(import.pFaulty);
        VirtualProtect(&pAddress->u1.Function, sizeof(pAddress->u1.Function), nOld, &nOld);
      }
    }
  }
  // A function the program does not import keeps no real one to call.
  HMODULE hKernel = GetModuleHandleW(L"kernel32.dll");
  for (const CImport& import : kImports) {
    if (*import.ppReal == nullptr) *import.ppReal = reinterpret_cast<void*>(GetProcAddress(hKernel, import.pName));
  }
}

void WriteLog() {
  if (g_config.strLog.empty()) return;
  FILE* pFile = std::fopen(g_config.strLog.c_str(), "w");
  if (pFile == nullptr) return;
  for (int i = 0; i < kCallCount; ++i) std::fprintf(pFile, "%s %ld\n", kCallNames[i], g_nCalls[i].load());
  std::fprintf(pFile, "fault_file %d\nfault_stage %d\nread_at_fault %ld\nwritten_at_fault %ld\n", g_nFaultFile.load(),
               g_nFaultStage.load(), g_nReadAtFault.load(), g_nWrittenAtFault.load());
  std::fclose(pFile);
}

}  // namespace

// The hook through which run_with_faults has the program load this library
// before its first window, and so before the pass: it only passes the call on.
extern "C" __declspec(dllexport) LRESULT CALLBACK PassOn(int nCode, WPARAM wParam, LPARAM lParam) {
  return CallNextHookEx(nullptr, nCode, wParam, lParam);
}

BOOL WINAPI DllMain(HINSTANCE, DWORD nReason, LPVOID) {
  // run_with_faults loads the library too, to hand it to the hook: only the
  // program it starts is meddled with.
  if (nReason == DLL_PROCESS_ATTACH && GetModuleHandleW(L"run_with_faults.exe") == nullptr) {
    ReadConfig();
    ReplaceImports();
  }
  if (nReason == DLL_PROCESS_DETACH && GetModuleHandleW(L"run_with_faults.exe") == nullptr) WriteLog();
  return TRUE;
}
