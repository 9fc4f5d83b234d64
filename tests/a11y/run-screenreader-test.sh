#!/bin/sh
# Runs the screen-reader test in a D-Bus session of its own, with a Python that has the
# AT-SPI bindings. Exit status 77: what the test needs is not installed, so it is skipped.
here=$(dirname "$0")
. "$here/session.sh"
a11y_need Xvfb xdotool dbus-run-session
a11y_run "$here/screenreader.py" "$@"
