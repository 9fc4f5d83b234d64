#!/bin/sh
# Starts the program on a private X server without a session bus, as from ssh -X, and checks
# that it leaves no bus behind: without care the bus library would start dbus-launch and a
# dbus-daemon for the display, which outlive the program.
# Usage: no-session-bus.sh PROGRAM. Exit status 77: Xvfb or xdotool is missing (skipped).
program=$1
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is not installed" >&2; exit 77; }
done
work=$(mktemp -d "${TMPDIR:-/tmp}/vidoma-nobus.XXXXXX")
mkdir -m 700 "$work/runtime"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
display=:$(cat "$work/display")

# The processes started for this display's bus: they carry its DISPLAY.
busProcesses() {
    for p in /proc/[0-9]*; do
        { tr '\0' '\n' <"$p/environ"; } 2>/dev/null | grep -qx "DISPLAY=$display" || continue
        case "$({ tr '\0' ' ' <"$p/cmdline"; } 2>/dev/null)" in
        *dbus-launch* | *dbus-daemon*) echo "${p#/proc/}" ;;
        esac
    done
}

env -u DBUS_SESSION_BUS_ADDRESS -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE DISPLAY="$display" \
    XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb "$program" 2>"$work/stderr" &
app=$!
failures=0
if DISPLAY=$display timeout 20 xdotool search --sync --name '2\. lecke:$' >/dev/null; then
    echo "ok    the main menu came up"
else
    echo "FAIL  the main menu did not come up"; failures=1
fi
sleep 1
during=$(busProcesses)
kill "$app" 2>/dev/null
wait "$app" 2>/dev/null
sleep 0.5
after=$(busProcesses)
if [ -z "$during$after" ]; then
    echo "ok    no session bus was started for the display"
else
    echo "FAIL  bus processes started for the display: $(echo $during $after | tr '\n' ' ')"
    failures=1
    for p in $during $after; do kill "$p" 2>/dev/null; done
fi
cat "$work/stderr" >&2
kill "$xvfb" 2>/dev/null
wait "$xvfb" 2>/dev/null
rm -rf "$work"
exit $failures
