#!/usr/bin/env bash
# The main window's place on a real X display, run after run: window-position.sh PROGRAM
# ASK_TO_CLOSE [openbox]. With "openbox" a window manager frames the windows and closes them with
# Alt+F4, as on a desktop; without one they stand bare and ASK_TO_CLOSE asks them to close as a
# window manager's close button does. On a screen that the window fits, it comes back exactly
# where it stood and where the user moved it, also after SIGKILL; on a smaller screen its top left
# lies at the screen's.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/waits.sh"
program=$1
ask_to_close=$2
manager=${3:-none}

work=$(mktemp -d)
export XDG_CONFIG_HOME=$work
store=$work/Varnel15初期設定
manager_pid=""
pid=""
window=""
cleanup() {
    [ -z "$pid" ] || kill -KILL "$pid" 2>/dev/null || true
    [ -z "$manager_pid" ] || kill "$manager_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL ($manager, ${screen_width}x$screen_height): $*"
    [ ! -s "$work/errors" ] || sed 's/^/program: /' "$work/errors"
    exit 1
}

read -r screen_width screen_height < <(xwininfo -root | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}')

if [ "$manager" = openbox ]; then
    openbox >"$work/openbox" 2>&1 &
    manager_pid=$!
    for _ in $(seq 300); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id" || fail "openbox did not start: $(cat "$work/openbox")"
fi

# "X Y": the top left of the window's own area, inside any frame, on the screen.
client_position() {
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4} END {print x, y}'
}

# "WIDTH HEIGHT" of the window's own area.
client_size() {
    xwininfo -id "$1" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}'
}

# "LEFT RIGHT TOP BOTTOM": the frame the window manager drew around the window, if any.
frame_extents() {
    local extents
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ,)
    echo "${extents:-0 0 0 0}"
}

# Waits until the window stands still: framed, if there is a window manager, and placed.
settle() {
    local last="" now
    for _ in $(seq 200); do
        if [ "$manager" = openbox ] && [ "$(frame_extents "$window")" = "0 0 0 0" ]; then
            sleep 0.1
            continue
        fi
        now=$(client_position "$window")
        [ "$now" = "$last" ] && return 0
        last=$now
        sleep 0.5
    done
    fail "the window did not come to rest"
}

start() {
    QT_QPA_PLATFORM=xcb "$program" 2>>"$work/errors" &
    pid=$!
    window=$(find_window "クリアランス") || fail "the main window did not appear on $DISPLAY"
    settle
}

# Waits for the program started last to end; its exit status in status.
ended() {
    await_exit "$pid" || fail "the program did not end within a minute"
    pid=""
}

# Gives the window the keyboard, as a click on it would, and waits until it has it.
focus() {
    local asked=windowfocus holder=getwindowfocus
    if [ "$manager" = openbox ]; then
        asked=windowactivate holder=getactivewindow
    fi
    xdotool "$asked" "$1"
    for _ in $(seq 100); do
        [ "$(xdotool "$holder" 2>/dev/null)" = "$1" ] && return 0
        sleep 0.1
    done
    fail "the window $1 did not take the keyboard within 10 seconds"
}

quit() {
    focus "$window"
    xdotool key --clearmodifiers ctrl+q
    ended
    [ "$status" = 0 ] || fail "Ctrl+Q ended the program with status $status"
}

# "LEFT TOP" as the preference file holds them.
stored() {
    [ -f "$store" ] || { echo "no file"; return; }
    [ "$(stat -c %s "$store")" = 16 ] || { echo "not 16 bytes"; return; }
    od -An -tf8 --endian=big "$store" | awk '{print $1, $2}'
}

store() {
    perl -e 'print pack("d>d>", @ARGV)' -- "$1" "$2" >"$store"
}

# Whether the window with its frame lies wholly on the screen, or where it is larger than the
# screen, starts at the screen's edge. Sets frame_left, frame_top, frame_right, frame_bottom.
check_on_screen() {
    local x y width height left right top bottom
    read -r x y < <(client_position "$window")
    read -r width height < <(client_size "$window")
    read -r left right top bottom < <(frame_extents "$window")
    frame_left=$((x - left))
    frame_top=$((y - top))
    frame_right=$((x + width + right))
    frame_bottom=$((y + height + bottom))
    if [ $((frame_right - frame_left)) -le "$screen_width" ]; then
        [ "$frame_left" -ge 0 ] && [ "$frame_right" -le "$screen_width" ] ||
            fail "$1: the frame spans x $frame_left to $frame_right on a screen $screen_width wide"
    else
        [ "$frame_left" = 0 ] || fail "$1: the frame starts at x $frame_left, not at the screen's left"
    fi
    if [ $((frame_bottom - frame_top)) -le "$screen_height" ]; then
        [ "$frame_top" -ge 0 ] && [ "$frame_bottom" -le "$screen_height" ] ||
            fail "$1: the frame spans y $frame_top to $frame_bottom on a screen $screen_height high"
    else
        [ "$frame_top" = 0 ] || fail "$1: the frame starts at y $frame_top, not at the screen's top"
    fi
}

# Moves the window by dx dy as its user does: by its title bar under a window manager; bare, by
# the move a program asks of the X server. Waits until it has moved.
move_by() {
    local x y before
    before=$(client_position "$window")
    read -r x y <<<"$before"
    if [ "$manager" = openbox ]; then
        local top
        read -r _ _ top _ < <(frame_extents "$window")
        local grab_x=$((x + 60)) grab_y=$((y - top / 2))
        xdotool mousemove "$grab_x" "$grab_y" mousedown 1
        for step in 1 2 3 4 5; do
            xdotool mousemove $((grab_x + $1 * step / 5)) $((grab_y + $2 * step / 5))
            sleep 0.05
        done
        xdotool mouseup 1
    else
        xdotool windowmove "$window" $((x + $1)) $((y + $2))
    fi
    for _ in $(seq 300); do
        [ "$(client_position "$window")" != "$before" ] && return 0
        sleep 0.1
    done
    fail "the window did not move from $before"
}

fits=0
if [ "$screen_width" -ge 800 ] && [ "$screen_height" -ge 600 ]; then
    fits=1
fi

# Five runs, each started and quit, leave the stored and the shown position as they were.
rm -f "$store"
first=""
for round in 1 2 3 4 5; do
    start
    shown=$(client_position "$window")
    check_on_screen "round $round"
    quit
    saved=$(stored)
    [ "$saved" = "$shown" ] || fail "round $round: shown at $shown, saved $saved"
    [ -n "$first" ] || first=$shown
    [ "$shown" = "$first" ] || fail "round $round: shown at $shown, the first run at $first"
done
if [ "$fits" = 1 ]; then
    [ "$first" = "100 100" ] || fail "the first run opened at $first, not 100 100"
fi
echo "five runs at $first"

# Stored places: the window lands wholly on the screen, moved as little as it takes; a file too
# short to hold a position is no position.
places=("10 10" "-50 -50" "3000 3000")
[ "$fits" = 0 ] || places=("1100 900" "-50 30" "5000 5000" "short")
for place in "${places[@]}"; do
    if [ "$place" = short ]; then
        perl -e 'print pack("d>", 120)' >"$store"
    else
        store $place
    fi
    start
    shown=$(client_position "$window")
    check_on_screen "stored $place"
    if [ "$fits" = 1 ]; then
        case $place in
        "1100 900")
            [ "$frame_right" = "$screen_width" ] && [ "$frame_bottom" = "$screen_height" ] ||
                fail "stored $place: the frame ends at $frame_right,$frame_bottom, not at the screen's corner" ;;
        "-50 30")
            [ "$frame_left" = 0 ] && [ "${shown#* }" = 30 ] ||
                fail "stored $place: shown at $shown, moved more than onto the screen" ;;
        "5000 5000" | short)
            [ "$shown" = "100 100" ] || fail "stored $place: shown at $shown, not 100 100" ;;
        esac
    fi
    quit
    saved=$(stored)
    [ "$saved" = "$shown" ] || fail "stored $place: shown at $shown, saved $saved"
    echo "stored $place: shown at $shown"
done

[ "$fits" = 1 ] || exit 0

# A window the user moved opens there next time: after quitting, and after SIGKILL two seconds
# after the move, with no quitting to save it.
rm -f "$store"
for ending in quit SIGKILL; do
    start
    if [ "$ending" = quit ]; then
        move_by 150 80
    else
        move_by -120 -40
    fi
    moved=$(client_position "$window")
    if [ "$ending" = quit ]; then
        quit
    else
        sleep 2
        kill -KILL "$pid"
        ended
    fi
    [ "$(stored)" = "$moved" ] || fail "moved to $moved, then $ending: saved $(stored)"
    start
    reopened=$(client_position "$window")
    [ "$reopened" = "$moved" ] || fail "moved to $moved, then $ending: reopened at $reopened"
    quit
    echo "moved to $moved, then $ending: reopened there"
done

# The mini window stands in for the main window; the window manager closes it, or Ctrl+Q is
# pressed in it: either ends the run, as Quit does, with the position saved.
for ending in close ctrl+q; do
    rm -f "$store"
    start
    before=$(client_position "$window")
    read -r width height < <(client_size "$window")
    # Minimize is the last button of the row along the window's foot.
    xdotool mousemove --window "$window" $((width - 30)) $((height - 15)) click 1
    mini=$(find_window '^CLcr$') || fail "the mini window did not appear"
    if [ "$ending" = close ]; then
        if [ "$manager" = openbox ]; then
            focus "$mini"
            xdotool key --clearmodifiers alt+F4
        else
            "$ask_to_close" "$mini"
        fi
    else
        # The mini window takes the keyboard as it appears.
        for _ in $(seq 300); do
            [ "$(xdotool getwindowfocus 2>/dev/null)" = "$mini" ] && break
            sleep 0.1
        done
        [ "$(xdotool getwindowfocus)" = "$mini" ] || fail "the mini window does not have the focus"
        xdotool key --clearmodifiers ctrl+q
    fi
    ended
    [ "$status" = 0 ] || fail "$ending in the mini window: exit status $status"
    [ "$(stored)" = "$before" ] || fail "$ending in the mini window: saved $(stored), not $before"
    echo "$ending in the mini window: ended with status 0, position $before saved"
done
