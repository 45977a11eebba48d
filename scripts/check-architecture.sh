#!/usr/bin/env bash
# Fails when the sources leave their architecture: every folder of src/ builds exactly one library
# from its own sources, and a file includes only from its own folder and those listed before it in
# src/CMakeLists.txt (the folder order), so that the arrows between folders run one way. A folder
# that only some may use is named in used_only_by: the command line, which stands right after the
# commands and painting in the order, is used by the application alone; the commands (the
# equations on texts and a batch's rows) by any folder after them, and by the bindings. The folders
# before controls link no Qt Widgets.
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../src"

mapfile -t order < <(sed -n 's/^add_subdirectory(\([a-z_]*\))$/\1/p' CMakeLists.txt)
declare -A used_only_by=([cli]=app)
failures=0
fail() {
    echo "architecture: $*" >&2
    failures=$((failures + 1))
}
rank() {
    local i
    for i in "${!order[@]}"; do
        [ "${order[$i]}" = "$1" ] && echo "$i" && return
    done
    echo -1
}

for folder in */; do
    folder=${folder%/}
    [ "$(rank "$folder")" -ge 0 ] || fail "src/$folder is not in the folder order of src/CMakeLists.txt"
done

for i in "${!order[@]}"; do
    folder=${order[$i]}
    lists="$folder/CMakeLists.txt"
    [ -f "$lists" ] || { fail "$lists is missing"; continue; }
    libraries=$(grep -c '^add_library(' "$lists")
    [ "$libraries" -eq 1 ] || fail "$lists builds $libraries libraries, not one"
    grep -q 'target_sources(' "$lists" && fail "$lists adds sources to a target with target_sources"
    grep -n '\.\./' "$lists" | grep -q . && fail "$lists builds sources of another folder"
    extra=$(find "$folder" -mindepth 2 -name CMakeLists.txt)
    [ -z "$extra" ] || fail "$folder has CMakeLists.txt of its own below it: $extra"
    # Every source of the folder is built there.
    while IFS= read -r source; do
        grep -qw "${source#"$folder"/}" "$lists" || fail "$source is not built by $lists"
    done < <(find "$folder" -name '*.cpp' | sort)
    # Includes of the project's own headers go to this folder or an earlier one.
    while IFS=: read -r file line target; do
        to=${target%%/*}
        to_rank=$(rank "$to")
        if [ "$to_rank" -lt 0 ]; then
            fail "$file:$line includes \"$target\", which is in no folder of src/"
        elif [ "$to_rank" -gt "$i" ]; then
            fail "$file:$line includes \"$target\": $folder comes before $to in the folder order"
        elif [ -n "${used_only_by[$to]:-}" ] && [ "$folder" != "$to" ] &&
            [ "$folder" != "${used_only_by[$to]}" ]; then
            fail "$file:$line includes \"$target\": $to is used by ${used_only_by[$to]} alone"
        fi
    done < <(grep -rnoE '^#include "[^"]+/[^"]+"' "$folder" | sed -E 's/:#include "/:/; s/"$//')
done

# The folders before controls draw without widgets: the command line runs where there is no
# display, and the chart it draws is the windows' own.
for folder in "${order[@]}"; do
    [ "$folder" = controls ] && break
    grep -n 'Qt6::Widgets' "$folder/CMakeLists.txt" | grep -q . &&
        fail "$folder/CMakeLists.txt links Qt6::Widgets: $folder comes before controls"
    while IFS= read -r hit; do
        fail "$hit includes Qt Widgets: $folder comes before controls"
    done < <(grep -rnE '^#include <(QtWidgets/[^>]*|QWidget|QApplication)>' "$folder")
done

# The calculations and the command line know entries and figures, never which control shows them:
# no literal there is a control's name. Some names are also plain abbreviations, which a label may
# use as such.
ordinary_words=(BSA Alb Ht)
mapfile -t control_names < <(sed -n 's/^inline constexpr QStringView [A-Za-z0-9_]* = u"\([^"]*\)";$/\1/p' \
    main_window/ControlNames.h windows/EgfrControlNames.h windows/PaediatricEgfrControlNames.h \
    windows/DoseControlNames.h windows/MeasuredClearanceControlNames.h \
    windows/EgfrTrendControlNames.h)
[ "${#control_names[@]}" -gt 100 ] || fail "the control names could not be read"
for name in "${control_names[@]}"; do
    [[ " ${ordinary_words[*]} " == *" $name "* ]] && continue
    while IFS= read -r hit; do
        fail "$hit names the control $name: core, commands and cli name no control"
    done < <(grep -rnF "\"$name\"" core commands cli)
done

if [ "$failures" -gt 0 ]; then
    echo "architecture: $failures problem(s)" >&2
    exit 1
fi
echo "architecture: ${order[*]} (each folder one library, includes one way; cli by app alone)"
