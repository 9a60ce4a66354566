#!/usr/bin/env bash
# Runs the program under strace on a virtual X display, drives every tab with real key and
# pointer events, closes it, and fails if the program opened a file for writing, created,
# renamed or removed a file or folder, or opened a socket other than its display connection.
# Usage: nowrites.sh <program>
set -euo pipefail
program=$(readlink -f "$1")
for tool in strace Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "nowrites: $tool missing"; exit 1; }
done

work=$(mktemp -d)
trap 'kill "${app:-}" "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
display=:$((50 + RANDOM % 400))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do xdotool -v >/dev/null 2>&1 && DISPLAY=$display xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

# A clean session: its own home and runtime folder (as a desktop session provides), no
# session bus. The system's font caches are brought up to date first, outside the trace.
fc-cache >/dev/null 2>&1 || true
mkdir -m 700 "$work/runtime" "$work/home"
export DISPLAY=$display HOME=$work/home XDG_RUNTIME_DIR=$work/runtime
unset DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER QT_QPA_PLATFORM
strace -f -qq -o "$work/trace" \
    -e trace=open,openat,openat2,creat,mkdir,mkdirat,rename,renameat,renameat2,unlink,unlinkat,rmdir,link,linkat,symlink,symlinkat,truncate,socket,connect,bind \
    "$program" &
app=$!

win=""
for _ in $(seq 100); do
    win=$(xdotool search --onlyvisible --name '^Corvanta - USA$' 2>/dev/null | head -n1 || true)
    [ -n "$win" ] && break
    sleep 0.1
done
[ -n "$win" ] || { echo "nowrites: the window did not appear"; exit 1; }
sleep 0.5
xdotool windowfocus "$win" 2>/dev/null || true; xdotool mousemove --window "$win" 300 5 click 1; sleep 0.2
eval "$(xdotool getwindowgeometry --shell "$win")"
# Twips of the layouts to screen points inside the client area (15 twips a pixel).
at() { xdotool mousemove --window "$win" $(($1 / 15)) $(($2 / 15 + ${MENU:-22})); }
click() { at "$1" "$2"; xdotool click 1; sleep 0.15; }
key() { xdotool key "$@"; sleep 0.2; }

key alt+m;  click 1200 1000; click 4000 1000; click 4000 1300; click 7000 1000; click 8000 4500
key alt+n;  at 5000 3000
key alt+o;  key alt+greater; key alt+greater; key alt+less
key alt+k;  click 1500 900; click 1500 1800; click 1500 5300; click 1500 5800
key alt+f;  click 1500 1000; key Down; click 6000 1500; click 6000 4000
key alt+c
key alt+a
about=""
for _ in $(seq 30); do
    about=$(xdotool search --onlyvisible --name '^About Corvanta - USA$' 2>/dev/null | head -n1 || true)
    [ -n "$about" ] && break
    sleep 0.1
done
if [ -n "$about" ]; then
    xdotool windowfocus "$about" 2>/dev/null || true
    sleep 0.2
    key Escape
    for _ in $(seq 30); do xdotool search --onlyvisible --name '^About Corvanta - USA$' >/dev/null 2>&1 || break; sleep 0.1; done
fi
xdotool windowfocus "$win" 2>/dev/null || true
key alt+u;  key Escape; key Escape
# Exit from the menu bar; without a window manager a popup or dialog may still hold the
# keyboard, so the main window is given the focus again before each try.
# A dialog still up (shown late, or never given the focus) is closed first with Escape.
close_dialogs() {
    for name in '^Credits$' '^About Corvanta - USA$'; do
        for w in $(xdotool search --onlyvisible --name "$name" 2>/dev/null); do
            xdotool windowfocus "$w" 2>/dev/null || true
            sleep 0.2
            key Escape
        done
    done
}
for try in 1 2 3 4; do
    close_dialogs
    xdotool windowfocus "$win" 2>/dev/null || true
    key Escape
    if [ "$try" = 1 ]; then
        key alt+x
    else
        # "E&xit" is the last command on the menu bar, after "&About".
        xdotool mousemove --window "$win" 240 10 click 1
    fi
    for _ in $(seq 30); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$app" 2>/dev/null || break
done
if kill -0 "$app" 2>/dev/null; then
    echo "nowrites: the program did not end on Exit; its windows:"
    for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do echo "  $w $(xdotool getwindowname "$w" 2>/dev/null)"; done
    echo "  main window $win, focus $(xdotool getwindowfocus 2>/dev/null)"
    [ -n "${NOWRITES_SHOT:-}" ] && import -window root "$NOWRITES_SHOT" 2>/dev/null
    exit 1
fi
wait "$app" || true

# What counts as a write, a creation or a network socket.
bad=$(grep -E -v '^[0-9]+ +\+\+\+|^[0-9]+ +---' "$work/trace" | awk '
    /"\/dev\/null"/ { next }
    /(open|openat|openat2)\(/ && /O_WRONLY|O_RDWR|O_CREAT|O_TRUNC/ && !/= -1/ { print; next }
    /(creat|mkdir|mkdirat|rename|renameat|renameat2|unlink|unlinkat|rmdir|link|linkat|symlink|symlinkat|truncate)\(/ && !/= -1/ { print; next }
    /socket\(/ && !/AF_UNIX|AF_LOCAL/ && !/= -1/ { print; next }
    /connect\(/ && /AF_UNIX|AF_LOCAL/ && !/X11-unix/ && !/= -1/ { print; next }
    /connect\(/ && !/AF_UNIX|AF_LOCAL/ { print; next }
    /bind\(/ { print; next }
' || true)
calls=$(wc -l <"$work/trace")
if [ -n "$bad" ]; then
    echo "nowrites: FAIL, the program wrote or connected:"
    echo "$bad" | head -n 40
    exit 1
fi
echo "nowrites: PASS ($calls traced calls: no file written or created, no socket but the display)"
