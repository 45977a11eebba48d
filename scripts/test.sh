#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite; fails when a test fails.
set -euo pipefail
# The benchmarks and the screenshot tool are built too: CTest runs each briefly.
export CLCR_CMAKE_OPTIONS="${CLCR_CMAKE_OPTIONS:-} -DCLCR_BENCHMARKS=ON -DCLCR_SCREENSHOTS=ON"
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
cd "$build"
ctest --output-on-failure -j"$(nproc)"
