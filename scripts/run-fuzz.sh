#!/usr/bin/env bash
# Builds the fuzz targets in the sanitizer build (the "sanitize" preset, the
# same build folder as the sanitizer suite) and runs each one over its seed
# corpus, as many side by side as there are cores. A crash, a sanitizer
# report, a broken invariant or an input that takes longer than FUZZ_TIMEOUT
# seconds fails the run; the input is kept in the build folder.
# Usage: run-fuzz.sh [TARGET...]   (every target without names)
#   FUZZ_SECONDS  time per target (default: 20 s, less where the cores are
#                 too few to run every target for 20 s within FUZZ_BUDGET)
#   FUZZ_BUDGET   wall time in seconds the whole run should take (default 150)
#   FUZZ_TIMEOUT  longest time for one input (default 2)
#   FUZZ_SEED     libFuzzer's seed (default 1: a run repeats the last one's
#                 first inputs, so what it finds can be found again; 0 takes
#                 a new seed each run, for longer runs by hand)
#   JOBS          targets run at once (default: the cores this process may use)
set -euo pipefail
cd "$(dirname "$0")/.."

TIMEOUT=${FUZZ_TIMEOUT:-2}
SEED=${FUZZ_SEED:-1}
JOBS=${JOBS:-$(nproc)}
BUDGET=${FUZZ_BUDGET:-150}
BUILD=build-sanitize
# The font caches Qt and the system libraries keep for the life of the
# process (see the file).
export LSAN_OPTIONS=suppressions=$PWD/scripts/sanitizers/lsan-fuzz.supp:print_suppressions=0

launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake --preset sanitize "${launcher[@]}" ${SANITIZER_CMAKE_FLAGS:-} >/dev/null
cmake --build "$BUILD" --target fuzz_targets -j "$JOBS"

if [ $# -gt 0 ]; then
  targets=("$@")
else
  mapfile -t targets < <(find fuzz -maxdepth 1 -name '*Fuzz.cpp' -printf '%f\n' | sed 's/\.cpp$//' | sort)
fi

# 20 s each where the cores allow it; on fewer cores each target gets its
# share of the budget (rounds of JOBS targets), but never less than 5 s.
if [ -n "${FUZZ_SECONDS:-}" ]; then
  SECONDS_EACH=$FUZZ_SECONDS
else
  rounds=$(((${#targets[@]} + JOBS - 1) / JOBS))
  SECONDS_EACH=$((BUDGET / rounds))
  if [ "$SECONDS_EACH" -gt 20 ]; then SECONDS_EACH=20; fi
  if [ "$SECONDS_EACH" -lt 5 ]; then SECONDS_EACH=5; fi
fi
echo "run-fuzz: ${#targets[@]} target(s), ${SECONDS_EACH}s each, $JOBS at a time"

# Inputs as long as the files these targets must take whole (an address file
# with a field of 10 MB, a mask of 5 MB); the others keep to libFuzzer's
# default, the longest seed of their corpus.
declare -A MAX_LEN=([AddressFileFuzz]=11000000 [MaskFuzz]=6000000)

# One target; its exit status is kept beside its log for the report below.
fuzz_one() {
  local t=$1
  local max_len=()
  if [ -n "${MAX_LEN[$t]:-}" ]; then max_len=(-max_len="${MAX_LEN[$t]}"); fi
  # New inputs go to a corpus in the build folder; the seeds in the tree stay as they are.
  local work="$BUILD/corpus/$t" artifacts="$BUILD/artifacts/$t" log="$BUILD/fuzz-$t.log"
  mkdir -p "$work" "$artifacts"
  rm -f "$log.status"
  local status=0
  "$BUILD/fuzz/$t" -max_total_time="$SECONDS_EACH" -timeout="$TIMEOUT" -seed="$SEED" "${max_len[@]}" \
    -artifact_prefix="$artifacts/" -print_final_stats=1 "$work" "fuzz/corpus/$t" >"$log" 2>&1 || status=$?
  echo "$status" >"$log.status"
}

running=0
for t in "${targets[@]}"; do
  if [ "$running" -ge "$JOBS" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  fuzz_one "$t" &
  running=$((running + 1))
done
wait

# The report in the targets' order, whatever order they ended in.
failed=()
for t in "${targets[@]}"; do
  log="$BUILD/fuzz-$t.log"
  if [ "$(cat "$log.status" 2>/dev/null || echo 1)" != 0 ]; then
    echo "run-fuzz: $t FAILED; the input is in $BUILD/artifacts/$t/, the report:" >&2
    tail -n 60 "$log" >&2
    failed+=("$t")
  else
    grep -E '^stat::number_of_executed_units' "$log" | sed "s/^/run-fuzz: $t /" || true
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "run-fuzz: found something in ${failed[*]}" >&2
  exit 1
fi
echo "run-fuzz: OK, ${#targets[@]} target(s)"
