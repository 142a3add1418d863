#!/bin/sh
# Stands in for a program the tests start, an interpreter above all. Appends how
# it was started to the file named by OMBRIX_RECORD, one "key=value" line each
# and "end" last. With OMBRIX_DELAY it first sleeps that long; with OMBRIX_HOLD
# it then stays until that file exists (twenty seconds at most, so a faulty test
# cannot hang).
[ -n "$OMBRIX_DELAY" ] && sleep "$OMBRIX_DELAY"
{
    echo "program=$0"
    for word in "$@"; do echo "arg=$word"; done
    echo "cwd=$(pwd -P)"
    echo "marker=$OMBRIX_MARKER"
    echo "pid=$$"
    echo "end"
} >> "$OMBRIX_RECORD"
if [ -n "$OMBRIX_HOLD" ]; then
    tries=0
    while [ ! -e "$OMBRIX_HOLD" ] && [ "$tries" -lt 400 ]; do
        sleep 0.05
        tries=$((tries + 1))
    done
fi
