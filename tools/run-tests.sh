#!/usr/bin/env bash
# Builds and runs every test: the Linux build with g++, the tests of the
# whole program against the program that the release build installs, the
# Linux build again as a 32-bit program with the Windows program's word
# width and floating-point flags, and the Windows program under wine, then
# the release archive it packs: its files, and the checks of the
# Dravel03.exe unpacked from it. The same tests under the sanitizers, which
# take longer, run in CI (.ci/run).
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --workflow --preset default
cmake --workflow --preset release-tests
cmake --workflow --preset linux32

# The Windows program, cross-built; its tests run under wine, which needs a
# display for the program's windows.
xvfb-run -a cmake --workflow --preset windows
