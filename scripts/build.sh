#!/usr/bin/env bash
# Configures and builds, after installing what is missing:
#   build.sh           the program, its tests, benchmarks and tools into build/, warnings as
#                      errors; the fuzz target too when VQ_FUZZ=ON is set (see tests/fuzz);
#   build.sh asan      the test programs alone with AddressSanitizer and
#                      UndefinedBehaviorSanitizer into build-asan/, warnings as errors;
#   build.sh program   the program alone into build-program/, warnings only warned about.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs="-j$(nproc)"
case "${1:-}" in
  asan)
    flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
    cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVQ_WERROR=ON -DVQ_FUZZ=OFF \
      -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DCMAKE_CXX_FLAGS="$flags" \
      -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
    cmake --build build-asan "$jobs" --target vq_tests
    ;;
  program)
    cmake -S . -B build-program -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVQ_WERROR=OFF \
      -DVQ_FUZZ=OFF >/dev/null
    cmake --build build-program "$jobs" --target vq8
    ;;
  *)
    fuzz=(-DVQ_FUZZ="${VQ_FUZZ:-OFF}")
    [ -n "${VQ_CLANGXX:-}" ] && fuzz+=(-DVQ_CLANGXX="$VQ_CLANGXX")
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVQ_WERROR=ON "${fuzz[@]}" \
      >/dev/null
    cmake --build build "$jobs"
    ;;
esac
