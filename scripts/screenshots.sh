#!/usr/bin/env bash
# Retakes the screenshots in docs/screenshots from the built program on a virtual display.
# Each picture is taken from a fresh start of the program (or the help viewer), driven with
# real key and pointer events; the picture is written once the window has stopped changing.
# Usage: scripts/screenshots.sh [NAME...]   (every picture when no name is given)
# Needs Xvfb, xdotool and ImageMagick's import; the build in build/ (or $BUILD_DIR).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
program=$build/src/app/corvanta-usa
viewer=$build/src/app/corvanta-help
out=$root/docs/screenshots
for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || { echo "screenshots: $tool missing (apt-get install xvfb xdotool imagemagick)"; exit 1; }
done
[ -x "$program" ] || { echo "screenshots: build the program first (scripts/build.sh)"; exit 1; }

work=$(mktemp -d)
xvfb="" app="" prog=""
cleanup() {
    [ -n "$prog" ] && kill "$prog" 2>/dev/null
    [ -n "$app" ] && kill "$app" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# wait_for SECONDS COMMAND...: runs COMMAND until it succeeds; fails after SECONDS.
wait_for() {
    local until=$((SECONDS + $1))
    shift
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$until" ] || return 1
        sleep 0.1
    done
}

# start_display WxH: a free display of that size, its number chosen by Xvfb itself.
start_display() {
    [ -n "$xvfb" ] && { kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true; }
    : >"$work/display"
    Xvfb -displayfd 3 -screen 0 "$1"x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
    xvfb=$!
    wait_for 20 grep -q . "$work/display" || { echo "screenshots: Xvfb did not start"; exit 1; }
    export DISPLAY=:$(head -n1 "$work/display")
}

# launch PROGRAM ARGS...: starts it in a clean session (its own home, runtime folder and,
# when dbus-run-session is installed, session bus) and waits for its window.
launch() {
    mkdir -p "$work/home" "$work/runtime"
    chmod 700 "$work/runtime"
    local bus=()
    command -v dbus-run-session >/dev/null && bus=(dbus-run-session --)
    HOME=$work/home XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb "${bus[@]}" "$@" \
        >/dev/null 2>&1 &
    app=$!
    win=""
    local until=$((SECONDS + 60)) pid
    while [ -z "$win" ]; do
        [ "$SECONDS" -lt "$until" ] || { echo "screenshots: no window from $1"; exit 1; }
        sleep 0.1
        # The window belongs to the program, a child of the session-bus wrapper when there is one.
        for pid in "$app" $(pgrep -P "$app" 2>/dev/null); do
            win=$(xdotool search --all --onlyvisible --pid "$pid" --name . 2>/dev/null | head -n1 || true)
            [ -n "$win" ] && { prog=$pid; break; }
        done
    done
    eval "$(xdotool getwindowgeometry --shell "$win")"
    # Without a window manager the keyboard goes where the pointer last clicked: a click on
    # the empty right end of the menu bar (or tool bar) gives it to the window.
    xdotool windowfocus "$win" 2>/dev/null || true
    xdotool mousemove --window "$win" $((WIDTH - 12)) 5 click 1
}

# Ends the program (and the session-bus wrapper) and waits until its windows are gone.
quit() {
    kill "$prog" 2>/dev/null || true
    wait_for 20 bash -c "! kill -0 $prog" || kill -KILL "$prog" 2>/dev/null || true
    kill "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
    app="" prog=""
}

# A window of the program's process whose title matches $1 (dialogs, the credits).
window_named() {
    local w
    w=$(xdotool search --all --onlyvisible --pid "$prog" --name "$1" 2>/dev/null | head -n1 || true)
    [ -n "$w" ] && echo "$w"
}

# Layout positions are twips (15 to a pixel, times the scale) from the tab control's corner,
# which sits 2 pixels in and 1 pixel below the menu bar; the strip below the tabs ends 475
# pixels below the menu bar.
scale=1
menu_height() { echo $((HEIGHT - 475 * scale)); }
at() {
    xdotool mousemove --window "$win" $((scale * (2 + $1 / 15))) $(($(menu_height) + scale * (1 + $2 / 15)))
}
click() { at "$1" "$2"; xdotool click 1; }
key() { xdotool key "$@"; }

# shoot NAME [WINDOW] [GEOMETRY]: writes NAME.png once the window is painted (more than one
# colour) and two captures in a row agree (only painted, for a window that moves: $moving).
shoot() {
    local target=${2:-$win} previous="" current="" until=$((SECONDS + 30))
    while :; do
        [ "$SECONDS" -lt "$until" ] || { echo "screenshots: $1 never settled"; exit 1; }
        if [ -n "${3:-}" ]; then
            import -window root -crop "$3" +repage "$work/shot.png"
        else
            import -window "$target" "$work/shot.png"
        fi
        if [ "$(identify -format %k "$work/shot.png")" -gt 1 ]; then
            current=$(md5sum <"$work/shot.png")
            [ "$current" = "$previous" ] || [ -n "${moving:-}" ] && break
            previous=$current
        fi
        sleep 0.2
    done
    cp "$work/shot.png" "$out/$1.png"
    echo "screenshots: $1.png"
}

wanted() { [ "${#names[@]}" -eq 0 ] || [[ " ${names[*]} " == *" $1 "* ]]; }
names=("$@")

start_display 1280x1024

if wanted mileage; then
    # A trip of three city pairs: two from the second city of the list, one from the fourth.
    launch "$program"; key alt+m
    click 1200 900; key Down
    click 3500 930; click 3500 1170
    click 1200 900; key Down Down Down
    click 3500 930
    at 4000 3000
    shoot mileage; quit
fi
if wanted alternates; then
    launch "$program"; key alt+n; at 9000 100; shoot alternates; quit
fi
if wanted strip-long-tip; then
    launch "$program"; key alt+n; at 5000 3000; shoot strip-long-tip; quit
fi
for page in 0 1 2 6 9 11; do
    wanted "booklet-page-$page" || continue
    launch "$program"; key alt+o
    # An access key presses its button for a tenth of a second, and presses within that time
    # make one click: the page turns are typed at a person's pace.
    turns=()
    for _ in $(seq "$page"); do turns+=(alt+greater); done
    [ "$page" -gt 0 ] && key --delay 200 "${turns[@]}"
    at 9000 100
    shoot "booklet-page-$page"; quit
done
for shot in start:0 a:780 c:1400 j:3550 l:4170 sample:5145 points:5610; do
    name=ticket-${shot%%:*} top=${shot#*:}
    wanted "$name" || continue
    launch "$program"; key alt+k
    [ "$top" -gt 0 ] && click 1500 $((top + 150))
    at 9000 100
    shoot "$name"; quit
done
# States by their place in the list: Alaska 2nd, California 5th, Pennsylvania 38th.
for shot in alaska:1 california:4 pennsylvania:37; do
    name=finder-${shot%%:*} downs=${shot#*:}
    wanted "$name" || continue
    launch "$program"; key alt+f
    click 1500 900; key Home
    for _ in $(seq "$downs"); do key Down; done
    at 2000 1000
    shoot "$name"; quit
done
if wanted menu-24hour; then
    launch "$program"; key alt+u; key Return
    shoot menu-24hour "" "$((WIDTH + 4))x$((HEIGHT + 10))+$((X - 2))+$((Y - 2))"; quit
fi
if wanted about || wanted credits; then
    launch "$program"; key alt+a
    wait_for 20 window_named '^About Corvanta - USA$' || { echo "screenshots: no About box"; exit 1; }
    about=$(window_named '^About Corvanta - USA$')
    wanted about && shoot about "$about"
    if wanted credits; then
        # Typing Q, Z, V with the pointer over the icon shows the credits.
        for _ in 1 2 3 4 5; do
            xdotool windowfocus "$about" 2>/dev/null || true
            xdotool mousemove --window "$about" 12 12
            xdotool key q z v
            wait_for 5 window_named '^Credits$' && break
        done
        window_named '^Credits$' >/dev/null || { echo "screenshots: no credits"; exit 1; }
        moving=1 shoot credits "$(window_named '^Credits$')"
    fi
    quit
fi
if wanted help-finder; then
    launch "$viewer" "$build/src/app/pelmora.hlp"
    # The topics panel, its Search tab, a search and its first hit.
    xdotool mousemove --window "$win" 40 19 click 1
    xdotool mousemove --window "$win" 167 52 click 1
    xdotool mousemove --window "$win" 90 82 click 1
    xdotool type geodesic; key Return
    xdotool mousemove --window "$win" 88 140 click 1
    shoot help-finder; quit
fi
if wanted help-glossary; then
    launch "$viewer" "$build/src/app/pelmoraGL.hlp"; shoot help-glossary; quit
fi
if wanted finder-connecticut-200; then
    start_display 2800x2100
    export QT_SCALE_FACTOR=2
    scale=2
    launch "$program"
    key alt+f; click 1500 900; key Home
    for _ in $(seq 6); do key Down; done
    shoot finder-connecticut-200; quit
fi
