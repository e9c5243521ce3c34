#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan + UBSan) in build-fuzz/ and runs each one,
# one after the other on one core, for a fixed number of inputs on a copy of its seed corpus.
#   scripts/fuzz.sh [runs] [target...]     runs defaults to 10000000; targets to all of them
#   KAVDEX_FUZZ_BUILD_DIR   build directory (default build-fuzz)
#   KAVDEX_FUZZ_SEEDS=1     first rewrite the generated seeds with kavdex_fuzz_seeds
#   KAVDEX_FUZZ_MAX_SECONDS stop a target after this many seconds even before its runs
# AddressSanitizer records no allocation stacks and keeps a small quarantine here: every error
# is still caught, at about a third less cost per input; a finding is re-run with the defaults
# (ASAN_OPTIONS set in the environment replaces these) to get the full report.
# Prints executions, executions per second and findings per target; a finding's input stays
# in <build>/fuzz-runs/<target>/findings/. Exits non-zero when any target found something.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build="${KAVDEX_FUZZ_BUILD_DIR:-$here/build-fuzz}"
runs="${1:-10000000}"
shift || true

CC=clang CXX=clang++ cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKAVDEX_FUZZ=ON \
  -DKAVDEX_BUILD_TESTS=OFF -DKAVDEX_BUILD_BENCH=OFF >/dev/null
manifest="$build/tests/fuzz/targets.txt"
targets=("$@")
[ ${#targets[@]} -eq 0 ] && mapfile -t targets < <(cut -d' ' -f1 "$manifest")
cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]/#/fuzz_}" kavdex_fuzz_seeds >/dev/null
if [ "${KAVDEX_FUZZ_SEEDS:-0}" = 1 ]; then
  "$build/tests/fuzz/kavdex_fuzz_seeds" "$here/tests/fuzz/corpus"
fi

export ASAN_OPTIONS="${ASAN_OPTIONS:-malloc_context_size=0:quarantine_size_mb=16}"
failed=0
mkdir -p "$build/fuzz-runs"
printf '%-24s %12s %10s %9s %8s\n' target execs exec/s findings seconds
for t in "${targets[@]}"; do
  work="$build/fuzz-runs/$t"
  read -r _ corpus max_len dict < <(grep "^$t " "$manifest")
  options=(-runs="$runs" -max_total_time="${KAVDEX_FUZZ_MAX_SECONDS:-0}" -max_len="$max_len")
  [ -n "$dict" ] && options+=(-dict="$dict")
  start=$(date +%s)
  status=0
  nice -n 10 bash "$here/tests/fuzz/run-target.sh" "$build/tests/fuzz/fuzz_$t" "$corpus" "$work" "${options[@]}" >"$work.log" 2>&1 || status=$?
  seconds=$(($(date +%s) - start))
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work.log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$work.log" | tail -1)
  findings=$(find "$work/findings" -type f 2>/dev/null | wc -l)
  [ "$status" -ne 0 ] && [ "$findings" -eq 0 ] && findings="exit $status"
  [ "$status" -ne 0 ] && failed=1
  printf '%-24s %12s %10s %9s %8s\n' "$t" "${execs:-?}" "${rate:-?}" "$findings" "$seconds"
done
exit $failed
