#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/dravel03_app.h"
#include "platform/platform.h"
#include "platform/wide_string_win32.h"

CDravel03App theApp(NativePlatform());

// A GUI program: the arguments come from the wide command line, as UTF-8,
// split by the C runtime as it starts the program. (The shell's own split
// would load shell32.dll, and all it loads, into every run.)
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  std::vector<std::string> args;
  for (int i = 1; i < __argc; ++i) args.push_back(Narrow(__wargv[i]));
  return theApp.Run(std::move(args));
}
