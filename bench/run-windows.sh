#!/usr/bin/env bash
# The Windows program's benchmark, under wine: builds the release archive as
# it ships, with what it is held against (bench/*_win32.cpp, by the same
# toolchain), and measures the Dravel03.exe unpacked from the archive:
#   - speed per profile: a plain Win32 copy of temp.txt to jwc_temp.txt
#     (ReadFile and WriteFile, 256 KiB at a time) against `Dravel03.exe /G1`
#     on the same file, interleaved in rounds so that both see the same load;
#     and the same copy done by a program that opens a hidden window first,
#     as the program does, so that both pay wine's window system alike;
#   - start to exit on an empty and on a 1 MB temp.txt, against a program
#     that only opens a hidden window and closes it the same way.
# Every run goes through wine's loader, which both sides pay alike.
#
#   bench/run-windows.sh [--lines N] [--rounds N] [--program EXE]
#
# --program measures another Dravel03.exe in place of the archive's (an
# earlier build, say). Runs in a wine prefix of its own,
# build/windows-bench/wine, as wine makes it: its windows are managed, as a
# user's are. Needs a display: without one it runs itself under xvfb-run.
# Needs what the Windows build needs, and hyperfine.
set -euo pipefail

lines=2000000
rounds=5
program=""
while [ $# -gt 0 ]; do
  case "$1" in
    --lines) lines="$2"; shift 2 ;;
    --rounds) rounds="$2"; shift 2 ;;
    --program) program="$(realpath "$2")"; shift 2 ;;
    *) echo "usage: $0 [--lines N] [--rounds N] [--program EXE]" >&2; exit 2 ;;
  esac
done

root="$(cd "$(dirname "$0")/.." && pwd)"
command -v hyperfine >/dev/null || { echo "$0: hyperfine is missing (apt-get install hyperfine)" >&2; exit 1; }
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a "$0" --lines "$lines" --rounds "$rounds" ${program:+--program "$program"}
fi

cd "$root"
cmake --preset windows-bench >/dev/null
cmake --build --preset windows-bench >/dev/null
cpack --preset windows-bench >/dev/null
# The input generator runs on Linux: it writes the same files either way.
cmake --preset bench >/dev/null
cmake --build --preset bench --target generate_temp >/dev/null
build="$root/build/windows-bench"
generate="$root/build/bench/generate_temp"

work="$(mktemp -d)"
export WINEPREFIX="$build/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap 'wineserver -k >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
# The prefix made before any run is timed, and one wine server for all of
# them.
wine cmd /c exit >/dev/null 2>&1
wineserver -k >/dev/null 2>&1 || true
wineserver -p

if [ -z "$program" ]; then
  mkdir "$work/release"
  (cd "$work/release" && cmake -E tar xf "$build/Dravel03-1.0.0.1-win32.zip")
  program="$work/release/Dravel03.exe"
fi

echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ //')"
echo "Commit:  $(git -C "$root" rev-parse --short HEAD 2>/dev/null || echo unknown), $(wine --version)"
echo "Program: $program ($(sha256sum <"$program" | cut -c1-16))"
echo

# shellcheck source=bench/compare.sh
source "$root/bench/compare.sh"

echo "Speed under wine, $lines lines per profile, $rounds interleaved rounds (median):"
printf '  %-7s %8s %11s %15s %13s %22s\n' profile MB "copy MB/s" "Dravel03 MB/s" "time / copy" "time / windowed copy"
for profile in mixed copy text; do
  dir="$work/$profile"
  mkdir -p "$dir"
  "$generate" "$profile" --lines "$lines" >"$dir/temp.txt"
  bytes=$(stat -c %s "$dir/temp.txt")
  read -r tcopy tprog ratio < <(compare "$dir" 3 "wine $build/plain_copy.exe" "wine $program /G1" -N)
  read -r _ _ wratio < <(compare "$dir" 3 "wine $build/hidden_window.exe copy" "wine $program /G1" -N)
  awk -v p="$profile" -v b="$bytes" -v c="$tcopy" -v d="$tprog" -v r="$ratio" -v w="$wratio" 'BEGIN {
    printf "  %-7s %8.1f %11.0f %15.0f %12.2fx %21.2fx\n", p, b / 1e6, b / 1e6 / c, b / 1e6 / d, r, w }'
  rm -rf "$dir"
done
echo

echo "Start to exit under wine, $rounds interleaved rounds (median):"
for size in 0 1000000; do
  dir="$work/start-$size"
  mkdir -p "$dir"
  if [ "$size" = 0 ]; then
    : >"$dir/temp.txt"
  else
    "$generate" mixed --bytes "$size" >"$dir/temp.txt"
  fi
  read -r twindow tprog ratio < <(compare "$dir" 10 "wine $build/hidden_window.exe" "wine $program /G1" -N)
  awk -v s="$size" -v w="$twindow" -v d="$tprog" -v r="$ratio" 'BEGIN {
    printf "  %s temp.txt: hidden window %.0f ms, Dravel03.exe /G1 %.0f ms, ratio %.2fx\n",
      s == 0 ? "empty" : sprintf("%.0f MB", s / 1e6), w * 1e3, d * 1e3, r }'
  rm -rf "$dir"
done
