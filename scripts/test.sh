#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite; fails when a test fails.
set -euo pipefail
# The benchmarks, the screenshot tool and the bindings (the Python module, the R package) are built
# too, so that they keep compiling, and CTest runs each benchmark briefly. The caller's options
# come after these, and so win.
export CLCR_CMAKE_OPTIONS="-DCLCR_BENCHMARKS=ON -DCLCR_SCREENSHOTS=ON -DCLCR_BINDINGS=ON ${CLCR_CMAKE_OPTIONS:-}"
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
cd "$build"
# Two tests more than processors: the tests on an X server spend most of their time waiting.
ctest --output-on-failure -j"$(($(nproc) + 2))"
