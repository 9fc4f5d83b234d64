#!/usr/bin/env bash
# Runs the program under a real window manager (Xvfb + openbox), driven with xdotool, and checks
# that the background window stays behind the program's other windows when they are not
# top-most, and that closing the background leaves the others running.
# Usage: tools/x11/background-stacking.sh [BUILD_DIR] [SCREENSHOT_DIR]
set -euo pipefail
VIDOMA_ROOT=$(cd "$(dirname "$0")/../.." && pwd)
. "$VIDOMA_ROOT/tools/setup.sh"
VIDOMA_PACKAGES=(xvfb openbox xdotool x11-utils x11-apps netpbm)
vidoma_install_missing

build=$(cd "${1:-$VIDOMA_ROOT/build}" && pwd)
shots=${2:-}
[ -n "$shots" ] && mkdir -p "$shots"

display=:$((90 + RANDOM % 100))
# The screen's memory as a file: what the screen shows, which grabbing the root window through
# the X server does not give for windows inside the window manager's frames.
fbdir=$(mktemp -d "${TMPDIR:-/tmp}/vidoma-xvfb.XXXXXX")
Xvfb "$display" -screen 0 1024x768x24 -fbdir "$fbdir" -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
program=
cleanup() {
    [ -n "$program" ] && kill "$program" 2>/dev/null || true
    [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    rm -rf "$fbdir"
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
wm=$!
sleep 1

failures=0
check() { # check DESCRIPTION COMMAND...
    if "${@:2}"; then echo "ok    $1"; else echo "FAIL  $1"; failures=$((failures + 1)); fi
}
# The one visible window whose title matches, by X id in hex.
window() { printf '0x%x' "$(xdotool search --onlyvisible --name "$1" | head -1)"; }
transientFor() { xprop -id "$1" WM_TRANSIENT_FOR | sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p'; }
# X ids from bottom to top, as the window manager stacks them.
stacking() { xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g'; }
above() { # above UPPER LOWER
    local order; order=" $(stacking) "
    local rest=${order#* $2 }
    [ "$rest" != "$order" ] && [[ " $rest " == *" $1 "* ]]
}
notOnTop() { ! xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }
active() { [ "$(printf '0x%x' "$(xdotool getactivewindow)")" = "$1" ]; }
shot() { [ -n "$shots" ] && xwdtopnm "$fbdir/Xvfb_screen0" 2>/dev/null | pnmtopng >"$shots/$1.png"; true; }
clickBackground() { xdotool mousemove 12 740 click 1; sleep 0.6; }
menuItem() { # menuItem WINDOW KEY...: a key sequence in that window
    xdotool windowactivate --sync "$1"
    for k in "${@:2}"; do xdotool key "$k"; sleep 0.3; done
}

"$build/vidoma" >/dev/null 2>&1 &
program=$!
sleep 2.5   # the splash hands over to the main menu after 800 ms

background=$(window '^   V I D O M A  !$')
menu=$(window '2\. lecke:$')
echo "background $background, main menu $menu"
check "the main menu is transient for the background" [ "$(transientFor "$menu")" = "$background" ]

# OnTop twice: the first choice only sets the mark, the second makes the menu an ordinary window.
menuItem "$menu" alt+o o
menuItem "$menu" alt+o o
check "the main menu is no longer top-most" notOnTop "$menu"
clickBackground
check "a click activates the background" active "$background"
check "the main menu stays above the background" above "$menu" "$background"
shot menu-above-background

menuItem "$menu" alt+1
sleep 1
exercise=$(window 'lecke: 1\.$')
echo "exercise 1 $exercise"
check "exercise 1 is transient for the background" [ "$(transientFor "$exercise")" = "$background" ]
menuItem "$exercise" alt+o o
check "exercise 1 is no longer top-most" notOnTop "$exercise"
clickBackground
check "a click activates the background" active "$background"
check "exercise 1 stays above the background" above "$exercise" "$background"
shot exercise-above-background

# The window manager's close (Alt+F4 in openbox) on the background.
xdotool windowactivate --sync "$background" key alt+F4
sleep 1
check "the background has gone" [ -z "$(xdotool search --onlyvisible --name '^   V I D O M A  !$')" ]
check "the program still runs" kill -0 "$program"
check "exercise 1 is still open" [ "$(window 'lecke: 1\.$')" = "$exercise" ]
shot background-closed

# Close in the exercise window brings back the main menu and a new background.
menuItem "$exercise" alt+c
sleep 1
background=$(window '^   V I D O M A  !$')
menu=$(window '2\. lecke:$')
echo "new background $background, main menu $menu"
check "the main menu is transient for the new background" [ "$(transientFor "$menu")" = "$background" ]
check "the main menu is above the new background" above "$menu" "$background"

[ "$failures" -eq 0 ] && echo "background stacking: all checks passed" || echo "background stacking: $failures failed"
exit $((failures > 0))
