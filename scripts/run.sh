#!/usr/bin/env bash
# Installs what building and running the calculator needs, builds the program alone and starts it:
# bash scripts/run.sh [ARG...] passes its arguments to the program (`bash scripts/run.sh
# cockcroft-gault --age 60 …` computes on the command line). The build's own output goes to
# standard error, so that standard output is the program's alone. scripts/test.sh installs and
# builds the rest.
set -euo pipefail
export CLCR_SETUP=program
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh" >&2
exec "$build/src/app/clcr" "$@"
