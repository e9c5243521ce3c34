#!/usr/bin/env bash
# Sanitizer runs of Kavdex (Debian 12, g++), each in a build directory of its own:
#   scripts/sanitize.sh tsan    ThreadSanitizer build (build-tsan) of the tests where a worker
#                               thread and a window exchange values; fails on any report
#   scripts/sanitize.sh leaks   the leak run (start-up, one read session, one monitor minute)
#                               under LeakSanitizer, preloaded into the regular build; with
#                               KAVDEX_ASAN_BUILD_DIR set, ctest -L leaks in that ASan build
# The suppressions of reports that lie inside Qt, each with its reason, are in tests/sanitizers.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
supp="$here/tests/sanitizers"
jobs="${KAVDEX_JOBS:-2}"
export QT_QPA_PLATFORM=offscreen

tsan_tests=(
  link/kavdex_link_session_tests
  link/kavdex_link_gui_tests
  link/kavdex_transfer_tests
  monitor/kavdex_monitor_window_tests
  app/kavdex_app_monitor_tests
  app/kavdex_app_leak_tests
)

run_tsan() {
  local build="${KAVDEX_TSAN_BUILD_DIR:-$here/build-tsan}"
  cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKAVDEX_TSAN=ON -DKAVDEX_BUILD_BENCH=OFF >/dev/null
  cmake --build "$build" --parallel "$jobs" --target "${tsan_tests[@]##*/}"
  local log="$build/tsan-reports.txt"
  : >"$log"
  export TSAN_OPTIONS="suppressions=$supp/tsan.supp halt_on_error=0 second_deadlock_stack=1 history_size=4"
  local failed=0
  for test in "${tsan_tests[@]}"; do
    echo "== $test"
    "$build/tests/$test" >"$build/tsan-run.txt" 2>&1 || failed=1
    cat "$build/tsan-run.txt" >>"$log"
    grep -E '^\[  (PASSED|FAILED) |^WARNING: ThreadSanitizer' "$build/tsan-run.txt" || true
  done
  local reports
  reports=$(grep -c '^WARNING: ThreadSanitizer' "$log" || true)
  echo "ThreadSanitizer reports: $reports (details in $log)"
  [ "$reports" -eq 0 ] && [ "$failed" -eq 0 ]
}

run_leaks() {
  export LSAN_OPTIONS="suppressions=$supp/lsan.supp print_suppressions=1 fast_unwind_on_malloc=0"
  if [ -n "${KAVDEX_ASAN_BUILD_DIR:-}" ]; then
    cd "$KAVDEX_ASAN_BUILD_DIR"
    ASAN_OPTIONS=detect_leaks=1 ctest -L leaks --output-on-failure
    return
  fi
  # Leak checking needs only the allocator: g++'s LeakSanitizer runtime preloaded into the
  # regular build finds what an ASan build would, without instrumenting anything.
  local build="${KAVDEX_BUILD_DIR:-$here/build}"
  local runtime
  runtime=$(g++ -print-file-name=liblsan.so)
  cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" --parallel "$jobs" --target kavdex_app_leak_tests
  LD_PRELOAD="$runtime" "$build/tests/app/kavdex_app_leak_tests"
}

case "${1:-}" in
  tsan) run_tsan ;;
  leaks) run_leaks ;;
  *)
    echo "usage: $0 tsan|leaks" >&2
    exit 2
    ;;
esac
