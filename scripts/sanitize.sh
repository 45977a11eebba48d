#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer and UndefinedBehaviorSanitizer in
# ./build-sanitize and runs the whole test suite there; any memory error, leak or undefined
# behaviour fails the test that ran into it. The build is unoptimised, with Qt's assertions on:
# the sanitizers see as much there and more, and it compiles in a third of the time. The
# benchmarks, the screenshot tool, the minimal build and the package are the plain suite's
# (scripts/test.sh): they measure, draw, build and ship rather than exercise the program's code.
# It is built with clang, whose further warnings (-Wshadow …) fail the build here: the plain build
# is gcc's, so both compilers see every source without a build of their own.
set -euo pipefail
export CLCR_BUILD_DIR
CLCR_BUILD_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build-sanitize"
source "$(dirname "${BASH_SOURCE[0]}")/install-missing.sh"
# clang's sanitizer runtime, and llvm-symbolizer, which names the source lines in a report.
install_missing clang libclang-rt-14-dev llvm
options=(-DCLCR_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DCLCR_BENCHMARKS=OFF -DCLCR_SCREENSHOTS=OFF
    -DCMAKE_CXX_COMPILER=clang++ -DCLCR_WARNINGS_AS_ERRORS=ON)
export CLCR_CMAKE_OPTIONS="${options[*]}"
exec bash "$(dirname "${BASH_SOURCE[0]}")/test.sh"
