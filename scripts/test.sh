#!/usr/bin/env bash
# Checks that every layer includes only downwards; installs what is missing, builds, and
# runs every test; then builds the tests again with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs them there (any sanitizer report fails). `--fast`
# skips the sanitizer run.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
bash scripts/check_includes.sh

# The fuzz target is built where clang can link a fuzzer: its sanitizer runtime is a
# package of its own on some systems.
fuzz_trial() {
  local dir status=1
  dir=$(mktemp -d)
  printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' \
    >"$dir/trial.cpp"
  "$1" -fsanitize=fuzzer,address,undefined "$dir/trial.cpp" -o "$dir/trial" 2>/dev/null && status=0
  rm -rf "$dir"
  return $status
}
export VQ_FUZZ=OFF
for clang in clang++ clang++-16 clang++-15 clang++-14; do
  if command -v "$clang" >/dev/null && fuzz_trial "$clang"; then
    export VQ_FUZZ=ON VQ_CLANGXX="$(command -v "$clang")"
    break
  fi
done
[ "$VQ_FUZZ" = ON ] || echo "no clang that links a fuzzer: the fuzz target is left out"

bash scripts/build.sh
ctest --test-dir build --output-on-failure -j"$(nproc)" --timeout 300
[ "${1:-}" = "--fast" ] && exit 0
bash scripts/build.sh asan
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build-asan --output-on-failure -j"$(nproc)" --timeout 600
