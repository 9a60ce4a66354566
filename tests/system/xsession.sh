# Shared by the checks that drive the real program on a virtual X display; source it.
# It models a desktop session: a display of its own (a free one, chosen by Xvfb itself),
# a session bus, its own home and runtime folders. Every wait polls a condition until a
# time-out; every process it starts is ended by its PID when the check exits.
#
#   xs_begin                     work folder, clean environment, cleanup on exit
#   xs_start_display             Xvfb on a free display; sets DISPLAY
#   xs_start_bus                 a session bus; sets DBUS_SESSION_BUS_ADDRESS, XS_BUS_SOCKET
#   xs_start_program PROG ARG... runs PROG in the background; XS_PID is its PID
#   xs_start_wrapped WRAP... -- PROG ARG...
#                                runs PROG under a wrapper such as strace that starts it as
#                                its only child; XS_LAUNCHER is the wrapper's PID, XS_PID the
#                                program's own
#   xs_window NAME_REGEX         the program's visible window of that title; prints its id
#   xs_wait SECONDS CMD...       polls CMD until it succeeds; fails after SECONDS
#   xs_end_program SECONDS       waits for the program's own process to end

xs_die() { echo "${XS_NAME:-xsession}: $*" >&2; exit 1; }

xs_need() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || xs_die "$tool missing"
    done
}

xs_wait() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

xs_alive() { kill -0 "$1" 2>/dev/null; }
xs_dead() { ! kill -0 "$1" 2>/dev/null; }

# All descendants of a PID, children before their parents' siblings are visited.
xs_descendants() {
    local child
    for child in $(pgrep -P "$1" 2>/dev/null); do
        xs_descendants "$child"
        echo "$child"
    done
}

# Ends the processes this session started, the newest first, each with its descendants
# (a bus starts services on demand, and they must not outlive the check).
xs_cleanup() {
    local status=$? pid i
    set +e
    for ((i = ${#XS_PIDS[@]} - 1; i >= 0; i--)); do
        pid=${XS_PIDS[i]}
        for p in $(xs_descendants "$pid") "$pid"; do
            kill "$p" 2>/dev/null
        done
    done
    for pid in "${XS_PIDS[@]}"; do
        xs_wait 5 xs_dead "$pid" || kill -9 "$pid" 2>/dev/null
    done
    [ -n "${XS_WORK:-}" ] && rm -rf "$XS_WORK"
    exit "$status"
}

xs_begin() {
    XS_PIDS=()
    XS_WORK=$(mktemp -d)
    trap xs_cleanup EXIT
    trap 'exit 130' INT TERM
    mkdir -m 700 "$XS_WORK/runtime" "$XS_WORK/home"
    export HOME=$XS_WORK/home XDG_RUNTIME_DIR=$XS_WORK/runtime
    unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS SESSION_MANAGER QT_QPA_PLATFORM \
        QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON DISPLAY WAYLAND_DISPLAY XAUTHORITY
}

xs_start_display() {
    xs_need Xvfb xdotool
    local out=$XS_WORK/display
    : >"$out"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$out" >"$XS_WORK/xvfb.log" 2>&1 &
    XS_PIDS+=($!)
    # Xvfb writes the display number once it accepts connections; -noreset keeps it from
    # resetting, and refusing clients meanwhile, each time its last client leaves.
    xs_wait 30 grep -q '^[0-9][0-9]*$' "$out" || { cat "$XS_WORK/xvfb.log" >&2; xs_die "Xvfb did not start"; }
    export DISPLAY=:$(head -n1 "$out")
}

xs_start_bus() {
    xs_need dbus-daemon
    XS_BUS_SOCKET=$XS_WORK/runtime/bus
    local out=$XS_WORK/bus.address
    : >"$out"
    dbus-daemon --session --nofork --address="unix:path=$XS_BUS_SOCKET" --print-address=3 \
        3>"$out" >"$XS_WORK/bus.log" 2>&1 &
    XS_PIDS+=($!)
    xs_wait 30 grep -q '^unix:' "$out" || { cat "$XS_WORK/bus.log" >&2; xs_die "the session bus did not start"; }
    export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$out")
}

xs_start_program() {
    "$@" &
    XS_LAUNCHER=$!
    XS_PID=$XS_LAUNCHER
    XS_PIDS+=("$XS_LAUNCHER")
}

# The wrapper takes the "--" as the end of its own options, as strace does.
xs_start_wrapped() {
    xs_start_program "$@"
    # A wrapper forks the program as its only child; the child keeps its PID across exec.
    xs_wait 30 pgrep -P "$XS_LAUNCHER" || xs_die "$1 did not start the program"
    XS_PID=$(pgrep -P "$XS_LAUNCHER" | head -n1)
}

# Every visible window title of the program, for a failure report.
xs_titles() {
    local id
    for id in $(xdotool search --all --onlyvisible --pid "$XS_PID" 2>/dev/null); do
        xdotool getwindowname "$id"
    done
}

# The window is looked up by the program's PID (set on every window by Qt), never by a title
# alone: the title names which of the program's windows is meant.
xs_window() {
    local found
    xs_program_window() {
        found=$(xdotool search --all --onlyvisible --pid "$XS_PID" --name "$1" 2>/dev/null | head -n1)
        [ -n "$found" ]
    }
    xs_wait 30 xs_program_window "$1" || return 1
    echo "$found"
}

xs_window_gone() {
    local id
    for id in $(xdotool search --all --onlyvisible --pid "$XS_PID" --name "$1" 2>/dev/null); do
        return 1
    done
    return 0
}

xs_focus() {
    xs_has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
    local try
    for try in 1 2 3 4 5; do
        xdotool windowfocus "$1" 2>/dev/null
        xs_wait 2 xs_has_focus "$1" && return 0
    done
    return 1
}

xs_end_program() { xs_wait "$1" xs_dead "$XS_PID"; }
