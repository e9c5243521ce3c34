#!/usr/bin/env bash
# run-target.sh <fuzzer> <corpus dir> <work dir> [libFuzzer options...]
# Runs a fuzz target on a fresh copy of its corpus, so that what it finds to keep stays in the
# work dir; a crash, leak, timeout or sanitizer report fails the run and leaves its input there.
set -euo pipefail
fuzzer=$1 corpus=$2 work=$3
shift 3
rm -rf "$work"
mkdir -p "$work/corpus" "$work/findings"
cp -r "$corpus"/. "$work/corpus/"
exec "$fuzzer" "$@" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$work/findings/" "$work/corpus"
