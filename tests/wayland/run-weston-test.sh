#!/bin/sh
# Runs the Wayland test, its XWayland and its native run each in a D-Bus session of its own
# (an accessibility bus that saw one program go is slow to show the next), with a Python that
# has the AT-SPI bindings. Exit status 77: what the test needs is not installed, so it is skipped.
here=$(dirname "$0")
for tool in weston weston-screenshooter Xwayland xdotool dbus-run-session; do
    command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is not installed" >&2; exit 77; }
done
# A Python of the user's own may lack the system's bindings; the system's has them.
for python in python3 /usr/bin/python3; do
    if "$python" -c 'import pyatspi' >/dev/null 2>&1; then
        # The accessibility bus's socket goes into XDG_RUNTIME_DIR, or else into one folder in
        # the home that every other session without one shares: a runtime folder of its own.
        runtime=$(mktemp -d "${TMPDIR:-/tmp}/vidoma-a11y.XXXXXX")
        status=0
        for run in xwayland native; do
            XDG_RUNTIME_DIR=$runtime dbus-run-session -- "$python" "$here/weston.py" --only "$run" "$@" || status=1
        done
        rm -rf "$runtime"
        exit $status
    fi
done
echo "skipped: python3-pyatspi is not installed" >&2
exit 77
