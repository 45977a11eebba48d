#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite; fails when a test fails.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
cd "$build"
ctest --output-on-failure -j"$(nproc)"
