# A private Wine and a virtual X display, shared by build.sh and check-installer.sh. Meant to
# be sourced; the caller owns the EXIT trap and calls wine_stop from it.

wineserver_bin=$(command -v wineserver || echo /usr/lib/wine/wineserver)
xvfb_pid=

# wine_start PREFIX: a fresh Wine prefix at PREFIX, on a display of its own.
wine_start() {
    export WINEPREFIX=$1 WINEARCH=win64 WINEDEBUG=-all
    # No .NET or browser engine: nothing here needs them, and Wine would offer to download them.
    # No menu builder either, which would copy Start-menu entries into this machine's own menus.
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    # What Wine still writes of the desktop's menus and file types stays with the prefix.
    export XDG_DATA_HOME=$WINEPREFIX/xdg/data XDG_CONFIG_HOME=$WINEPREFIX/xdg/config
    rm -rf "$WINEPREFIX"
    mkdir -p "$(dirname "$WINEPREFIX")"
    local fifo
    fifo=$(mktemp -u -t vidoma-xvfb.XXXXXX)
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    xvfb_pid=$!
    local display
    read -r display <"$fifo"
    rm -f "$fifo"
    [ -n "$display" ] || { echo "Xvfb did not start" >&2; return 1; }
    export DISPLAY=:$display
    wine wineboot --init >/dev/null 2>&1
    "$wineserver_bin" -w
}

# The design's fonts, as Windows has them: Wine's own, "MS Sans Serif" among them, which this
# Wine does not list until they are in the prefix's Fonts folder, and for the families Wine
# lacks, Liberation's metric-compatible ones under their names.
wine_like_windows() {
    if [ -d /usr/share/wine/fonts ]; then
        cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
    fi
    local pair
    for pair in "Arial=Liberation Sans" "Times New Roman=Liberation Serif" "MS Serif=Liberation Serif"; do
        wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${pair%%=*}" /d "${pair#*=}" /f >/dev/null 2>&1
    done
    "$wineserver_bin" -w
}

# Every window in one Wine desktop window instead of one X window each: with no window manager
# on the display, Wine then tracks the active window itself and waits for no one.
wine_virtual_desktop() {
    wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f >/dev/null 2>&1
    "$wineserver_bin" -w
}

wine_stop() {
    if [ -n "${WINEPREFIX:-}" ]; then
        "$wineserver_bin" -k 2>/dev/null || true
    fi
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=
    fi
}
