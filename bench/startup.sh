#!/bin/sh
# Start-up to the first shown window and idle memory, against the same
# controls in plain Qt (the toolkit's floor), with a bare Qt window for scale,
# each started in turn on the same X server. The bound is on the first frame,
# when the user first sees the window; the map comes a frame's drawing before.
# Usage: startup.sh TESSIVAN PLAIN_FORM BARE_WINDOW FIRST_SHOWN
set -eu
e2e_dir=$(dirname "$0")/../tests/e2e
. "$e2e_dir/xsession.sh"
start_x
tessivan=$1 plain_form=$2 bare_window=$3 first_shown=$4
# in_turns RUNS KIND [OPTION]: the three programs started in turns, so that
# whatever else the machine does weighs on all alike; each one's lines in
# $work/NAME.KIND.
in_turns() {
    runs=$1 kind=$2
    shift 2
    for _ in $(seq "$runs"); do
        for program in "$tessivan" "$plain_form" "$bare_window"; do
            "$first_shown" "$@" "$program" >>"$work/$(basename "$program").$kind"
        done
    done
}
timed_runs=41 memory_runs=9
in_turns 1 warm --times # the page cache
# The times without waiting for the memory, so that a turn takes a tenth of a
# second and its runs meet the same machine.
in_turns $timed_runs times --times
in_turns $memory_runs memory
median_of() { # FIELD FILE
    cut -d' ' -f"$1" "$2" | median
}
# The machine's speed drifts, alike for runs taken close together: each run is
# set against the plain form's in the same turn, and the ratio is the median.
paired_ratio() { # FIELD FILE PLAIN_FILE
    awk -v f="$1" 'NR == FNR { plain[FNR] = $f; next } { print $f / plain[FNR] }' "$3" "$2" | median
}
echo
echo "Start-up ($timed_runs runs) and idle memory ($memory_runs runs): medians, and the median ratio of each turn's"
printf "%-16s %10s %10s %7s %7s %10s\n" "" tessivan "plain Qt" ratio bound "bare Qt"
row() { # NAME FIELD KIND FORMAT [BOUND]
    prog=$work/$(basename "$tessivan").$3 plain=$work/$(basename "$plain_form").$3 bare=$work/$(basename "$bare_window").$3
    awk -v name="$1" -v a="$(median_of "$2" "$prog")" -v p="$(median_of "$2" "$plain")" \
        -v b="$(median_of "$2" "$bare")" -v r="$(paired_ratio "$2" "$prog" "$plain")" -v f="$4" -v bound="${5:-}" 'BEGIN {
        verdict = bound == "" ? "" : (r <= bound) ? "met" : "MISSED"
        printf "%-16s " f " " f " %7.2f %7s " f " %s\n", name, a, p, r, bound, b, verdict
    }'
}
row "mapped ms" 1 times %10.1f
row "first frame ms" 2 times %10.1f 1.1
row "idle KiB" 3 memory %10d 1.02
