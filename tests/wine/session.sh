#!/bin/sh
# Runs a command in a Wine session of its own: a new 64-bit Wine prefix in a
# home of its own, on an X server of its own, so that nothing of the user's
# (display, clipboard, Wine prefix) is used or changed. Wine's server and the
# X server must end cleanly with the session.
# Usage: tests/wine/session.sh COMMAND [ARGUMENT...]
set -eu
home=$(mktemp -d)
xvfb_pid=
end() {
    status=$?
    wineserver -k 2>/dev/null || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$home"
    exit "$status"
}
trap end EXIT
trap 'exit 1' INT TERM
unset WAYLAND_DISPLAY XAUTHORITY DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER
export HOME="$home" WINEPREFIX="$home/wine" WINEARCH=win64 WINEDEBUG=-all \
    XDG_RUNTIME_DIR="$home/runtime" XDG_CACHE_HOME="$home/cache" XDG_CONFIG_HOME="$home/config" \
    XDG_DATA_HOME="$home/data"
# No offer to install Wine's .NET and HTML engines, which nothing here needs.
export WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -m 700 "$XDG_RUNTIME_DIR"

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$home/display" 2>"$home/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$home/display" ] && break; sleep 0.1; done
[ -s "$home/display" ] || { echo "wine session: Xvfb did not start:" >&2; cat "$home/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(cat "$home/display")"

# Windows' dialog face, Tahoma, is one of Wine's own fonts, which DirectWrite
# (and so Qt) lists only where the prefix has it installed as Windows does:
# in its Fonts folder and named in the registry.
mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
cp /usr/share/wine/fonts/tahoma*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
fonts='HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts'
if ! wine wineboot --init >"$home/wineboot.log" 2>&1 ||
    ! wine reg add "$fonts" /v 'Tahoma (TrueType)' /d tahoma.ttf /f >>"$home/wineboot.log" 2>&1 ||
    ! wine reg add "$fonts" /v 'Tahoma Bold (TrueType)' /d tahomabd.ttf /f >>"$home/wineboot.log" 2>&1 ||
    ! wineserver -w; then
    echo "wine session: the prefix could not be made:" >&2
    cat "$home/wineboot.log" >&2
    exit 1
fi

status=0
"$@" || status=$?
if ! kill -0 "$xvfb_pid" 2>/dev/null; then
    echo "wine session: Xvfb ended during the session:" >&2
    cat "$home/xvfb.log" >&2
    status=1
fi
exit "$status"
