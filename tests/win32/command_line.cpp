/*
 * Joins arguments into one command line, quoting each that is empty or holds a blank, tab or
 * quote.
 */
#include "tests/win32/command_line.h"

namespace {

std::wstring Quoted(const std::wstring& strArg) {
  // An empty argument also gets quotes, so it still counts as one argument.
  if (!strArg.empty() && strArg.find_first_of(L" \t\"") == std::wstring::npos) return strArg;
  std::wstring strOut = L"\"";
  for (wchar_t c : strArg) {
    // A quote inside the argument gets a backslash, so the C runtime reads it as part of the
    // argument.
    if (c == L'"') strOut += L'\\';
    strOut += c;
  }
  return strOut + L"\"";
}

}  // namespace

std::wstring CommandLine(wchar_t* const* ppArgs, int nCount) {
  std::wstring strCommand;
  for (int i = 0; i < nCount; ++i) strCommand += (i > 0 ? L" " : L"") + Quoted(ppArgs[i]);
  return strCommand;
}
