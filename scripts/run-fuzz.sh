#!/usr/bin/env bash
# Builds the fuzz targets with clang in a build folder of their own (only the
# library and the targets) and runs each one over its seed corpus. A crash, a
# sanitizer report, a broken invariant or an input that takes longer than
# FUZZ_TIMEOUT seconds fails the run; the input is kept in the build folder.
# Usage: run-fuzz.sh [TARGET...]   (every target without names)
#   FUZZ_SECONDS  time per target (default 20)
#   FUZZ_TIMEOUT  longest time for one input (default 2)
#   FUZZ_SEED     libFuzzer's seed (default 1: a run repeats the last one's
#                 first inputs, so what it finds can be found again; 0 takes
#                 a new seed each run, for longer runs by hand)
set -euo pipefail
cd "$(dirname "$0")/.."

SECONDS_EACH=${FUZZ_SECONDS:-20}
TIMEOUT=${FUZZ_TIMEOUT:-2}
SEED=${FUZZ_SEED:-1}
JOBS=${JOBS:-$(nproc)}
BUILD=build-fuzz
# The font caches Qt and the system libraries keep for the life of the
# process (see the file).
export LSAN_OPTIONS=suppressions=$PWD/scripts/sanitizers/lsan-fuzz.supp:print_suppressions=0

launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake --preset fuzz "${launcher[@]}" >/dev/null
cmake --build "$BUILD" --target fuzz_targets -j "$JOBS"

if [ $# -gt 0 ]; then
  targets=("$@")
else
  mapfile -t targets < <(find fuzz -maxdepth 1 -name '*Fuzz.cpp' -printf '%f\n' | sed 's/\.cpp$//' | sort)
fi

failed=()
for t in "${targets[@]}"; do
  # New inputs go to a corpus in the build folder; the seeds in the tree stay as they are.
  work="$BUILD/corpus/$t"
  artifacts="$BUILD/artifacts/$t"
  mkdir -p "$work" "$artifacts"
  log="$BUILD/fuzz-$t.log"
  echo "run-fuzz: $t for ${SECONDS_EACH}s"
  if ! "$BUILD/fuzz/$t" -max_total_time="$SECONDS_EACH" -timeout="$TIMEOUT" -seed="$SEED" \
      -artifact_prefix="$artifacts/" -print_final_stats=1 "$work" "fuzz/corpus/$t" >"$log" 2>&1; then
    echo "run-fuzz: $t FAILED; the input is in $artifacts/, the report:" >&2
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
