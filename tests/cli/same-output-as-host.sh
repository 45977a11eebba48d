#!/usr/bin/env bash
# same-output-as-host.sh HOST_PROGRAM PROGRAM [ROWS]: the batch of ROWS (10⁶) generated patients,
# every equation in turn over the values its fields take (decimals that round at a tie included,
# with empty, impossible and suspicious values among them), run by the program of this build and
# by the one built for the build machine: their output must be the same, byte for byte. Run in the
# Windows build, whose program (through Wine) must give exactly the digits of the Linux one.
set -euo pipefail
host=$1 program=$2 rows=${3:-1000000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Park and Miller's generator: its products stay below 2⁵³, exact in awk's doubles.
awk -v rows="$rows" '
function next_random() { seed = (seed * 16807) % 2147483647; return seed / 2147483647 }
function between(low, high, decimals,    scale) {
    scale = 10 ^ decimals
    return sprintf("%." decimals "f", (low * scale + int(next_random() * ((high - low) * scale + 1))) / scale)
}
# Now and then a value that is empty, zero, negative or far out of range, as a sheet may hold.
function value(low, high, decimals,    r) {
    r = next_random()
    if (r < 0.01) return ""
    if (r < 0.015) return "0"
    if (r < 0.02) return "-" between(low, high, decimals)
    if (r < 0.03) return between(high, high * 20, decimals)
    return between(low, high, decimals)
}
function sex(    r) {
    r = next_random()
    return r < 0.45 ? "M" : r < 0.9 ? "F" : r < 0.95 ? "女性" : r < 0.99 ? "男" : ""
}
BEGIN {
    seed = 20260101
    print "equation,age,sex,weight,creatinine,female_factor,albumin,height,cystatin_c," \
          "round_up_creatinine,months,beta2_microglobulin,urine_creatinine,urine_volume," \
          "collection_hours"
    split("cockcroft-gault jelliffe sanaka paediatric egfr paediatric-egfr measured-clearance", equations, " ")
    for (row = 0; row < rows; ++row) {
        equation = equations[row % 7 + 1]
        if (equation == "cockcroft-gault")
            printf "%s,%s,%s,%s,%s,%s,,,,,,,,,\n", equation, value(18, 100, 0), sex(),
                value(30, 150, 1), value(0.3, 5, 2), next_random() < 0.5 ? "0.85" : "0.80"
        else if (equation == "jelliffe")
            printf "%s,%s,%s,%s,%s,,,,,,,,,,\n", equation, value(18, 100, 0), sex(),
                value(30, 150, 1), value(0.3, 5, 2)
        else if (equation == "sanaka")
            printf "%s,,%s,%s,%s,,%s,,,,,,,,\n", equation, sex(), value(30, 150, 1),
                value(0.3, 5, 2), value(1.5, 5.5, 1)
        else if (equation == "paediatric")
            printf "%s,,,%s,%s,,,%s,,,,,,,\n", equation, value(3, 80, 1), value(0.1, 2, 2),
                value(50, 180, 1)
        else if (equation == "egfr")
            printf "%s,%s,%s,%s,%s,,,%s,%s,%s,,,,,\n", equation, value(18, 100, 0), sex(),
                value(30, 150, 1), value(0.3, 8, 2), value(140, 200, 1), value(0.4, 4, 2),
                next_random() < 0.5 ? "yes" : ""
        else if (equation == "paediatric-egfr")
            printf "%s,%s,%s,%s,%s,,,%s,%s,,%s,%s,,,\n", equation, value(0, 17, 0), sex(),
                value(3, 80, 1), value(0.1, 2, 2), value(50, 180, 1), value(0.4, 3, 2),
                value(0, 11, 0), value(0.5, 6, 2)
        else
            printf "%s,,,%s,%s,,,%s,,,,,%s,%s,%s\n", equation, value(30, 150, 1),
                value(0.3, 5, 2), value(140, 200, 1), value(20, 300, 1), value(300, 3000, 0),
                next_random() < 0.7 ? "24" : value(6, 48, 0)
    }
}' >"$work/patients.csv"

status=0
"$host" batch "$work/patients.csv" --output "$work/host.csv" 2>"$work/host.errors" || status=$?
built_status=0
"$program" batch "$work/patients.csv" --output "$work/built.csv" 2>"$work/built.errors" ||
    built_status=$?
[ "$status" -eq "$built_status" ] || {
    echo "FAIL: exit status $built_status, the build machine's program $status"
    exit 1
}
if ! cmp "$work/host.csv" "$work/built.csv"; then
    diff "$work/host.csv" "$work/built.csv" | head -20
    echo "FAIL: the results differ from those of the build machine's program"
    exit 1
fi
cmp "$work/host.errors" "$work/built.errors" || {
    echo "FAIL: the messages differ"
    diff "$work/host.errors" "$work/built.errors" | head
    exit 1
}
echo "$rows rows of every equation, the same bytes from both programs" \
    "($(wc -c <"$work/host.csv") bytes; $(cut -d, -f1 "$work/host.csv" | sort | uniq -c | tr -s ' \n' ' '))"
