#!/usr/bin/env bash
# Installs what is missing, builds, and starts the calculator: bash scripts/run.sh [ARG...] passes
# its arguments to the program (`bash scripts/run.sh cockcroft-gault --age 60 …` computes on the
# command line). The build's own output goes to standard error, so that standard output is the
# program's alone.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh" >&2
program="$build/src/app/clcr"
[ -z "${XDG_RUNTIME_DIR:-}" ] || exec "$program" "$@"
# Outside a desktop session (a console, SSH, a container) nothing gives the program the private
# runtime folder a session has; one for this run keeps Qt from warning and from falling back to
# a shared folder in /tmp.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
"$program" "$@"
