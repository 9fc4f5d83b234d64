#!/usr/bin/env bash
# Checks the Windows installer under Wine, in a fresh prefix with a Wine desktop on a virtual X
# display: a silent per-user install with its Start-menu entry; the installed program, started
# from that entry, shows the splash and then the main menu, top-most above the background
# window (windows found by their captions, screenshots taken while the window is on top and
# checked for the windows' silver and their text); End
# closes it; a silent uninstall leaves nothing behind.
# Usage: check-installer.sh SETUP.EXE WORKDIR   (screenshots go to WORKDIR/screens/)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine.sh"
[ $# -eq 2 ] || { echo "usage: $0 SETUP.EXE WORKDIR" >&2; exit 2; }
setup=$(readlink -f "$1")
work=$(mkdir -p "$2" && cd "$2" && pwd)
shots=$work/screens
windowlist=$work/windowlist.exe

say() { printf '== %s\n' "$*"; }
fail() { printf 'check-installer.sh: %s\n' "$*" >&2; exit 1; }
trap wine_stop EXIT

# window CAPTION SECONDS: "left top width height topmost caption" of the window's client area
# once a window with exactly that caption is on screen.
window() {
    wine "$windowlist" "$1" "$2" | tr -d '\r'
}

# look NAME CAPTION SECONDS: waits for the window, takes screenshots while it is the one on top
# until one shows it painted (mostly the windows' silver, with text); keeps that as
# screens/NAME-screen.png and its client area as screens/NAME.png, and prints
# "left top width height topmost silver% dark% caption".
look() {
    local name=$1 line left top width height silver dark
    line=$(wine "$windowlist" "$2" "$3" "Z:$shots/$name.bmp" | tr -d '\r') ||
        fail "no painted $name ('$2') on top within $3 s"
    read -r left top width height _ silver dark _ <<<"$line"
    bmptopnm "$shots/$name.bmp" >"$shots/$name.ppm" 2>/dev/null
    pnmtopng <"$shots/$name.ppm" >"$shots/$name-screen.png" 2>/dev/null
    pamcut -left "$left" -top "$top" -width "$width" -height "$height" "$shots/$name.ppm" 2>/dev/null |
        pnmtopng >"$shots/$name.png" 2>/dev/null
    rm -f "$shots/$name.bmp" "$shots/$name.ppm"
    echo "$name: ${width}x$height at $left,$top, $silver% silver, $dark% near-black (screens/$name.png, screens/$name-screen.png)" >&2
    [ "$silver" -ge 40 ] && [ "$dark" -ge 1 ] || fail "the $name was not seen painted ($silver% silver, $dark% near-black)"
    echo "$line"
}

rm -rf "$shots"
mkdir -p "$shots"
x86_64-w64-mingw32-gcc-posix -municode -O2 -Wall -Wextra -Werror -o "$windowlist" "$here/windowlist.c" -lgdi32

say "installing $(basename "$setup") silently under Wine"
wine_start "$work/wine-install"
wine_like_windows
wine_virtual_desktop
wine "$setup" /S
"$wineserver_bin" -w

users=$WINEPREFIX/drive_c/users/$(id -un)
inst=$users/AppData/Local/Programs/Vidoma
link="$users/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Vidoma!.lnk"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vidoma'
for f in vidoma.exe uninstall.exe Qt6Core.dll platforms/qwindows.dll imageformats/qgif.dll; do
    [ -f "$inst/$f" ] || fail "not installed: $inst/$f"
done
[ -f "$link" ] || fail "no Start-menu entry: $link"
wine reg query "$key" /v DisplayVersion >/dev/null 2>&1 || fail "no uninstall entry $key"
echo "installed in C:${inst#"$WINEPREFIX/drive_c"}, with a Start-menu entry and an uninstall entry"

say "starting the installed program from its Start-menu entry"
# start /wait ends with the program, and with its exit status.
wine start /wait /unix "$link" &
program=$!
splash=$(look splash '  About Vidoma!' 60)
menu=$(look main-menu '  Vidoma!  ---  2. lecke:' 60)
background=$(window '   V I D O M A  !' 10) || fail "no background window"
read -r left top width height menu_on_top _ <<<"$menu"
read -r _ _ _ _ background_on_top _ <<<"$background"
[ "$menu_on_top" = 1 ] || fail "the main menu is not top-most"
[ "$background_on_top" = 0 ] || fail "the background window is top-most"
echo "the main menu is top-most, the background window is not"

say "ending the program with End"
# End's centre: 192 from the left, 45 above the bottom of the menu's client area.
xdotool mousemove $((left + 192)) $((top + height - 45)) click 1
for _ in $(seq 300); do
    kill -0 "$program" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$program" 2>/dev/null && fail "the program did not end within 30 s of End"
status=0
wait "$program" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
"$wineserver_bin" -w
echo "the program ended, with status 0"

say "uninstalling silently"
wine "$inst/uninstall.exe" /S
# The uninstaller runs on from a copy of itself; wait until it is done.
"$wineserver_bin" -w
[ ! -e "$inst" ] || fail "left behind: $(find "$inst" | head -n 5 | tr '\n' ' ')"
[ ! -e "$link" ] || fail "the Start-menu entry is left behind"
if wine reg query "$key" >/dev/null 2>&1; then fail "the uninstall entry is left behind"; fi
echo "removed: the program's folder, its Start-menu entry and its uninstall entry"
