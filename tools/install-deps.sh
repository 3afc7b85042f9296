#!/usr/bin/env bash
# Installs, as root, what building and testing needs on Debian 12; only the
# packages that are missing.
set -euo pipefail

# libclang-rt-14-dev holds the sanitizer and libFuzzer runtimes of clang.
# wine32 runs the 32-bit Windows program; it is an i386 package.
# g++-multilib builds the 32-bit Linux program (-m32) with its C and C++
# libraries; GoogleTest for it is built from libgtest-dev's sources.
# hyperfine and time serve bench/run.sh; zip packs the release archive;
# python3 draws docs/conversion.svg; clang-format keeps the code's one style;
# man-db shows and checks the manual page; strace injects faults into the
# static release program.
packages=(cmake ninja-build g++ g++-multilib clang libclang-rt-14-dev libgtest-dev libbenchmark-dev mingw-w64 wine wine64
  wine32:i386 xvfb xauth zip hyperfine time python3 clang-format man-db strace)
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  dpkg --add-architecture i386
fi
need=()
for pkg in "${packages[@]}"; do
  dpkg -s "$pkg" >/dev/null 2>&1 || need+=("$pkg")
done
if [ ${#need[@]} -gt 0 ]; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${need[@]}"
fi
