#!/bin/sh
# The Windows program's start-up under Wine against the same controls in
# plain Qt, and the size of what a Windows user downloads. Times each from
# its start to its window shown on the X server, 21 turns, Wine's server
# and a windowed program already running, as on a desktop; prints medians.
# Run inside tests/wine/session.sh. Usage: bench/wine-startup.sh WINDOWS_BUILD
set -eu
build=$(cd "$1" && pwd)
turns=21
wine notepad >/dev/null 2>&1 &
keeper=$!
trap 'kill "$keeper" 2>/dev/null || true' EXIT
sleep 2

# shown_ms EXE TITLE: milliseconds from the start until that window is mapped.
shown_ms() {
    start=$(date +%s%N)
    wine "$build/$1" >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --name "^$2\$" >/dev/null 2>&1; do
        kill -0 "$pid" 2>/dev/null || { echo "$1 ended before it showed a window" >&2; exit 1; }
        sleep 0.005
    done
    echo $((($(date +%s%N) - start) / 1000000))
    wine "$build/wintool.exe" close "$2"
    wait "$pid" || { echo "$1 ended with status $?" >&2; exit 1; }
}
median() {
    sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
: >"$build/startup-program"
: >"$build/startup-plain"
for _ in $(seq "$turns"); do
    shown_ms tessivan.exe Tessivan >>"$build/startup-program"
    shown_ms plain_form.exe Plain >>"$build/startup-plain"
done
program=$(median <"$build/startup-program")
plain=$(median <"$build/startup-plain")
echo
echo "Start-up under Wine $(wine --version | sed 's/^wine-//'), to the window shown, median of $turns turns"
echo "| program | plain Qt form | ratio |"
echo "|---|---|---|"
echo "| $program ms | $plain ms | $(awk -v a="$program" -v b="$plain" 'BEGIN { printf "%.2f", a / b }') |"
echo
echo "What a Windows user downloads"
for file in "$build"/package/tessivan-*-win64.exe "$build"/package/tessivan-*-win64.zip; do
    [ -f "$file" ] && echo "- $(basename "$file"): $(($(stat -c %s "$file") / 1024)) KiB"
done
