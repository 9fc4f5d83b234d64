#!/usr/bin/env bash
# Checks the Windows installer under Wine, in a fresh prefix with a Wine desktop on a virtual X
# display: a silent per-user install with its Start-menu entry and its uninstall entry
# (publisher, version, size, icon); the version information and icon sizes of the program,
# the installer and the uninstaller, as Windows reads them; the installed program, started
# from that entry, shows the splash and then the main menu, top-most above the background
# window (windows found by their captions, screenshots taken while the window is on top and
# checked for the windows' silver and their text); with OnTop off, a click on the background
# leaves the main menu and then exercise 1 above it in Windows' own window order, and closing
# the background leaves the program running; End closes it; a silent uninstall run as the
# uninstall entry says leaves nothing behind: the prefix's files, folders and registry keys
# are listed before the install and after the uninstall, and must be the same.
# Usage: check-installer.sh SETUP.EXE WORKDIR   (screenshots go to WORKDIR/screens/)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine.sh"
[ $# -eq 2 ] || { echo "usage: $0 SETUP.EXE WORKDIR" >&2; exit 2; }
setup=$(readlink -f "$1")
work=$(mkdir -p "$2" && cd "$2" && pwd)
shots=$work/screens
windowlist=$work/windowlist.exe
fileinfo=$work/fileinfo.exe
version=${setup##*/vidoma-}
version=${version%-setup.exe}

say() { printf '== %s\n' "$*"; }
fail() { printf 'check-installer.sh: %s\n' "$*" >&2; exit 1; }
trap 'rm -f "$work/hold"; wine_stop' EXIT

# window CAPTION SECONDS: "left top width height topmost caption" of the window's client area
# once a window with exactly that caption is on screen.
window() {
    wine "$windowlist" "$1" "$2" | tr -d '\r'
}

# capture NAME CAPTION SECONDS: waits for the window, takes screenshots while it is the one on
# top until one shows it painted (mostly the windows' silver, with text) or a few seconds
# have passed; keeps the best as screens/NAME-screen.png and its client area as
# screens/NAME.png, and prints "left top width height topmost silver% dark% caption".
capture() {
    local name=$1 line left top width height silver dark
    line=$(wine "$windowlist" "$2" "$3" "Z:$shots/$name.bmp" | tr -d '\r') ||
        fail "no $name ('$2') on top within $3 s"
    read -r left top width height _ silver dark _ <<<"$line"
    bmptopnm "$shots/$name.bmp" >"$shots/$name.ppm" 2>/dev/null
    pnmtopng <"$shots/$name.ppm" >"$shots/$name-screen.png" 2>/dev/null
    pamcut -left "$left" -top "$top" -width "$width" -height "$height" "$shots/$name.ppm" 2>/dev/null |
        pnmtopng >"$shots/$name.png" 2>/dev/null
    rm -f "$shots/$name.bmp" "$shots/$name.ppm"
    echo "$name: ${width}x$height at $left,$top, $silver% silver, $dark% near-black (screens/$name.png, screens/$name-screen.png)" >&2
    echo "$line"
}

# look NAME CAPTION SECONDS: as capture, for a silver window, which must be seen painted.
look() {
    local line silver dark
    line=$(capture "$@")
    read -r _ _ _ _ _ silver dark _ <<<"$line"
    [ "$silver" -ge 40 ] && [ "$dark" -ge 1 ] || fail "the $1 was not seen painted ($silver% silver, $dark% near-black)"
    echo "$line"
}

rm -rf "$shots"
mkdir -p "$shots"
# snapshot FILE: every file and folder of drive C, and every key and value name of the user's
# and the machine's registry, one a line, sorted. The registry is read from the prefix's files,
# which Wine has written once no Wine process is left.
snapshot() {
    "$wineserver_bin" -w
    {
        (cd "$WINEPREFIX/drive_c" && find . -mindepth 1 | sed 's|^\./|C:\\|; s|/|\\|g')
        local hive
        for hive in HKCU:user.reg HKLM:system.reg; do
            awk -v root="${hive%%:*}" '
                /^\[/ { key = $0; sub(/^\[/, "", key); sub(/\][^]]*$/, "", key); gsub(/\\\\/, "\\", key)
                        print root "\\" key; next }
                key != "" && /^"/ { name = $0; sub(/"=.*/, "\"", name); print root "\\" key "\\" name; next }
                key != "" && /^@=/ { print root "\\" key "\\@" }
            ' "$WINEPREFIX/${hive#*:}"
        done
    } | LC_ALL=C sort >"$1"
}

# info FILE NAME: what Windows reads of the file's version information under that name, or
# "icon sizes".
info() {
    wine "$fileinfo" "$1" | tr -d '\r' | sed -n "s/^$2: //p"
}

# value NAME: the value of the uninstall entry under that name, as reg shows it.
value() {
    wine reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$1 *REG_[A-Z_]* *//p"
}

# order: the visible windows from the top, as windowlist --order shows them.
order() {
    wine "$windowlist" --order | tr -d '\r'
}

# above UPPER LOWER: whether, in Windows' window order, the window with the caption UPPER lies
# above the one with the caption LOWER.
above() {
    order | awk -v upper="$1" -v lower="$2" '
        { caption = $0; for (i = 0; i < 7; ++i) sub(/^[^ ]* /, "", caption) }
        caption == upper && !u { u = NR } caption == lower && !l { l = NR }
        END { exit !(u && l && u < l) }'
}

# flags CAPTION: "topmost foreground owned" of the window with that caption.
flags() {
    order | awk -v want="$1" '
        { caption = $0; for (i = 0; i < 7; ++i) sub(/^[^ ]* /, "", caption) }
        caption == want { print $5, $6, $7; exit }'
}

# hold_server, release_server: while a Wine program of the check's own waits, the Wine server
# stays up between the short Wine calls that follow one another. Otherwise it ends as soon as
# the last program has, and a call that connects just then fails ("recvmsg: Connection reset
# by peer"), as seen on a loaded machine.
hold_server() {
    : >"$work/hold"
    wine "$windowlist" --hold "Z:$work/hold" >/dev/null 2>&1 &
    holder_pid=$!
}
release_server() {
    rm -f "$work/hold"
    wait "$holder_pid" || fail "the Wine program that held the server failed"
}

# click X Y, keys KEY...: as the learner's mouse and keyboard, on the Wine desktop.
click() {
    xdotool mousemove "$1" "$2" click 1
    sleep 0.5
}
keys() {
    local k
    for k in "$@"; do
        xdotool key "$k"
        sleep 0.4
    done
}

# activate LINE: clicks the title bar of the window that this window line describes.
activate() {
    local left top width
    read -r left top width _ <<<"$1"
    click $((left + width / 2)) $((top - 12))
}

# below_background CAPTION NAME: with the window of that caption not top-most, a click on a
# free part of the background activates the background and leaves the window above it, seen
# on screen (screens/NAME.png).
below_background() {
    local background left top width height
    background=$(window "$background_caption" 5) || fail "no background window"
    read -r left top width height _ <<<"$background"
    click $((left + 12)) $((top + height - 12))
    [ "$(flags "$background_caption")" = "0 1 0" ] ||
        fail "the click did not activate the background: $(flags "$background_caption")"
    # The program answers the background's activation by raising its windows again (Wine does
    # not keep owned windows above their owner); on a loaded machine that takes a moment.
    local tries=0
    until above "$1" "$background_caption"; do
        tries=$((tries + 1))
        [ "$tries" -lt 40 ] || { order >&2; fail "the background came above '$1'"; }
        sleep 0.25
    done
    [ "$(flags "$1")" = "0 0 1" ] || fail "'$1' is not an ordinary window owned by the background"
    capture "$2" "$1" 5 >/dev/null
    echo "a click on the background activates it; '$1' stays above it"
}

x86_64-w64-mingw32-gcc-posix -municode -O2 -Wall -Wextra -Werror -o "$windowlist" "$here/windowlist.c" -lgdi32
x86_64-w64-mingw32-gcc-posix -municode -O2 -Wall -Wextra -Werror -o "$fileinfo" "$here/fileinfo.c" -lversion

say "installing $(basename "$setup") silently under Wine"
wine_start "$work/wine-install"
wine_like_windows
wine_virtual_desktop
# Windows has the console's settings and the display's entries already; Wine writes them when
# a console or a window first opens, which the uninstaller's clean-up and the program do. On a
# loaded machine the console's were once not in the registry's file afterwards: the console is
# opened again until they are.
for _ in 1 2 3 4 5; do
    wine start /wait cmd /c exit
    "$wineserver_bin" -w
    if grep -q '^\[Console\]' "$WINEPREFIX/user.reg"; then break; fi
done
grep -q '^\[Console\]' "$WINEPREFIX/user.reg" || fail "Wine wrote no console settings into the prefix"
wine "$windowlist" >/dev/null
snapshot "$work/before-install.txt"
wine "$setup" /S
snapshot "$work/installed.txt"
hold_server

users=$WINEPREFIX/drive_c/users/$(id -un)
inst=$users/AppData/Local/Programs/Vidoma
link="$users/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Vidoma!.lnk"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vidoma'
for f in vidoma.exe uninstall.exe Qt6Core.dll platforms/qwindows.dll imageformats/qgif.dll; do
    [ -f "$inst/$f" ] || fail "not installed: $inst/$f"
done
[ -f "$link" ] || fail "no Start-menu entry: $link"
echo "installed in C:${inst#"$WINEPREFIX/drive_c"}, with a Start-menu entry and an uninstall entry"
echo "what the install added:"
comm -13 "$work/before-install.txt" "$work/installed.txt" | sed 's/^/    /'

say "the uninstall entry and what Windows shows of the program files"
publisher=$(info "$inst/vidoma.exe" CompanyName)
[ -n "$publisher" ] || fail "vidoma.exe names no company"
for f in "$inst/vidoma.exe" "$setup" "$inst/uninstall.exe"; do
    echo "${f##*/}: $(wine "$fileinfo" "$f" | tr -d '\r' | paste -sd ';' | sed 's/;/; /g')"
    [ "$(info "$f" ProductName)" = "Vidoma!" ] || fail "${f##*/}: product name '$(info "$f" ProductName)'"
    [ "$(info "$f" ProductVersion)" = "$version" ] || fail "${f##*/}: product version '$(info "$f" ProductVersion)'"
    [ "$(info "$f" FileVersion)" = "$version" ] || fail "${f##*/}: file version '$(info "$f" FileVersion)'"
    [ "$(info "$f" CompanyName)" = "$publisher" ] || fail "${f##*/}: company '$(info "$f" CompanyName)'"
    [ -n "$(info "$f" FileDescription)" ] || fail "${f##*/}: no description"
    [ "$(info "$f" 'icon sizes')" = "16 24 32 48 64 128 256" ] || fail "${f##*/}: icon sizes '$(info "$f" 'icon sizes')'"
done
for name in DisplayName DisplayVersion Publisher DisplayIcon EstimatedSize UninstallString QuietUninstallString; do
    echo "uninstall entry: $name = $(value "$name")"
done
[ "$(value DisplayName)" = "Vidoma!" ] || fail "the uninstall entry's name is '$(value DisplayName)'"
[ "$(value DisplayVersion)" = "$version" ] || fail "the uninstall entry's version is '$(value DisplayVersion)'"
[ "$(value Publisher)" = "$publisher" ] || fail "the uninstall entry's publisher is '$(value Publisher)'"
[ "$(value DisplayIcon | tr '\\' /)" = "C:${inst#"$WINEPREFIX/drive_c"}/vidoma.exe,0" ] ||
    fail "the uninstall entry's icon is '$(value DisplayIcon)'"
# In KiB: what is installed, within a tenth.
size=$(( $(value EstimatedSize) ))
installed=$(du -sk --apparent-size "$inst" | cut -f1)
[ $((size * 10)) -ge $((installed * 9)) ] && [ $((size * 10)) -le $((installed * 11)) ] ||
    fail "the uninstall entry's size is $size KiB, the installed files take $installed KiB"

say "starting the installed program from its Start-menu entry"
# Wine's start returns before the program ends; a watcher of the program's own process, found
# by its first window, ends with it and shows its exit status.
wine start /unix "$link"
wine "$windowlist" --exit '  Vidoma!  ---  2. lecke:' 120 >"$work/exit-status.txt" &
program=$!
splash=$(look splash '  About Vidoma!' 60)
menu=$(look main-menu '  Vidoma!  ---  2. lecke:' 60)
background_caption='   V I D O M A  !'
menu_caption='  Vidoma!  ---  2. lecke:'
exercise_caption='  Vidoma!  ---  2. lecke: 1.'
background=$(window "$background_caption" 10) || fail "no background window"
read -r _ _ _ _ menu_on_top _ <<<"$menu"
read -r _ _ _ _ background_on_top _ <<<"$background"
[ "$menu_on_top" = 1 ] || fail "the main menu is not top-most"
[ "$background_on_top" = 0 ] || fail "the background window is top-most"
echo "the main menu is top-most, the background window is not"

say "the background stays below the program's windows with OnTop off"
# The main menu starts top-most with OnTop unmarked: the first choice only marks it.
activate "$menu"
keys alt+o o alt+o o
below_background "$menu_caption" menu-above-background
activate "$(window "$menu_caption" 5)"
keys alt+1
exercise=$(window "$exercise_caption" 10) || fail "exercise 1 did not open"
keys alt+o o
below_background "$exercise_caption" exercise-above-background
# The background is active: its close box, as Alt+F4.
keys alt+F4
if window "$background_caption" 2 >/dev/null; then fail "the background did not close"; fi
kill -0 "$program" 2>/dev/null || fail "closing the background ended the program"
window "$exercise_caption" 2 >/dev/null || fail "closing the background closed exercise 1"
echo "the background closed; the program runs on with exercise 1"
activate "$exercise"
keys alt+c
menu=$(window "$menu_caption" 10) || fail "Close did not bring back the main menu"
window "$background_caption" 10 >/dev/null || fail "Close did not bring back the background"
above "$menu_caption" "$background_caption" || { order >&2; fail "the new background is above the main menu"; }
echo "Close brings back the main menu above a new background"
read -r left top width height _ <<<"$menu"

say "ending the program with End"
# End's centre: 192 from the left, 45 above the bottom of the menu's client area.
xdotool mousemove $((left + 192)) $((top + height - 45)) click 1
for _ in $(seq 300); do
    kill -0 "$program" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$program" 2>/dev/null && fail "the program did not end within 30 s of End"
wait "$program" || fail "the program's process was not seen ending"
status=$(tr -d '\r' <"$work/exit-status.txt")
[ "$status" = 0 ] || fail "the program ended with status $status"
release_server
"$wineserver_bin" -w
echo "the program ended, with status 0"

say "uninstalling silently, as the uninstall entry says"
uninstall=$(value QuietUninstallString)
echo "$uninstall"
# "PROGRAM" ARGUMENTS; the _?= argument, the last, holds no blanks here.
program_file=${uninstall#\"}
program_file=${program_file%%\"*}
read -r -a arguments <<<"${uninstall#\"*\" }"
wine "$program_file" "${arguments[@]}"
# The uninstaller's clean-up runs on after it; the snapshot waits for every Wine process.
snapshot "$work/after-uninstall.txt"
[ ! -e "$inst" ] || fail "left behind: $(find "$inst" | head -n 5 | tr '\n' ' ')"
[ ! -e "$link" ] || fail "the Start-menu entry is left behind"
echo "left behind by the uninstall (what is there and was not before the install):"
comm -13 "$work/before-install.txt" "$work/after-uninstall.txt" | sed 's/^/    /' | grep . || echo "    nothing"
echo "gone after the uninstall (what was there before the install and is not now):"
comm -23 "$work/before-install.txt" "$work/after-uninstall.txt" | sed 's/^/    /' | grep . || echo "    nothing"
cmp -s "$work/before-install.txt" "$work/after-uninstall.txt" ||
    fail "the files, folders and registry keys after the uninstall differ from those before the install"
echo "removed: everything the install added; files, folders and keys are as before the install"
