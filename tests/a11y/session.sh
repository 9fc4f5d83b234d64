# What the screen-reader tests share, sourced by each: their tools, a runtime folder and a
# D-Bus session of their own, and a Python with the AT-SPI bindings. Exit status 77: what the
# test needs is not installed, so it is skipped.

# a11y_need TOOL...: skips the test unless every tool is installed.
a11y_need() {
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is not installed" >&2; exit 77; }
    done
}

# a11y_run SCRIPT ARGS...: runs the test's script and exits with its status.
a11y_run() {
    script=$1
    shift
    # A runtime folder of its own: the accessibility bus puts its socket there, and another
    # session's bus (a test running beside this one) would otherwise take the same place.
    runtime=$(mktemp -d)
    export XDG_RUNTIME_DIR="$runtime" VIDOMA_TEST_PIDS="$runtime/pids"
    # What the test started and could not end itself (an X server, Orca, the program).
    trap '[ -f "$VIDOMA_TEST_PIDS" ] && while read -r pid; do kill "$pid" 2>/dev/null; done < "$VIDOMA_TEST_PIDS"; rm -rf "$runtime"' EXIT
    # A Python of the user's own may lack the system's bindings; the system's has them.
    for python in python3 /usr/bin/python3; do
        if "$python" -c 'import pyatspi' >/dev/null 2>&1; then
            dbus-run-session -- "$python" "$script" "$@"
            exit
        fi
    done
    echo "skipped: python3-pyatspi is not installed" >&2
    exit 77
}
