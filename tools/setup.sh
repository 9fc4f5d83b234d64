# Shared set-up of run.sh and test.sh: the Debian or Ubuntu packages the program needs,
# then a configured build. Meant to be sourced.

VIDOMA_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev libxcb1-dev qt6-qpa-plugins fonts-liberation2
    libtomlplusplus-dev libzip-dev)
# What tools/ci/linux-package.sh adds: the validators, the MIME database's compiler, lintian
# and what CPack's Debian generator calls (dpkg-shlibdeps, file).
VIDOMA_PACKAGE_CHECK_PACKAGES=(desktop-file-utils appstream shared-mime-info lintian dpkg-dev file)
# What the screen-reader and desktop tests add, for test.sh: an X server, the accessibility bus
# and its Python bindings, a key typist, the screen reader Orca with its speech server and a
# voice; for the Wayland test a headless compositor with XWayland, the toolkit's Wayland plugin
# and an X property reader.
VIDOMA_TEST_PACKAGES=(xvfb xauth dbus dbus-x11 at-spi2-core python3-pyatspi xdotool
    orca speech-dispatcher espeak-ng weston xwayland qt6-wayland x11-utils)
# What tools/bench.sh adds: an X server with a window manager, and xdpyinfo and xprop to wait
# for them.
VIDOMA_BENCH_PACKAGES=(xvfb openbox x11-utils)

vidoma_install_missing() {
    if ! command -v dpkg-query >/dev/null 2>&1; then
        echo "Not a Debian-style system: make sure CMake 3.25+, a C++20 compiler and Qt 6.4+ are installed." >&2
        return 0
    fi
    local missing=()
    for p in "${VIDOMA_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing: ${missing[*]}"
        apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
    else
        echo "Some packages are missing. Install them with:" >&2
        echo "    sudo apt-get install ${missing[*]}" >&2
        echo "then run this command again." >&2
        return 1
    fi
}

# vidoma_build DIR [cmake options...]
vidoma_build() {
    local dir=$1
    shift
    cmake -S "$VIDOMA_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null &&
        cmake --build "$dir" --parallel
}

# vidoma_under_x WIDTHxHEIGHT COMMAND...: COMMAND under a fresh X server of that size with a window
# manager, as a learner's desktop has one (it maximises the background and frames the windows),
# and without a session bus, so that nothing of another program's desktop takes part. Every
# process of it runs under the command prefix in the array VIDOMA_PIN (taskset -c N), if set.
vidoma_under_x() {
    local size=$1
    shift
    local pin=("${VIDOMA_PIN[@]+"${VIDOMA_PIN[@]}"}") display xvfb wm status=0
    display=:$((200 + RANDOM % 300))
    while [ -e "/tmp/.X11-unix/X${display#:}" ] || [ -e "/tmp/.X${display#:}-lock" ]; do
        display=:$((200 + RANDOM % 300))
    done
    "${pin[@]}" Xvfb "$display" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    DISPLAY=$display "${pin[@]}" openbox >/dev/null 2>&1 &
    wm=$!
    for _ in $(seq 100); do
        DISPLAY=$display xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
    DISPLAY=$display QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled: "${pin[@]}" "$@" || status=$?
    kill "$wm" "$xvfb" 2>/dev/null || true
    wait "$wm" "$xvfb" 2>/dev/null || true
    return $status
}
