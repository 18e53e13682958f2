#!/bin/sh
# The Windows installer under Wine, as a user or an administrator's script
# runs it: a silent install, the installed program started from its
# Start-menu folder's target, then a silent uninstall that leaves the prefix
# as it found it. Run inside tests/wine/session.sh.
# Usage: tests/wine/installer.sh WINDOWS_BUILD
set -eu
build=$(cd "$1" && pwd)
e2e_dir=$(cd "$(dirname "$0")/../e2e" && pwd)
. "$e2e_dir/common.sh"
stop_clients() { :; }
new_session

installer=$(ls "$build"/package/tessivan-*-win64.exe)
drive=$WINEPREFIX/drive_c
folder="$drive/Program Files/Tessivan"
menu="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Tessivan"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tessivan'
# What the prefix holds, less what Wine itself changes as it runs.
contents() {
    (cd "$drive" && find . | grep -v -e '^\./windows' -e '/Temp' -e '/AppData' | sort)
}
contents >"$work/before"

wine "$installer" /S >"$work/install.log" 2>&1 || fail "the installer failed: $(cat "$work/install.log")"
wineserver -w
for file in "$folder/tessivan.exe" "$folder/LICENSE.txt" "$folder/Uninstall.exe" "$menu/Tessivan.lnk"; do
    [ -f "$file" ] || fail "the installer left out $file"
done
wine reg query "$uninstall_key" /v DisplayName >"$work/entry" 2>&1 || fail "no entry among the installed programs"
grep -q 'Tessivan' "$work/entry" || fail "the installed programs' entry is not named Tessivan: $(cat "$work/entry")"

wine "$folder/tessivan.exe" >"$work/app.log" 2>&1 &
app_pid=$!
wait_until 30 wine "$build/wintool.exe" window Tessivan >/dev/null || fail "the installed program shows no window"
wine "$build/wintool.exe" close Tessivan
wait_until 10 ended "$app_pid" || fail "the installed program did not end"
wait "$app_pid" || fail "the installed program ended with status $?"
app_pid=

# The uninstaller runs a copy of itself and returns at once.
wine "$folder/Uninstall.exe" /S >"$work/uninstall.log" 2>&1 || fail "the uninstaller failed: $(cat "$work/uninstall.log")"
wait_until 30 sh -c '! test -e "$0"' "$folder" || fail "the uninstaller left $folder"
wineserver -w
! wine reg query "$uninstall_key" >/dev/null 2>&1 || fail "the installed programs' entry stays"
contents >"$work/after"
diff "$work/before" "$work/after" >"$work/left" || fail "the uninstaller left: $(cat "$work/left")"
echo "installer under Wine: passed"
