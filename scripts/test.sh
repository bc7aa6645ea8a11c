#!/usr/bin/env bash
# Checks that every layer includes only downwards; installs what is missing, builds, and
# runs every test; then builds the tests again with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs them there (any sanitizer report fails). `--fast`
# skips the sanitizer run.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
bash scripts/check_includes.sh
bash scripts/build.sh
ctest --test-dir build --output-on-failure -j"$(nproc)" --timeout 300
[ "${1:-}" = "--fast" ] && exit 0
bash scripts/build.sh asan
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build-asan --output-on-failure -j"$(nproc)" --timeout 600
