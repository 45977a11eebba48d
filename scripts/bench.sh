#!/usr/bin/env bash
# Builds the program and runs the whole benchmark: start-up and peak memory against bare Qt windows
# (offscreen and under Xvfb, and from outside the real program once its window is mapped), the main
# window's response, the equations alone, the command line's CSV batch (against polars and DuckDB
# on 10⁷ generated rows, on all processors and on one thread; the file of every equation against
# the Cockcroft-Gault file, Shift_JIS against UTF-8, memory at 10⁷ rows against 10⁴), a single
# command against a Qt Core program, and the Japanese font's coverage. Prints one Markdown table,
# then the machine it ran on.
#
# CLCR_BENCH_RUNS (default 40) start-ups of each program per platform, CLCR_BENCH_CLICKS (default
# 10000) clicks on each page.
set -euo pipefail
# The build's own output goes to standard error, so that standard output is the table.
export CLCR_CMAKE_OPTIONS="${CLCR_CMAKE_OPTIONS:-} -DCLCR_BENCHMARKS=ON"
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh" >&2
bench="$build/bench"

# The CSV batch is held against polars and DuckDB, from npm, installed into bench/compare alone:
# nothing that builds or tests the program uses them. Without them the benchmark says so.
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
    install_missing nodejs npm >&2 || echo "bench: no nodejs or npm to be had" >&2
fi
if command -v npm >/dev/null; then
    npm ci --prefix "$root/bench/compare" --no-audit --no-fund >&2 ||
        echo "bench: npm could not install polars and DuckDB; the batch is measured without them" >&2
fi
runs="${CLCR_BENCH_RUNS:-40}"
clicks="${CLCR_BENCH_CLICKS:-10000}"

# An X server of its own for the xcb platform; it tells its display number once it is ready.
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -f "$display_file"' EXIT
for _ in $(seq 200); do
    [ -s "$display_file" ] && break
    sleep 0.05
done
[ -s "$display_file" ] || {
    echo "Xvfb did not start" >&2
    exit 1
}
export DISPLAY=":$(head -n 1 "$display_file")"

echo "Running: start-up (${runs} runs of each program per platform), memory when mapped," \
    "response (${clicks} clicks per page), equations, CSV batch, fonts" >&2
# Each program prints a table; the header is kept from the first one only.
"$bench/clcr-bench-startup" --runs "$runs" --platform offscreen --platform xcb
"$bench/clcr-bench-mapped" --runs "$runs" | tail -n +3
"$bench/clcr-bench-response" --clicks "$clicks" 2>/dev/null | tail -n +3
"$bench/clcr-bench-equations" --summary-table 2>/dev/null | tail -n +3
"$bench/clcr-bench-batch" | tail -n +3
fonts_status=0
"$bench/clcr-bench-fonts" 2>/dev/null | tail -n +3 || fonts_status=$?

memory=$(awk '/^MemTotal:/ { printf "%.1f GiB", $2 / 1048576 }' /proc/meminfo)
cpu=$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)
echo
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' "$build/CMakeCache.txt")
echo "Machine: $(nproc) processors, ${cpu}, ${memory} of memory; $(uname -sr);" \
    "Qt $(pkg-config --modversion Qt6Core 2>/dev/null || echo '?'), ${build_type:-RelWithDebInfo} build."
exit "$fonts_status"
