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
LSAN_OPTIONS=suppressions=$(dirname "$0")/desktop_leaks.supp
export LSAN_OPTIONS

trap '[[ -z $pid ]] || kill -KILL "$pid" 2>/dev/null || true; rm -rf "$scratch"' EXIT

fail() {
    echo "FAILED: $*"
    tail -n 60 "$scratch"/*.log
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

# The window is 640 x 960, so its pixels are the app's own units.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

# Until the result has come in, the loading screen takes these clicks.
copy_thirty_tags() {
    ! has_exited || fail "the app has ended by itself"
    click 495 900
    caption=$(timeout "$patience" xclip -selection clipboard -out 2>/dev/null) && [[ -n $caption ]]
}

expect_refusal 2 --no-such-option --no-such-option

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

kill -TERM "$pid"
wait_for "the exit" has_exited
status=0
wait "$pid" || status=$?
pid=
((status == 0)) || fail "status $status after SIGTERM"
grep -qF '"travel,food"' "$scratch/data/save_state.json" || fail "the search is not in the save file"
