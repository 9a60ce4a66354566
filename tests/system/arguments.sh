#!/usr/bin/env bash
# The programs' own arguments never reach Qt as Qt options, on a real (virtual) X display:
#  - corvanta-usa takes no arguments: given "-platform offscreen -display <elsewhere> -reverse
#    -style fusion", its window still appears on this display;
#  - corvanta-help opens a help file named "-reverse": its window shows the file's own title,
#    not the viewer's "no help file" window.
# Usage: arguments.sh <corvanta-usa> <corvanta-help> <glossary help file>
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
usa=$(readlink -f "$1") viewer=$(readlink -f "$2") glossary=$(readlink -f "$3")
for tool in Xvfb xdotool dbus-daemon; do
    command -v "$tool" >/dev/null || { echo "arguments: $tool missing; skipped"; exit 77; }
done
XS_NAME=arguments
# shellcheck source=xsession.sh
source "$here/xsession.sh"
xs_begin
xs_start_display
xs_start_bus

failures=0
# check <title regex> <what> PROGRAM ARG...: starts the program, waits for its window of
# that title, reports, and ends the program.
check() {
    local title=$1 what=$2
    shift 2
    xs_start_program "$@" >"$XS_WORK/program.log" 2>&1
    if xs_window "$title" >/dev/null; then
        echo "PASS: $what"
    else
        echo "FAIL: $what"
        cat "$XS_WORK/program.log"
        xs_titles
        failures=$((failures + 1))
    fi
    kill "$XS_PID" 2>/dev/null
    xs_end_program 10
}

check '^Corvanta - USA$' \
    "corvanta-usa -platform offscreen -display :31999 -reverse -style fusion shows its window on $DISPLAY" \
    "$usa" -platform offscreen -display :31999 -reverse -style fusion

mkdir "$XS_WORK/files"
cp "$glossary" "$XS_WORK/files/-reverse"
cd "$XS_WORK/files" || exit 1
check '^Airline Glossary$' "corvanta-help -reverse 3 opens the help file named \"-reverse\"" \
    "$viewer" -reverse 3

exit $((failures > 0))
