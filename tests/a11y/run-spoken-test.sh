#!/bin/sh
# Runs the test with Orca in a D-Bus session of its own. Exit status 77: what the test needs
# is not installed, so it is skipped.
here=$(dirname "$0")
for tool in Xvfb xdotool dbus-run-session orca speech-dispatcher; do
    command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is not installed" >&2; exit 77; }
done
[ -x /usr/lib/speech-dispatcher-modules/sd_generic ] || { echo "skipped: sd_generic is not installed" >&2; exit 77; }
# Orca runs once per user: one such test at a time, and none beside the user's own Orca.
exec 9>"${TMPDIR:-/tmp}/vidoma-orca-test-$(id -u).lock"
flock 9
if pgrep -u "$(id -u)" -x orca >/dev/null 2>&1; then
    echo "skipped: an Orca of this user is running, and Orca runs once per user" >&2
    exit 77
fi
# A runtime folder of its own: the accessibility bus puts its socket there, and another
# session's bus (a test running beside this one) would otherwise take the same place.
runtime=$(mktemp -d)
export XDG_RUNTIME_DIR="$runtime" VIDOMA_TEST_PIDS="$runtime/pids"
# What the test started and could not end itself (the X server, Orca, the program).
trap '[ -f "$VIDOMA_TEST_PIDS" ] && while read -r pid; do kill "$pid" 2>/dev/null; done < "$VIDOMA_TEST_PIDS"; rm -rf "$runtime"' EXIT
for python in python3 /usr/bin/python3; do
    if "$python" -c 'import pyatspi' >/dev/null 2>&1; then
        dbus-run-session -- "$python" "$here/spoken.py" "$@"
        exit
    fi
done
echo "skipped: python3-pyatspi is not installed" >&2
exit 77
