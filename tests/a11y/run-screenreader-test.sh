#!/bin/sh
# Runs the screen-reader test in a D-Bus session of its own, with a Python that has the
# AT-SPI bindings. Exit status 77: what the test needs is not installed, so it is skipped.
here=$(dirname "$0")
for tool in Xvfb xdotool dbus-run-session; do
    command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is not installed" >&2; exit 77; }
done
# A Python of the user's own may lack the system's bindings; the system's has them.
# A runtime folder of its own: the accessibility bus puts its socket there, and another
# session's bus (a test running beside this one) would otherwise take the same place.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR="$runtime"
for python in python3 /usr/bin/python3; do
    if "$python" -c 'import pyatspi' >/dev/null 2>&1; then
        dbus-run-session -- "$python" "$here/screenreader.py" "$@"
        exit
    fi
done
echo "skipped: python3-pyatspi is not installed" >&2
exit 77
