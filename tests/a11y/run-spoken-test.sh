#!/bin/sh
# Runs the test with Orca in a D-Bus session of its own. Exit status 77: what the test needs
# is not installed, so it is skipped.
here=$(dirname "$0")
for tool in Xvfb xdotool dbus-run-session orca speech-dispatcher; do
    command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is not installed" >&2; exit 77; }
done
[ -x /usr/lib/speech-dispatcher-modules/sd_generic ] || { echo "skipped: sd_generic is not installed" >&2; exit 77; }
for python in python3 /usr/bin/python3; do
    if "$python" -c 'import pyatspi' >/dev/null 2>&1; then
        exec dbus-run-session -- "$python" "$here/spoken.py" "$@"
    fi
done
echo "skipped: python3-pyatspi is not installed" >&2
exit 77
