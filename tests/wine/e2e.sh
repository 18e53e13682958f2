#!/bin/sh
# The Windows program under Wine, end to end, as a Windows user meets it:
# the conversion of every code point, the same as on Linux; the window, a conversion with a line break and non-ASCII text, Copy read by
# a Windows client and by an X11 one through Wine's bridge, the text kept
# after a close and after the process was ended by force, Clear, the e-mail
# label's message box, the web host in the registered browser, the Turkish i.
# Run inside tests/wine/session.sh.
# Usage: tests/wine/e2e.sh WINDOWS_BUILD HOST_TOOLS_BUILD
set -eu
build=$(cd "$1" && pwd)
host=$(cd "$2" && pwd)
e2e_dir=$(cd "$(dirname "$0")/../e2e" && pwd)
. "$e2e_dir/common.sh"
setting() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
contact_address="http://$(setting ContactSite)/"
contact_mail=$(setting ContactMail)

stop_clients() {
    [ -z "${keeper_pid:-}" ] || kill "$keeper_pid" 2>/dev/null || true
}
new_session
wintool() { wine "$build/wintool.exe" "$@"; }
# The clipboard as a Windows program reads it (CF_UNICODETEXT, as UTF-8).
read_clipboard="wintool clipboard"
# And as an X11 client reads it through Wine's bridge, with LF line breaks.
x11_clipboard_holds() {
    tr -d '\r' <"$1" >"$work/x11-expected"
    read_clipboard="timeout 3 xclip -o -selection clipboard" clipboard_holds "$work/x11-expected"
}

# A windowed Wine program stays open throughout, as on a user's desktop:
# Wine's clipboard service ends with the last one.
wine notepad >"$work/notepad.log" 2>&1 &
keeper_pid=$!

start_app() {
    env "$@" wine "$build/tessivan.exe" >"$work/app.log" 2>&1 &
    app_pid=$!
    wait_until 30 wintool window Tessivan >"$work/window" || fail "no window titled Tessivan"
    set -- $(sed -n 's/^origin //p' "$work/window")
    ox=$1 oy=$2
    sleep 0.5
}
# click X Y: a click at the window's client coordinates (96 dpi pixels).
click() {
    xdotool mousemove $((ox + $1)) $((oy + $2)) click 1
    sleep 0.3
}
TEXT1_AT="160 96"
CLEAR_AT="56 276"
COPY_AT="160 276"
CONVERT_AT="264 276"
SITE_AT="96 16"
MAIL_AT="252 16"
no_window() { ! wintool window "$1" >/dev/null; }
no_clipboard_text() { ! wintool clipboard >/dev/null; }
mail_confirmed() { wintool clipboard | grep -q "The e-mail is copied out in the clipboard!"; }
app_ended() {
    wait_until 10 ended "$app_pid" || fail "the program did not end"
    wait "$app_pid" || [ "${1:-0}" -ne 0 ] || fail "the program ended with status $?"
    app_pid=
}

# expect FILE: the text of FILE converted, with Windows' CR LF line breaks.
expect() {
    "$host/tests/alternate_case" <"$1" | sed 's/$/\r/' | head -c -1 >"$work/expected"
}

# Every code point but the surrogates converts on Windows as on Linux, in
# English and in Turkish.
perl -CO -e 'no warnings; print chr($_) for 1 .. 0xD7FF, 0xE000 .. 0x10FFFF' >"$work/every"
for locale in en_US.UTF-8 tr_TR.UTF-8; do
    LC_ALL=$locale "$host/tests/alternate_case" <"$work/every" >"$work/on-linux" || fail "alternate_case failed"
    LC_ALL=$locale wine "$build/alternate_case.exe" <"$work/every" >"$work/on-windows" 2>"$work/alternate_case.log" ||
        fail "alternate_case.exe failed: $(cat "$work/alternate_case.log")"
    cmp "$work/on-linux" "$work/on-windows" || fail "Windows converts otherwise than Linux ($locale)"
done

# The window as defined.
start_app
grep -qx 'client 321 297' "$work/window" || fail "the client area is not 321 x 297: $(cat "$work/window")"
grep -qx 'frame caption system-menu' "$work/window" || fail "not a fixed frame with a system menu: $(cat "$work/window")"

# copy_converted FILE: FILE pasted into the upper box from an X11 client,
# converted and copied.
copy_converted() {
    xclip -selection clipboard -i "$1"
    click $TEXT1_AT
    xdotool key ctrl+v
    sleep 0.5
    click $CONVERT_AT
    click $COPY_AT
}

# Convert and Copy: a line break and non-ASCII text.
printf 'ab\ncd çığ ǆ straße\nЖжaéё' >"$work/input"
copy_converted "$work/input"
expect "$work/input"
cp "$work/expected" "$work/copied"
clipboard_holds "$work/copied"
x11_clipboard_holds "$work/copied"

# Closed, the program leaves its copy on the clipboard.
wintool close Tessivan || fail "could not ask the window to close"
app_ended
clipboard_holds "$work/copied"
x11_clipboard_holds "$work/copied"

# So does one ended by force, as by Task Manager's End task.
start_app
printf 'second' >"$work/input"
copy_converted "$work/input"
printf 'SeCoNd' >"$work/second"
clipboard_holds "$work/second"
wine taskkill /f /im tessivan.exe >"$work/taskkill.log" 2>&1 || fail "taskkill failed: $(cat "$work/taskkill.log")"
app_ended 1
clipboard_holds "$work/second"

# Clear empties the clipboard and both boxes: Copy then copies nothing.
start_app
click $CLEAR_AT
wait_until 10 no_clipboard_text || fail "Clear left text on the clipboard"
click $COPY_AT
: >"$work/empty"
clipboard_holds "$work/empty"

# The e-mail address: on the clipboard, then the message box, whose text
# Windows' Ctrl+C copies.
click $MAIL_AT
printf '%s' "$contact_mail" >"$work/mail"
clipboard_holds "$work/mail"
wait_until 10 wintool window Velmora >/dev/null || fail "no message box titled Velmora"
xdotool key ctrl+c
wait_until 10 mail_confirmed ||
    fail "the message box does not say the e-mail is copied"
xdotool key Return
wait_until 10 no_window Velmora || fail "the message box stays"

# The web host, in the browser registered for http: once a click, a double
# click counting once.
urls=$work/urls
wine reg add 'HKCR\http\shell\open\command' /ve /f \
    /d "\"$(winepath -w "$build/wintool.exe")\" browser \"$(winepath -w "$urls")\" \"%1\"" >/dev/null 2>&1 ||
    fail "could not register the stand-in browser"
click $SITE_AT
wait_until 10 test -s "$urls" || fail "no browser was asked to open the web host"
xdotool mousemove $((ox + 96)) $((oy + 16)) click --repeat 2 --delay 80 1
sleep 2
printf '%s\n%s\n' "$contact_address" "$contact_address" >"$work/urls-expected"
cmp -s "$urls" "$work/urls-expected" || fail "the browser was asked for: $(cat "$urls")"

# With no browser to start, the program says so and goes on.
wine reg add 'HKCR\http\shell\open\command' /ve /f /d '"C:\nowhere\browser.exe" "%1"' \
    >/dev/null 2>&1 || fail "could not take the browser away"
click $SITE_AT
wait_until 10 wintool window Velmora >/dev/null || fail "no message box says the browser could not start"
xdotool key Return
wait_until 10 no_window Velmora || fail "the message box stays"
wintool window Tessivan >/dev/null || fail "the program did not go on"
wintool close Tessivan
app_ended

# Turkish: the dotted and dotless i.
start_app LC_ALL=tr_TR.UTF-8 LANG=tr_TR.UTF-8
printf 'iIiI' >"$work/input"
copy_converted "$work/input"
printf 'İıİı' >"$work/turkish"
clipboard_holds "$work/turkish"
wintool close Tessivan
app_ended

kill "$keeper_pid" 2>/dev/null || true
echo "e2e under Wine: passed"
