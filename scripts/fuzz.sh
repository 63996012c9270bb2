#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (the libraries under test instrumented too) and
# runs each from its seed corpus for a bounded time, then prints the edges it reached.
# A crash stops the run with the target's report; its input is left in the work folder
# named in the report, to be kept in fuzz/regressions/<target>/ with a unit test.
# Each target also starts from the inputs kept in fuzz/regressions/<target>/. With
# MZ_FUZZ_SEED set (CI sets it) every target draws the same mutations in the same order,
# so a run fails only on a fault that fails again, never at random.
# Usage: [MZ_FUZZ_SEED=n] scripts/fuzz.sh [seconds-per-target]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-15}
targets=$(ls fuzz/fuzz_*.cpp | xargs -n1 basename | sed 's/\.cpp$//')
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target $targets
# The scene target loads packaged templates, materials and sprites: the default build's
# assets folder has the generated ones too.
if [ -d build/assets ]; then export MZ_ASSETS=$PWD/build/assets; else export MZ_ASSETS=$PWD/assets; fi
# The preferences target saves (and syncs) a file per input: on a RAM disk that costs little.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
# Each target is one process on one core: they run side by side, as many at a time as
# there are cores, so the run takes about `seconds` per round instead of per target.
jobs=$(nproc)
run_dir=$(mktemp -d)
trap 'rm -rf "$run_dir"' EXIT
fuzz_one() {
  local name=$1 corpus="fuzz/corpus/${1#fuzz_}" work="$run_dir/$1"
  mkdir -p "$work/corpus"
  [ -d "$corpus" ] && cp -r "$corpus"/. "$work/corpus"/
  [ -d "fuzz/regressions/${1#fuzz_}" ] && cp -r "fuzz/regressions/${1#fuzz_}"/. "$work/corpus"/
  if build-fuzz/fuzz/"$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -seed="${MZ_FUZZ_SEED:-0}" \
      -artifact_prefix="$work/" -print_final_stats=1 "$work/corpus" >"$work/log" 2>&1; then
    echo ok >"$work/status"
  else
    echo failed >"$work/status"
  fi
}
running=0
for name in $targets; do
  echo "fuzzing $name for ${seconds}s"
  fuzz_one "$name" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait
summary=""
failed=0
for name in $targets; do
  work="$run_dir/$name"
  if [ "$(cat "$work/status" 2>/dev/null)" != ok ]; then
    tail -60 "$work/log"
    kept=$(mktemp -d)
    cp -r "$work"/. "$kept"/
    echo "$name failed; its input is in $kept" >&2
    failed=1
    continue
  fi
  edges=$(grep -o 'cov: [0-9]*' "$work/log" | tail -1 | grep -o '[0-9]*' || echo 0)
  runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$work/log" | grep -o '[0-9]*$' || echo 0)
  summary+=$(printf '%-28s %6s edges %10s runs' "$name" "$edges" "$runs")$'\n'
done
[ "$failed" -eq 0 ] || exit 1
echo "fuzz summary (${seconds}s per target):"
printf '%s' "$summary"
