#!/usr/bin/env bash
# Runs the program under strace in a desktop-like session (a virtual X display and a session
# bus), drives every tab with real key and pointer events, closes it with Exit, and fails if
# the program opened a file for writing, created, renamed or removed a file or folder, or
# opened a socket other than its display connection and its session bus connection (both
# local IPC that every desktop program has).
# Usage: nowrites.sh <program>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(readlink -f "$1")
XS_NAME=nowrites
# shellcheck source=xsession.sh
source "$here/xsession.sh"
xs_need strace
xs_begin
xs_start_display
xs_start_bus
# The system's font caches are brought up to date first, outside the trace.
fc-cache >/dev/null 2>&1 || true

trace=$XS_WORK/trace
xs_start_wrapped strace -f -qq -o "$trace" \
    -e trace=open,openat,openat2,creat,mkdir,mkdirat,rename,renameat,renameat2,unlink,unlinkat,rmdir,link,linkat,symlink,symlinkat,truncate,socket,connect,bind \
    -- "$program"
win=$(xs_window '^Corvanta - USA$') || xs_die "the main window did not appear"
xs_focus "$win" || xs_die "the main window did not take the keyboard focus"

# X delivers the events in the order they are sent and the program handles them in that
# order, so a click after a tab's access key lands on that tab without any pause.
eval "$(xdotool getwindowgeometry --shell "$win")"
# Twips of the layouts to points inside the client area (15 twips a pixel), below the menu bar.
at() { xdotool mousemove --window "$win" $(($1 / 15)) $(($2 / 15 + 22)); }
click() { at "$1" "$2"; xdotool click 1; }
key() { xdotool key "$@"; }

key alt+m;  click 1200 1000; click 4000 1000; click 4000 1300; click 7000 1000; click 8000 4500
key alt+n;  at 5000 3000
key alt+o;  key alt+greater; key alt+greater; key alt+less
key alt+k;  click 1500 900; click 1500 1800; click 1500 5300; click 1500 5800
key alt+f;  click 1500 1000; key Down; click 6000 1500; click 6000 4000
key alt+c
key alt+a
about=$(xs_window '^About Corvanta - USA$') || xs_die "the About box did not appear"
xs_focus "$about" || xs_die "the About box did not take the keyboard focus"
key Escape
xs_wait 30 xs_window_gone '^About Corvanta - USA$' || xs_die "the About box did not close on Escape"
xs_focus "$win" || xs_die "the main window did not take the keyboard focus back"
key alt+u;  key Escape; key Escape
key alt+x
if ! xs_end_program 30; then
    echo "nowrites: the program did not end on Exit; its windows:"
    for w in $(xdotool search --all --onlyvisible --pid "$XS_PID" --name . 2>/dev/null); do
        echo "  $w $(xdotool getwindowname "$w" 2>/dev/null)"
    done
    echo "  main window $win, focus $(xdotool getwindowfocus 2>/dev/null)"
    exit 1
fi
# strace ends once every process it traces has ended; one still running was started by
# the program and outlived it.
if ! xs_wait 30 xs_dead "$XS_LAUNCHER"; then
    echo "nowrites: FAIL, the program left processes running:"
    for p in $(xs_descendants "$XS_LAUNCHER"); do echo "  $p $(tr '\0' ' ' </proc/"$p"/cmdline 2>/dev/null)"; done
    exit 1
fi

# What counts as a write, a creation or a socket other than the display and the bus.
display_socket="/tmp/.X11-unix/X${DISPLAY#:}\""
bus_socket="\"$XS_BUS_SOCKET\""
bad=$(grep -E -v '^[0-9]+ +\+\+\+|^[0-9]+ +---' "$trace" | awk -v display="$display_socket" -v bus="$bus_socket" '
    /"\/dev\/null"/ { next }
    /(open|openat|openat2)\(/ && /O_WRONLY|O_RDWR|O_CREAT|O_TRUNC/ && !/= -1/ { print; next }
    /(creat|mkdir|mkdirat|rename|renameat|renameat2|unlink|unlinkat|rmdir|link|linkat|symlink|symlinkat|truncate)\(/ && !/= -1/ { print; next }
    /socket\(/ && !/AF_UNIX|AF_LOCAL/ && !/= -1/ { print; next }
    /connect\(/ && /AF_UNIX|AF_LOCAL/ && !/= -1/ && index($0, display) == 0 && index($0, bus) == 0 { print; next }
    /connect\(/ && !/AF_UNIX|AF_LOCAL/ { print; next }
    /bind\(/ { print; next }
' || true)
calls=$(wc -l <"$trace")
if [ -n "$bad" ]; then
    echo "nowrites: FAIL, the program wrote or connected:"
    echo "$bad" | head -n 40
    exit 1
fi
grep -qF "$bus_socket" "$trace" && on_bus="its session bus" || on_bus="no session bus (not asked for)"
echo "nowrites: PASS ($calls traced calls: no file written or created; sockets: the display, $on_bus)"
