#!/usr/bin/env bash
# Builds the libFuzzer targets with clang under ASan+UBSan (into build-fuzz/ unless
# FUZZ_BUILD_DIR is set) and runs each for a bounded time, up to four at a time.
#   scripts/fuzz.sh [--seconds N] [--jobs N] [TARGET...]
# TARGET is one of string_table, catalog, save_import, login_answer (default: all). Inputs the
# runs find are kept in build-fuzz/corpus/TARGET; the committed seeds in tests/fuzz/corpus are
# only read. A crash stops the script with its input saved as build-fuzz/crash-*.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds=60
jobs=$(( $(nproc) < 4 ? $(nproc) : 4 ))
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    -h|--help) sed -n '2,8p' "$0"; exit 0 ;;
    *) targets+=("$1"); shift ;;
  esac
done
[ ${#targets[@]} -gt 0 ] || targets=(string_table catalog save_import login_answer)

"$root/scripts/install-deps.sh"
build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DPASTELIA_SANITIZE=ON \
  -DPASTELIA_FUZZ_COVERAGE=ON -DPASTELIA_TESTS=OFF -DPASTELIA_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" --target fuzz_targets

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
run_one() {
  local target="$1"
  mkdir -p "$build/corpus/$target"
  "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2560 \
    -print_final_stats=1 -artifact_prefix="$build/crash-$target-" \
    "$build/corpus/$target" "$root/tests/fuzz/corpus/$target" >"$build/fuzz-$target.log" 2>&1
}
pids=()
names=()
status=0
for target in "${targets[@]}"; do
  run_one "$target" &
  pids+=($!)
  names+=("$target")
  if [ ${#pids[@]} -ge "$jobs" ]; then
    wait "${pids[0]}" || { status=1; echo "fuzz_${names[0]}: FAILED (see $build/fuzz-${names[0]}.log)"; }
    pids=("${pids[@]:1}")
    names=("${names[@]:1}")
  fi
done
for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || { status=1; echo "fuzz_${names[$i]}: FAILED (see $build/fuzz-${names[$i]}.log)"; }
done
for target in "${targets[@]}"; do
  log="$build/fuzz-$target.log"
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rss=$(sed -n 's/^stat::peak_rss_mb: *//p' "$log" | tail -1)
  echo "fuzz_$target: ${runs:-?} executions in ${seconds} s, peak ${rss:-?} MB"
done
exit "$status"
