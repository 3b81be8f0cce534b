#!/usr/bin/env bash
# Builds the whole tree with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ and runs the unit tests and the fuzz corpus replays there; the first report
# of either sanitizer fails the run. Expects scripts/setup.sh to have run.
set -euo pipefail
cd "$(dirname "$0")/.."

export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/sanitize_leaks.supp:print_suppressions=0
export LIBGL_ALWAYS_SOFTWARE=1

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPUGNARA_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$(nproc)"
cd build-asan
# The end-to-end runs stay with the normal build: they drive the game by the clock.
ctest --output-on-failure -j"$(nproc)" -LE e2e "$@"
