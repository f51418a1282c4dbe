#!/bin/sh
# A stand-in game engine for the tests. Records its working folder and its arguments as
# NUL-terminated strings in $VM_STUB_RECORD (written whole, then renamed into place) and its
# /proc stat line in $VM_STUB_RECORD.stat, then does what $VM_STUB_MODE says: "fail" prints 30
# numbered lines and ends with status 7, "kill" ends by SIGKILL, "sleep" keeps running for
# $VM_STUB_SLEEP seconds; otherwise it ends at once with status 0.
rec="${VM_STUB_RECORD:?}"
{
    printf '%s\0' "$(pwd -P)"
    for a in "$@"; do printf '%s\0' "$a"; done
} > "$rec.part"
cat "/proc/$$/stat" > "$rec.stat"
mv "$rec.part" "$rec"
case "${VM_STUB_MODE:-}" in
    fail)
        i=1
        while [ "$i" -le 30 ]; do echo "log line $i"; i=$((i + 1)); done
        echo "stub: cannot find the game data" >&2
        exit 7 ;;
    kill) kill -KILL $$ ;;
    sleep) sleep "${VM_STUB_SLEEP:-3}" ;;
esac
exit 0
