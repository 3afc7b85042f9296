#pragma once

#include <string>

// The command line that a program's C runtime splits into `ppArgs[0]` to
// `ppArgs[nCount - 1]`: each argument quoted where it has a blank or a quote.
std::wstring CommandLine(wchar_t* const* ppArgs, int nCount);
