#!/usr/bin/env bash
# Runs the fuzz targets as CI does, with the same answer for the same commit: every seed made by
# make_fuzz_seeds, the kept corpus under fuzz/corpus/<target>/ (small inputs from longer runs that
# reach the readers' error paths), every saved finding under fuzz/findings/<target>/ and (for the
# level reader) every real level file replayed once, then a fixed-seed run of a fixed number of inputs per
# target. Usage: fuzz/run.sh [BUILD_DIR]   (default build-fuzz, configured with -DVM_BUILD_FUZZ=ON)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build-fuzz}" && pwd)
bin=$build/fuzz
levels=${VM_LEVELS_DIR:-}
if [ -z "$levels" ]; then
  levels=$(sed -n 's/^VM_LEVELS_DIR:PATH=//p' "$build/CMakeCache.txt")
fi

# Inputs per target in the fixed-seed run: about half a minute each on one free core.
declare -A runs=(
  [project_file_fuzz]=2000
  [level_file_fuzz]=1000
  [items_file_fuzz]=2000
  [meshes_file_fuzz]=2000
  [script_fuzz]=2000
)
targets=(project_file_fuzz level_file_fuzz items_file_fuzz meshes_file_fuzz script_fuzz)

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

seeds=$build/fuzz-seeds
rm -rf "$seeds"
"$bin/make_fuzz_seeds" "$seeds"
work=$build/fuzz-work
rm -rf "$work"

for t in "${targets[@]}"; do
  inputs=()
  while IFS= read -r f; do inputs+=("$f"); done < <(
    find "$seeds/$t" "$root/fuzz/corpus/$t" "$root/fuzz/findings/$t" -type f 2>/dev/null | LC_ALL=C sort || true
    if [ "$t" = level_file_fuzz ] && [ -d "$levels" ]; then
      find "$levels" -maxdepth 1 -type f \( -iname '*.phd' -o -iname '*.tub' -o -iname '*.tr2' \) | LC_ALL=C sort
    fi)
  echo "== $t: replaying ${#inputs[@]} inputs"
  "$bin/$t" -runs=1 "${inputs[@]}" > "$build/$t.replay.log" 2>&1 || { cat "$build/$t.replay.log"; exit 1; }

  dict=()
  [ "$t" = script_fuzz ] && dict=(-dict="$seeds/script.dict")
  dirs=("$seeds/$t" "$root/fuzz/corpus/$t")
  [ -d "$root/fuzz/findings/$t" ] && dirs+=("$root/fuzz/findings/$t")
  mkdir -p "$work/$t/new" "$work/$t/artifacts"
  echo "== $t: ${runs[$t]} inputs from seed 1"
  # -reload=0: the corpus folder is not read again on a timer, which made runs differ.
  if ! "$bin/$t" -seed=1 -runs="${runs[$t]}" -reload=0 -timeout=120 -print_final_stats=1 "${dict[@]}" \
      -artifact_prefix="$work/$t/artifacts/" "$work/$t/new" "${dirs[@]}" > "$build/$t.fuzz.log" 2>&1; then
    tail -n 60 "$build/$t.fuzz.log"
    echo "$t failed; the input is in $work/$t/artifacts/" >&2
    exit 1
  fi
  grep -E '^#[0-9]+[[:space:]]+DONE' "$build/$t.fuzz.log" || true
done
echo "fuzz targets: all passed"
