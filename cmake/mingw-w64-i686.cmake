# Cross build of the Windows program with mingw-w64 on Linux, as a 32-bit
# (i686) program: it runs on 32-bit and 64-bit Windows alike. The tests run
# under wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

# The -posix compilers: the win32 thread model lacks std::mutex, which
# GoogleTest needs.
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Doubles in SSE2 registers. (With SSE, mingw-w64 realigns the stack where
# code needs it: Windows keeps only 4-byte alignment.)
include(${CMAKE_CURRENT_LIST_DIR}/x86-32.cmake)
set(CMAKE_C_FLAGS_INIT "${DRAVEL03_X86_32_FLAGS}")
set(CMAKE_CXX_FLAGS_INIT "${DRAVEL03_X86_32_FLAGS}")

# Static: the program runs alone, with no runtime DLL beside it. No time
# stamp in the file: two links of the same objects give the same bytes.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--no-insert-timestamp")

# The programs run in a wine prefix of the build's own, never the user's:
# the tests write the registry. Without Mono and Gecko a new prefix is made
# in seconds and asks nothing; wine's own diagnostics would mix with the
# tests' output.
set(WINE_ENVIRONMENT WINEPREFIX=${CMAKE_BINARY_DIR}/wine WINEDLLOVERRIDES=mscoree,mshtml= WINEDEBUG=-all)
set(CMAKE_CROSSCOMPILING_EMULATOR env ${WINE_ENVIRONMENT} wine)
