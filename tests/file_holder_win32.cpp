/*
 * Opens the file with share mode 0, creating it if missing, so other opens fail until the returned
 * function closes the handle.
 */
#include <windows.h>

#include "platform/wide_string_win32.h"
#include "tests/file_holder.h"

std::function<void()> HoldFile(const std::string& strName) {
  HANDLE hFile = CreateFileW(Widen(strName).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
  if (hFile == INVALID_HANDLE_VALUE) return {};
  return [hFile] { CloseHandle(hFile); };
}
