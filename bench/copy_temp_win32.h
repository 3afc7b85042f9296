#pragma once

// What the Windows benchmark holds a conversion against: temp.txt copied to
// jwc_temp.txt in the current folder with ReadFile and WriteFile, 256 KiB at
// a time, the files opened for exclusive use as the program opens them.
#include <windows.h>

#include <vector>

inline bool CopyTempFile() {
  HANDLE hInput = CreateFileW(L"temp.txt", GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  HANDLE hOutput =
      CreateFileW(L"jwc_temp.txt", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (hInput == INVALID_HANDLE_VALUE || hOutput == INVALID_HANDLE_VALUE) return false;
  std::vector<char> buffer(256 * 1024);
  for (;;) {
    DWORD nRead = 0;
    if (!ReadFile(hInput, buffer.data(), static_cast<DWORD>(buffer.size()), &nRead, nullptr)) return false;
    if (nRead == 0) break;
    DWORD nWritten = 0;
    if (!WriteFile(hOutput, buffer.data(), nRead, &nWritten, nullptr) || nWritten != nRead) return false;
  }
  return CloseHandle(hInput) && CloseHandle(hOutput);
}
