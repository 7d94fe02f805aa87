#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang in build-fuzz and runs each for the
# given number of seconds. New inputs go to build-fuzz/corpus/<harness>; the
# committed seeds in fuzz/corpus/<harness> are only read. A crash, leak,
# time-out or broken invariant stops the run and leaves the input in build-fuzz/;
# its bytes are also printed (base64), as a CI machine's files are gone after it.
# FUZZ_SEED fixes libFuzzer's seed (0, the default, lets it pick one).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
jobs="${2:-4}"
seed="${FUZZ_SEED:-0}"

bash scripts/setup.sh --fuzz
CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DRIGMO_FUZZ=ON \
  -DRIGMO_BUILD_TESTS=OFF -DRIGMO_BUILD_BENCH=OFF >/dev/null
fuzzers=()
for f in fuzz/fuzz_*.cpp; do fuzzers+=("$(basename "$f" .cpp)"); done
cmake --build build-fuzz -j "$jobs" --target "${fuzzers[@]}"

export QT_QPA_PLATFORM=offscreen
# Qt's font set-up keeps a few blocks for the life of the process.
export LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
for f in "${fuzzers[@]}"; do
  mkdir -p "build-fuzz/corpus/$f" "fuzz/corpus/$f"
  echo "== $f (${seconds} s)"
  log="build-fuzz/$f.log"
  if ! "build-fuzz/bin/$f" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -seed="$seed" \
      -artifact_prefix="build-fuzz/$f-" "build-fuzz/corpus/$f" "fuzz/corpus/$f" >"$log" 2>&1; then
    tail -n 40 "$log"
    for a in build-fuzz/"$f"-*; do
      [ -f "$a" ] && echo "$a: $(base64 -w0 "$a")"
    done
    echo "fuzz: $f failed (input in build-fuzz/$f-*)" >&2
    exit 1
  fi
  grep -E "^#[0-9]+[[:space:]]+DONE" "$log" | tail -n 1 || true
  echo "   corpus: $(find "build-fuzz/corpus/$f" "fuzz/corpus/$f" -type f | wc -l) files"
done
