#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ (or the directory
# given) and runs them side by side from their seed inputs, each for
# KEV91_FUZZ_SECONDS (default 25) seconds. A failing target leaves its
# reproducer in <dir>/fuzz-run/<target>/; copied into
# tests/fuzz/corpus/<target>/ it runs with the ordinary tests from then on.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$root/build-fuzz}
seconds=${KEV91_FUZZ_SECONDS:-25}
"$root/scripts/install-deps.sh" --fuzz
CC=clang CXX=clang++ cmake -S "$root" -B "$dir" -G Ninja -DKEV91_FUZZ=ON -DKEV91_TESTS=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$dir" --parallel "$(nproc)"

targets=(return_file conversion options driver library)
pids=()
for t in "${targets[@]}"; do
  work="$dir/fuzz-run/$t"
  rm -rf "$work"
  mkdir -p "$work/corpus"
  # New inputs go to the run's own corpus; the checked-in seeds are only read.
  (cd "$work" && ASAN_OPTIONS=abort_on_error=1:detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$dir/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 -detect_leaks=0 \
    -artifact_prefix="$work/" "$work/corpus" "$root/tests/fuzz/corpus/$t" >"$work/log" 2>&1) &
  pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then
    echo "fuzz_$t: $(grep -E '^#[0-9]+' "$dir/fuzz-run/$t/log" | tail -1)"
  else
    echo "fuzz_$t FAILED:"
    tail -60 "$dir/fuzz-run/$t/log"
    failed=1
  fi
done
[ "$failed" -eq 0 ] && echo "${#targets[@]} passed, 0 failed"
exit "$failed"
