#!/usr/bin/env bash
# Kavdex set-up on Debian 12, as root (or through sudo):
#   scripts/setup.sh run    install what is missing, build, start Kavdex on the virtual module
#   scripts/setup.sh test   install what is missing, build, run every test headless; then the
#                           same suite again in build-san/, built by clang with AddressSanitizer,
#                           UndefinedBehaviorSanitizer and the fuzz targets (each run briefly)
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build="${KAVDEX_BUILD_DIR:-$here/build}"
build_san="${KAVDEX_SAN_BUILD_DIR:-$here/build-san}"

packages=(
  cmake g++ make git pkg-config ccache dpkg-dev file
  qt6-base-dev qt6-base-dev-tools qt6-serialport-dev qt6-multimedia-dev qt6-translations-l10n
  qt6-charts-dev qt6-svg-dev
  libcups2-dev cups-daemon libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth
  clang llvm libclang-rt-14-dev
)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
}

build_all() {
  cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" --parallel "$(nproc)"
}

run_suite() {
  local dir=$1
  shift
  (cd "$dir" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" --timeout 300 "$@")
}

# Debug at -O1 with line tables only: enough for the sanitizers' stack traces, and quicker to
# compile and link than RelWithDebInfo. Benchmarks measure nothing under the sanitizers.
build_sanitized() {
  CC=clang CXX=clang++ cmake -S "$here" -B "$build_san" -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only" -DKAVDEX_BUILD_BENCH=OFF \
    -DKAVDEX_SANITIZE=ON -DKAVDEX_FUZZ=ON -DKAVDEX_FUZZ_SECONDS="${KAVDEX_FUZZ_SECONDS:-10}" >/dev/null
  cmake --build "$build_san" --parallel "$(nproc)"
}

case "${1:-}" in
  run)
    install_missing
    build_all
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      echo "No display found: starting Kavdex inside a virtual X server (xvfb-run)."
      exec xvfb-run -a "$build/src/app/kavdex" --port sim
    fi
    exec "$build/src/app/kavdex" --port sim
    ;;
  test)
    install_missing
    build_all
    run_suite "$build"
    build_sanitized
    # The whole suite for memory errors and undefined behaviour; then the leak run (start-up,
    # a read session, a monitor minute) with LeakSanitizer. Other tests end with Qt's own
    # threads still holding work at exit, which is not ours to free.
    ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 run_suite "$build_san"
    ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$here/tests/sanitizers/lsan.supp" \
      UBSAN_OPTIONS=print_stacktrace=1 run_suite "$build_san" -L leaks
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
