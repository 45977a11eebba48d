#!/usr/bin/env bash
# minimal-build.sh CMAKE SOURCE BUILD GENERATOR: configures and builds the program alone, as a user
# who only installs it would, and fails if anything beyond Qt Widgets is looked for. It is built to
# see that it builds: with no optimisation and no debugging information (build type None), which
# compiles fastest.
set -euo pipefail
cmake=$1 source=$2 build=$3 generator=$4
rm -rf "$build"
"$cmake" -S "$source" -B "$build" -G "$generator" -DBUILD_TESTING=OFF -DCLCR_BENCHMARKS=OFF \
    -DCLCR_SCREENSHOTS=OFF -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON -DCMAKE_BUILD_TYPE=None >/dev/null
"$cmake" --build "$build" --parallel >/dev/null
test -x "$build/src/app/clcr"
rm -rf "$build"
