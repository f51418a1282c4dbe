#!/usr/bin/env bash
# Whole processes as a user meets them, each timed in turn with a plain `cp` of the same file:
# `vaultmason-cli info` and `convert` of a level, `build` of a small project, and the editor's
# resident memory after it opened the largest project (128 rooms of 31 x 31) that names the level
# as its base level.
#
#   bench/process_costs.sh [-b BUILD_DIR] [-l LEVEL] [-n RUNS] [-d DISPLAY] [--no-editor] [-c CLI]
#
# -c times another vaultmason-cli (an older build, say) on the same files.
# Times are medians over RUNS runs: wall clock, and CPU (user + system) of the process. The
# editor needs an X display: DISPLAY, or -d :NN (an Xvfb is started there when none answers).
set -euo pipefail

build=build
level=/work/shared/levels/TR1_TEST1.PHD
runs=15
display="${DISPLAY:-}"
editor=1
cli=""
while [ $# -gt 0 ]; do
    case "$1" in
        -b) build="$2"; shift 2 ;;
        -l) level="$2"; shift 2 ;;
        -n) runs="$2"; shift 2 ;;
        -d) display="$2"; shift 2 ;;
        -c) cli=$(realpath "$2"); shift 2 ;;
        --no-editor) editor=0; shift ;;
        *) echo "unknown option $1" >&2; exit 2 ;;
    esac
done

[ -d "$build" ] || { echo "missing: $build" >&2; exit 1; }
build=$(cd "$build" && pwd)
level=$(realpath "$level")
[ -n "$cli" ] || cli="$build/bin/vaultmason-cli"
maker="$build/bench/make_bench_project"
for f in "$cli" "$maker" "$level"; do
    [ -e "$f" ] || { echo "missing: $f" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=""
editor_pid=""
cleanup() {
    [ -n "$editor_pid" ] && kill "$editor_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

ext="${level##*.}"
"$maker" "$work/small.vlt" 4 10 "$level" "$work/built.$ext"
"$maker" "$work/max.vlt" 128 31 "$level" "$work/max-built.$ext"

# One run of a command: "wall_ms cpu_ms" on stdout.
time_once() {
    local TIMEFORMAT='%3R %3U %3S' t
    t=$( { time "$@" >/dev/null 2>&1; } 2>&1 ) || { echo "failed: $*" >&2; exit 1; }
    awk '{ printf "%.1f %.1f\n", $1 * 1000, ($2 + $3) * 1000 }' <<<"$t"
}

median() { sort -n | awk '{ v[NR] = $1 } END { m = int((NR + 1) / 2); print (NR % 2) ? v[m] : (v[m] + v[m + 1]) / 2 }'; }

# Times NAME (a command) and cp of FILE in turn, RUNS times each, and prints both with the ratios.
compare() {
    local name="$1" file="$2"; shift 2
    local i cw=() cc=() ow=() oc=() r
    for ((i = 0; i < runs; i++)); do
        read -r w c < <(time_once cp "$file" "$work/copy")
        cw+=("$w"); cc+=("$c")
        read -r w c < <(time_once "$@")
        ow+=("$w"); oc+=("$c")
    done
    local mcw mcc mow moc
    mcw=$(printf '%s\n' "${cw[@]}" | median); mcc=$(printf '%s\n' "${cc[@]}" | median)
    mow=$(printf '%s\n' "${ow[@]}" | median); moc=$(printf '%s\n' "${oc[@]}" | median)
    printf '%-8s wall %7.1f ms  cpu %6.1f ms | cp wall %6.1f ms  cpu %5.1f ms | ratio wall %5.2f  cpu %5.2f\n' \
        "$name" "$mow" "$moc" "$mcw" "$mcc" "$(awk -v a="$mow" -v b="$mcw" 'BEGIN { print a / b }')" \
        "$(awk -v a="$moc" -v b="$mcc" 'BEGIN { print (b > 0) ? a / b : 0 }')"
    ratio_wall["$name"]=$(awk -v a="$mow" -v b="$mcw" 'BEGIN { print a / b }')
}

declare -A ratio_wall
echo "program: $cli"
echo "level: $level ($(stat -c %s "$level") bytes), $runs runs each, medians"
compare version "$level" "$cli" --version
compare info "$level" "$cli" info "$level"
compare convert "$level" "$cli" convert "$level" "$work/out.$ext"
cmp -s "$level" "$work/out.$ext" && echo "convert: output equals the input" || echo "convert: OUTPUT DIFFERS"
(cd "$work" && compare build "$level" "$cli" build small.vlt)

verdict() { awk -v r="$2" -v g="$3" -v n="$1" 'BEGIN { printf "goal %-8s wall ratio %.2f <= %s: %s\n", n, r, g, (r <= g) ? "met" : "NOT met" }'; }
verdict info "${ratio_wall[info]}" 2
verdict convert "${ratio_wall[convert]}" 2.5

[ "$editor" = 1 ] || exit 0
gui="$build/bin/vaultmason"
[ -x "$gui" ] || { echo "editor: $gui not built"; exit 0; }
if [ -z "$display" ]; then display=:55; fi
if ! xdpyinfo -display "$display" >/dev/null 2>&1; then
    command -v Xvfb >/dev/null || { echo "editor: no X display and no Xvfb"; exit 0; }
    Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
fi
DISPLAY="$display" "$gui" "$work/max.vlt" >/dev/null 2>&1 &
editor_pid=$!
# Settled: the resident size unchanged for two seconds (at most 60 s).
last=-1 same=0
for _ in $(seq 120); do
    sleep 0.5
    rss=$(awk '/^VmRSS/ { print $2 }' "/proc/$editor_pid/status" 2>/dev/null) || { echo "editor: exited early"; exit 1; }
    if [ "$rss" = "$last" ]; then same=$((same + 1)); else same=0; fi
    last=$rss
    [ "$same" -ge 4 ] && break
done
read -r rss hwm anon file < <(awk '/^VmRSS/ { r = $2 } /^VmHWM/ { h = $2 } /^RssAnon/ { a = $2 } /^RssFile/ { f = $2 }
    END { print r, h, a, f }' "/proc/$editor_pid/status")
echo "editor with $(basename "$work/max.vlt") (128 rooms of 31 x 31, base level $level named in the project):"
awk -v r="$rss" -v h="$hwm" -v a="$anon" -v f="$file" 'BEGIN {
    printf "  VmRSS %.1f MB (anonymous %.1f MB, files %.1f MB), VmHWM %.1f MB\n", r / 1024, a / 1024, f / 1024, h / 1024
    printf "goal editor   resident %.1f MB < 200 MB: %s\n", r / 1024, (r < 200 * 1024) ? "met" : "NOT met" }'
