#!/usr/bin/env bash
# Builds and runs every test: the Linux build with g++, the same with
# clang++ under AddressSanitizer and UndefinedBehaviorSanitizer (clang's
# warnings included), the tests of the whole program against the program
# that the release build installs, and the Windows program under wine; then
# checks the Windows release archive.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --workflow --preset default
cmake --workflow --preset asan
cmake --workflow --preset release-tests

# The Windows program, cross-built; its tests run under wine, which needs a
# display for the program's windows.
xvfb-run -a cmake --workflow --preset windows

# The release archive holds the program, its usage text and their
# SHA256SUMS, nothing else, and the sums hold.
archive=$PWD/build/windows/Dravel03-1.0.0.1-win32.zip
listing=$(cmake -E tar tf "$archive" | tr '\n' ' ')
if [ "$listing" != "Dravel03.exe README-ja.txt SHA256SUMS " ]; then
  echo "the release archive holds: $listing" >&2
  exit 1
fi
unpacked=build/windows/release-unpacked
rm -rf "$unpacked" && mkdir -p "$unpacked"
(cd "$unpacked" && cmake -E tar xf "$archive" && sha256sum --quiet -c SHA256SUMS)
