#!/usr/bin/env bash
# Builds the libFuzzer targets with clang-14 (AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each for FUZZ_SECONDS (30) on a writable copy of its seed corpus in fuzz/corpus.
# A finding is kept in build/fuzz/findings and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

seconds="${FUZZ_SECONDS:-30}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
findings=build/fuzz/findings
mkdir -p "$findings"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
for corpus in fuzz/corpus/*/; do
  name="$(basename "$corpus")"
  cp -r "$corpus" "$work/$name"
  echo "Fuzzing ${name} for ${seconds} s"
  log="$work/$name.log"
  if ! "build/fuzz/fuzz/${name}_fuzz" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$findings/${name}-" "$work/$name" >"$log" 2>&1; then
    cat "$log"
    exit 1
  fi
  grep -E '^(Done|stat::)' "$log"
done
