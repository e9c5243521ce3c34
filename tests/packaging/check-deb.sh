#!/usr/bin/env bash
# Builds the .deb from a finished build directory and checks what a technician's
# `apt install ./kavdex_*.deb` would get: the programs, the menu entry, its icon, the README,
# and dependencies on the Qt and system libraries the programs link.
set -euo pipefail
build="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log"
  exit 1
}
deb=$(find "$work" -maxdepth 1 -name 'kavdex_*.deb' | head -1)
[ -n "$deb" ] || { echo "no kavdex_*.deb made"; cat "$work/cpack.log"; exit 1; }

files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for expected in ./usr/bin/kavdex ./usr/bin/kavdex-cli ./usr/bin/kavdex-sim \
                ./usr/share/applications/kavdex.desktop \
                ./usr/share/icons/hicolor/scalable/apps/kavdex.svg \
                ./usr/share/doc/kavdex/README.md; do
  grep -qx -- "$expected" <<<"$files" || { echo "missing from the package: $expected"; exit 1; }
done

depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6serialport6 libqt6multimedia6; do
  grep -q "$library" <<<"$depends" || { echo "Depends lacks $library: $depends"; exit 1; }
done
grep -q qt6-translations-l10n <<<"$(dpkg-deb -f "$deb" Recommends)" || { echo "Recommends lacks the Qt translations"; exit 1; }
echo "package $(basename "$deb") holds the programs and depends on: $depends"
