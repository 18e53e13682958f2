#!/bin/sh
# Runs a Qt test program under Wine, its report on standard output: written
# there directly, a Windows program's report does not reach a pipe.
# Usage: tests/wine/run-test.sh TEST.exe [ARGUMENT...]
set -u
report=$(mktemp)
trap 'rm -f "$report"' EXIT
status=0
wine "$@" -o "$(winepath -w "$report"),txt" || status=$?
cat "$report"
exit "$status"
