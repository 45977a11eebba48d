#!/usr/bin/env bash
# architecture-check.sh SOURCE SCRATCH: the architecture check passes on the sources as they are,
# and fails on copies of them that break each rule it states: an include against the folder order,
# an include of the command line from any folder but the application, and an include of Qt Widgets
# in a folder before the controls.
set -euo pipefail
source=$1 scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch"
trap 'rm -rf "$scratch"' EXIT
bash "$source/scripts/check-architecture.sh" >/dev/null

# Each case: the file to change, the include put into it, and what the check must say.
cases=(
    "src/core/Form.cpp|controls/Window.h|core comes before controls in the folder order"
    "src/core/CsvReader.cpp|commands/BatchRow.h|core comes before commands in the folder order"
    "src/commands/BatchRow.cpp|cli/CsvWriter.h|commands comes before cli in the folder order"
    "src/controls/Guard.cpp|cli/TextOutput.h|cli is used by app alone"
    "src/windows/Menu.cpp|cli/Batch.h|cli is used by app alone"
    "src/painting/TrendChart.cpp|controls/Window.h|painting comes before controls"
    "src/painting/TrendChart.cpp|<QWidget>|includes Qt Widgets: painting comes before controls"
    "src/cli/EgfrSlopeCommand.cpp|<QApplication>|includes Qt Widgets: cli comes before controls"
)
for case in "${cases[@]}"; do
    IFS='|' read -r file include said <<<"$case"
    copy="$scratch/tree"
    rm -rf "$copy"
    mkdir -p "$copy"
    cp -R "$source/src" "$source/scripts" "$copy/"
    # A header of the project's in quotes, one of Qt's as it stands.
    [[ $include == '<'* ]] || include="\"$include\""
    sed -i "1a #include $include" "$copy/$file"
    if errors=$(bash "$copy/scripts/check-architecture.sh" 2>&1); then
        echo "the check passed with $include included in $file" >&2
        exit 1
    fi
    grep -qF "$said" <<<"$errors" || { echo "$file: expected \"$said\", got: $errors" >&2; exit 1; }
done
echo "architecture check: passes on the sources, fails on each of ${#cases[@]} broken copies"
