#pragma once

#include <cstddef>

// The first `byte` among the `nSize` bytes at `pData`, or nullptr: memchr,
// as fast as the system allows. The C runtime of the Windows program looks
// at one byte at a time (wine's does), where the GNU C library's looks at
// whole vectors; the build takes one of the twin files, find_byte_posix.cpp
// or find_byte_win32.cpp.
const char* FindByte(const char* pData, size_t nSize, char byte);
