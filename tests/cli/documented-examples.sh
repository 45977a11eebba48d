#!/usr/bin/env bash
# documented-examples.sh PROGRAM DOCUMENT...: runs every command of the documents' console
# examples (```console blocks: a line "$ command", then what it prints, standard error and output
# together) with PROGRAM as clcr on the PATH and no display, each document's commands in turn in
# a new empty folder, and fails where one prints anything but what the document shows. A command
# may write a file with a here-document ending in EOF, as an example that makes its own input does.
set -uo pipefail
program=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
ln -s "$program" "$work/bin/clcr"
export PATH="$work/bin:$PATH"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

failures=0
commands=0
command=""
expected=""
check() {
    [ -n "$command" ] || return 0
    local actual
    actual=$(cd "$folder" && bash -c "{ $command
} 2>&1")
    commands=$((commands + 1))
    # Blank lines at the end of the example are the document's, not the program's.
    expected=$(printf '%s' "$expected")
    if [ "$actual" != "$expected" ]; then
        failures=$((failures + 1))
        echo "FAIL: $(basename "$document"): \$ ${command%%$'\n'*}"
        diff <(echo "$expected") <(echo "$actual") | sed 's/^/    /'
    fi
    command=""
    expected=""
}
for document in "$@"; do
    folder=$(mktemp -d "$work/run.XXXXXX")
    in_example=0
    here_document=0
    while IFS= read -r line; do
        if [ "$in_example" -eq 0 ]; then
            [ "$line" = '```console' ] && in_example=1
        elif [ "$here_document" -eq 1 ]; then
            command+=$'\n'"$line"
            [ "$line" = EOF ] && here_document=0
        elif [ "$line" = '```' ]; then
            check
            in_example=0
        elif [[ $line == '$ '* ]]; then
            check
            command=${line#'$ '}
            [[ $command == *"<<'EOF'"* ]] && here_document=1
        else
            expected+="$line"$'\n'
        fi
    done <"$document"
    check
done
echo "$commands documented commands, $failures printing something else"
[ "$commands" -gt 0 ] && [ "$failures" -eq 0 ]
