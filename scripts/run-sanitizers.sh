#!/usr/bin/env bash
# Builds the asan preset and runs the whole test suite under AddressSanitizer,
# LeakSanitizer and UndefinedBehaviorSanitizer. Any report fails its test, and
# a failed test fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=${JOBS:-$(nproc)}
cmake --preset asan ${SANITIZER_CMAKE_FLAGS:-} >/dev/null
cmake --build build-asan -j "$JOBS"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/sanitizers/lsan.supp:print_suppressions=0
cd build-asan
# The sanitizers slow every test down several times.
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$JOBS" --timeout 900
