#!/usr/bin/env bash
# Builds the Windows release of the commit at HEAD twice, in two folders
# with paths of different lengths, and checks that the two Dravel03.exe and
# the two release archives are the same byte for byte. The folders stay in
# build/release-check.
set -euo pipefail
cd "$(dirname "$0")/.."

root=build/release-check
rm -rf "$root"
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
export SOURCE_DATE_EPOCH
for copy in one two/of/them; do
  mkdir -p "$root/$copy"
  git archive HEAD | tar -x -C "$root/$copy"
  (
    cd "$root/$copy"
    cmake --preset windows -DDRAVEL03_BUILD_TESTS=OFF >/dev/null
    cmake --build --preset windows >/dev/null
    cpack --preset windows >/dev/null
  )
done
for file in Dravel03.exe Dravel03-1.0.0.1-win32.zip; do
  cmp "$root/one/build/windows/$file" "$root/two/of/them/build/windows/$file"
  echo "the same in both builds: $file ($(sha256sum <"$root/one/build/windows/$file" | cut -d' ' -f1))"
done
