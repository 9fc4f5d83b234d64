#!/bin/sh
# Runs the test with Orca in a D-Bus session of its own. Exit status 77: what the test needs
# is not installed, so it is skipped.
here=$(dirname "$0")
. "$here/session.sh"
a11y_need Xvfb xdotool dbus-run-session orca speech-dispatcher
[ -x /usr/lib/speech-dispatcher-modules/sd_generic ] || { echo "skipped: sd_generic is not installed" >&2; exit 77; }
# Orca runs once per user: one such test at a time, and none beside the user's own Orca.
exec 9>"${TMPDIR:-/tmp}/vidoma-orca-test-$(id -u).lock"
flock 9
if pgrep -u "$(id -u)" -x orca >/dev/null 2>&1; then
    echo "skipped: an Orca of this user is running, and Orca runs once per user" >&2
    exit 77
fi
a11y_run "$here/spoken.py" "$@"
