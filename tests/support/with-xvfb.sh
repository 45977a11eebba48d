#!/usr/bin/env bash
# with-xvfb.sh [XVFB_OPTION...] -- COMMAND [ARG...]: runs the command on an X server of its own and
# returns its exit status. The server picks a display number that no other server holds and says
# which (-displayfd), so that servers started side by side, by this suite or anything else on the
# machine, never meet; it lets in only the clients that have the cookie made for this run, and it
# ends with the command. Without options the screen is 1280 × 1024 at 24 bits.
#
# The server never resets (-noreset). An X server resets when its last client leaves and drops the
# connections still being set up: a test's short-lived client (xdotool looking for the window)
# leaving just as the program connects made the program fail with "could not connect to display".
set -euo pipefail

server_options=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    server_options+=("$1")
    shift
done
if [ $# -lt 2 ]; then
    echo "usage: with-xvfb.sh [XVFB_OPTION...] -- COMMAND [ARG...]" >&2
    exit 2
fi
shift
[ ${#server_options[@]} -gt 0 ] || server_options=(-screen 0 1280x1024x24)

work=$(mktemp -d)
server=""
cleanup() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# The server reads every cookie of its authority file, whatever display the entry names; the
# clients' entry is added once the display number is known.
export XAUTHORITY="$work/authority"
touch "$XAUTHORITY"
cookie=$(mcookie)
xauth -q add :0 . "$cookie"
Xvfb -displayfd 3 -auth "$XAUTHORITY" -nolisten tcp -noreset "${server_options[@]}" \
    3>"$work/display" >"$work/server.log" 2>&1 &
server=$!
for _ in $(seq 300); do
    [ -s "$work/display" ] && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.1
done
if [ ! -s "$work/display" ]; then
    echo "with-xvfb.sh: Xvfb did not start within 30 seconds:" >&2
    cat "$work/server.log" >&2
    exit 1
fi
export DISPLAY=":$(head -n 1 "$work/display")"
xauth -q add "$DISPLAY" . "$cookie"

status=0
"$@" || status=$?
if [ "$status" -ne 0 ]; then
    kill -0 "$server" 2>/dev/null || echo "with-xvfb.sh: the X server on $DISPLAY ended before the command" >&2
    [ ! -s "$work/server.log" ] || sed 's/^/Xvfb: /' "$work/server.log" >&2
fi
exit "$status"
