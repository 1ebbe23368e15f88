#!/usr/bin/env bash
# Drives the program itself, given as $1, on an X display of the test's own: real keys, real clicks and the real
# clipboard. It waits only on conditions, so a slow machine just takes longer.
set -euo pipefail

tessavo=$1
patience=120 # Seconds for each condition.
scratch=$(mktemp -d)
pid=

unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 QT_ENABLE_HIGHDPI_SCALING=0 LANGUAGE=en LC_ALL=C.UTF-8
export XDG_RUNTIME_DIR=$scratch XDG_CONFIG_HOME=$scratch XDG_CACHE_HOME=$scratch
# With no session bus named, each start asks the display for one, and a start right after another could wait for good
# on the bus that the first one had begun to start. A bus that is not there is refused at once.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$scratch/no-session-bus
LSAN_OPTIONS=suppressions=$(dirname "$0")/desktop_leaks.supp
export LSAN_OPTIONS

trap '[[ -z $pid ]] || kill -KILL "$pid" 2>/dev/null || true; rm -rf "$scratch"' EXIT

fail() {
    echo "FAILED: $*"
    tail -n 60 "$scratch"/*.log
    # Where a program that still runs is stuck.
    if [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null && command -v gdb >/dev/null; then
        timeout 60 gdb -p "$pid" -batch -ex 'thread apply all bt' 2>/dev/null | grep -E '^(Thread|#)' | head -n 80
    fi
    exit 1
}

# wait_for WHAT COMMAND...: repeats the command until it succeeds.
wait_for() {
    local what=$1 deadline=$((SECONDS + patience))
    until "${@:2}"; do
        ((SECONDS < deadline)) || fail "gave up waiting for $what"
        sleep 0.2
    done
}

# expect_refusal STATUS WORDS OPTION...: the program ends with that status and says why.
expect_refusal() {
    local status=0
    timeout "$patience" "$tessavo" "${@:3}" >"$scratch/refusal.log" 2>&1 || status=$?
    ((status == $1)) || fail "status $status instead of $1 for: ${*:3}"
    grep -qF -- "$2" "$scratch/refusal.log" || fail "no word of \"$2\" for: ${*:3}"
}

has_exited() { ! kill -0 "$pid" 2>/dev/null; }

find_window() {
    ! has_exited || fail "the app has ended by itself"
    window=$(xdotool search --onlyvisible --name Tessavo)
}

stop_with() {
    local status=0
    kill "-$1" "$pid"
    wait_for "the exit" has_exited
    wait "$pid" || status=$?
    pid=
    ((status == 0)) || fail "status $status after SIG$1"
}

# The window is 640 x 960, so its pixels are the app's own units.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

# Until the result has come in, the loading screen takes these clicks.
copy_thirty_tags() {
    ! has_exited || fail "the app has ended by itself"
    click 495 900
    caption=$(timeout "$patience" xclip -selection clipboard -out 2>/dev/null) && [[ -n $caption ]]
}

# Bad input is refused before anything is written.
echo '{"API_URL": "http://example.com/"}' >"$scratch/insecure.json"
expect_refusal 2 --no-such-option --no-such-option --data-dir "$scratch/refused"
expect_refusal 2 API_URL --settings "$scratch/insecure.json" --data-dir "$scratch/refused"
[[ ! -e $scratch/refused ]] || fail "a refused start wrote into its data folder"

"$tessavo" --data-dir "$scratch/data" --size 640x960 >"$scratch/app.log" 2>&1 &
pid=$!
wait_for "the window" find_window
expect_refusal 1 "already running" --data-dir "$scratch/data"

xdotool windowfocus --sync "$window"
click 160 35
xdotool type "#travel #food"
xdotool key Return
wait_for "the search" grep -qF "travel,food" "$scratch/app.log"
wait_for "the caption" copy_thirty_tags
[[ $caption == *"#travel "* && $caption == *"#food "* ]] || fail "the searched tags are missing from: $caption"
tags=${caption//[^#]/}
((${#tags} == 30)) || fail "${#tags} tags instead of 30 in: $caption"

stop_with TERM
grep -qF '"travel,food"' "$scratch/data/save_state.json" || fail "the search is not in the save file"

# On a dense screen, in a window that was made wider: the picture is 640 x 960 pixels between two strips of 300.
QT_SCALE_FACTOR=2 "$tessavo" --data-dir "$scratch/dense" --size 320x480 >"$scratch/dense.log" 2>&1 &
pid=$!
wait_for "the dense window" find_window
xdotool windowsize --sync "$window" 1240 960 windowfocus --sync "$window"
click 460 35
xdotool type "sea"

# Leaving the window saves, and the field has the keyboard again on the way back.
xdotool windowunmap --sync "$window"
wait_for "the save on suspend" test -f "$scratch/dense/save_state.json"
xdotool windowmap --sync "$window" windowfocus --sync "$window"
wait_for "the resume" grep -qF applicationResume "$scratch/dense.log"
xdotool type " sun"
xdotool key Return
wait_for "the search on the dense screen" grep -qF "sea,sun" "$scratch/dense.log"
stop_with HUP

# An interrupt is an orderly exit too, which saves.
"$tessavo" --data-dir "$scratch/interrupted" >"$scratch/interrupted.log" 2>&1 &
pid=$!
wait_for "the third window" find_window
stop_with INT
test -f "$scratch/interrupted/save_state.json" || fail "nothing saved on SIGINT"
