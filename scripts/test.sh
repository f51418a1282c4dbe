#!/usr/bin/env bash
# Builds everything and runs all tests: once normally, then the unit tests under ASan+UBSan, then
# the fuzz targets (clang, libFuzzer, ASan+UBSan) on their seeds and a fixed-seed run of each.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
# What an install and the Debian package hold, and the installed programs at work.
scripts/check-install.sh build

# Sanitizer pass: no editor, no benchmarks; GL and window tests are left to the normal pass.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVM_SANITIZE=ON -DVM_BUILD_GUI=OFF -DVM_BUILD_BENCH=OFF
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" -LE 'gl|gui'

# Fuzz targets: every seed and saved finding replayed, then a fixed number of inputs from a fixed
# seed, so the same commit gives the same answer.
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 -DVM_BUILD_FUZZ=ON
cmake --build build-fuzz -j "$jobs" --target fuzz_targets
fuzz/run.sh build-fuzz
