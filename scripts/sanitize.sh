#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer and UndefinedBehaviorSanitizer in
# ./build-sanitize and runs the whole test suite there; any memory error, leak or undefined
# behaviour fails the test that ran into it.
set -euo pipefail
export CLCR_BUILD_DIR
CLCR_BUILD_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build-sanitize"
export CLCR_CMAKE_OPTIONS="-DCLCR_SANITIZE=ON"
exec bash "$(dirname "${BASH_SOURCE[0]}")/test.sh"
