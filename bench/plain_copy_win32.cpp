// The plain copy of temp.txt (bench/copy_temp_win32.h), and nothing else. A
// GUI program like the program, so that both start alike.
#include <windows.h>

#include "bench/copy_temp_win32.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { return CopyTempFile() ? 0 : 1; }
