#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer in
# ./build-fuzz and runs each for a bounded time, starting from its committed seed inputs; fails on
# the first finding and says where the input that caused it was saved.
#
#   bash scripts/fuzz.sh [SECONDS [TARGET...]]    (60 seconds for each by default)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${CLCR_FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds="${1:-60}"
shift $(($# > 0 ? 1 : 0))
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_stringval fuzz_stringformat fuzz_numericfilter fuzz_prefs fuzz_csv)

source "$root/scripts/install-missing.sh"
# llvm brings llvm-symbolizer, which names the source lines in a finding's stack.
install_missing cmake ninja-build qt6-base-dev clang libclang-rt-14-dev llvm

cmake -S "$root" -B "$build" -G Ninja -DCLCR_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++
cmake --build "$build" --target "${targets[@]}"

# Inputs found on the way go to a scratch corpus, so the committed seeds stay small.
runs="$build/fuzz-runs"
for target in "${targets[@]}"; do
    corpus="$runs/$target/corpus"
    findings="$runs/$target/findings"
    mkdir -p "$corpus" "$findings"
    echo "== $target: $seconds s"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
        -print_final_stats=1 -artifact_prefix="$findings/" \
        "$corpus" "$root/fuzz/corpus/$target" >"$runs/$target/log" 2>&1; then
        tail -n 60 "$runs/$target/log" >&2
        echo "$target: finding saved in $findings; rerun it with: $build/fuzz/$target <file>" >&2
        exit 1
    fi
    grep -E '^(Done|stat::number_of_executed_units)' "$runs/$target/log" || true
done
echo "No findings."
