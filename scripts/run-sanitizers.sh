#!/usr/bin/env bash
# Builds the sanitizer build (the "sanitize" preset: clang, the tests and the
# fuzz targets in one build folder) and runs the whole test suite under
# AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer. Any report
# fails its test, and a failed test fails the run.
# Usage: run-sanitizers.sh [build|test]   (both without an argument)
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=${JOBS:-$(nproc)}
TEST_JOBS=${TEST_JOBS:-$JOBS}
BUILD=build-sanitize
step=${1:-all}

if [ "$step" != test ]; then
  launcher=()
  if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
  cmake --preset sanitize "${launcher[@]}" ${SANITIZER_CMAKE_FLAGS:-} >/dev/null
  # Everything the preset holds, the fuzz targets too: run-fuzz.sh then
  # finds them built.
  cmake --build "$BUILD" -j "$JOBS"
fi
if [ "$step" = build ]; then exit 0; fi

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/sanitizers/lsan.supp:print_suppressions=0
cd "$BUILD"
# The sanitizers slow every test down several times.
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$TEST_JOBS" --timeout 900
