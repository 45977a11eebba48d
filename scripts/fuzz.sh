#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer in
# ./build-fuzz and runs each for a bounded time, as many side by side as there are processors,
# starting from its committed seed inputs; fails on the first finding and says where the input
# that caused it was saved.
#
#   bash scripts/fuzz.sh [SECONDS [TARGET...]]    (60 seconds for each by default)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${CLCR_FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds="${1:-60}"
shift $(($# > 0 ? 1 : 0))
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_stringval fuzz_stringformat fuzz_numericfilter fuzz_pastednumber fuzz_prefs fuzz_csv fuzz_dosetable)

source "$root/scripts/install-missing.sh"
# llvm brings llvm-symbolizer, which names the source lines in a finding's stack.
install_missing cmake ninja-build qt6-base-dev clang libclang-rt-14-dev llvm

cmake -S "$root" -B "$build" -G Ninja -DCLCR_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++
cmake --build "$build" --target "${targets[@]}"

# Inputs found on the way go to a scratch corpus, so the committed seeds stay small.
runs="$build/fuzz-runs"
# Run in the background, it becomes the fuzzer itself, so that ending it ends the fuzzer.
fuzz() {
    local target=$1
    mkdir -p "$runs/$target/corpus" "$runs/$target/findings"
    exec "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
        -print_final_stats=1 -artifact_prefix="$runs/$target/findings/" \
        "$runs/$target/corpus" "$root/fuzz/corpus/$target" >"$runs/$target/log" 2>&1
}

# Each target fuzzes in one thread, so they run side by side, as many at a time as there are
# processors; the first finding ends the others.
declare -A running=()
await_one() {
    local pid status=0
    wait -n -p pid || status=$?
    local target=${running[$pid]}
    unset "running[$pid]"
    if [ "$status" -ne 0 ]; then
        kill "${!running[@]}" 2>/dev/null || true
        tail -n 60 "$runs/$target/log" >&2
        echo "$target: finding saved in $runs/$target/findings; rerun it with:" \
            "$build/fuzz/$target <file>" >&2
        exit 1
    fi
    grep -E '^(Done|stat::number_of_executed_units)' "$runs/$target/log" | sed "s/^/$target: /" ||
        true
}
for target in "${targets[@]}"; do
    [ ${#running[@]} -lt "$(nproc)" ] || await_one
    echo "== $target: $seconds s"
    fuzz "$target" &
    running[$!]=$target
done
while [ ${#running[@]} -gt 0 ]; do
    await_one
done
echo "No findings."
