#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build on its seed corpus (tests/fuzz/corpus/<target>/).
#   tools/fuzz.sh BUILD SECONDS        fuzz each target for SECONDS; inputs that
#                                      find new paths go to BUILD/corpus/<target>/
#   tools/fuzz.sh BUILD check RUNS SECONDS
#                                      the short run of the test suite: the corpus,
#                                      then mutations from a fixed seed up to RUNS
#                                      inputs or SECONDS, whichever comes first
# A crash, hang, leak or sanitizer report stops with the input in BUILD/findings/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
mode=$2
corpus=tests/fuzz/corpus
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1:suppressions=$PWD/tests/fuzz/ubsan.supp}

# One target; its report goes to BUILD/findings/<target>.log.
run_target() {
  local program=$1 target=${1##*/fuzz_}
  local findings=$build/findings/$target scratch=$build/corpus/$target
  mkdir -p "$findings" "$scratch"
  local limits=(-timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=2048 -artifact_prefix="$findings/")
  if [ -f "tests/fuzz/dict/$target.dict" ]; then
    limits+=(-dict="tests/fuzz/dict/$target.dict")
  fi
  local run
  if [ "$mode" = check ]; then
    # New inputs go to a folder emptied first, so every check starts alike.
    rm -rf "$build/check/$target" && mkdir -p "$build/check/$target"
    run=(-runs="$runs" -max_total_time="$seconds" -seed=1 "${limits[@]}" "$build/check/$target" "$corpus/$target")
  else
    run=(-max_total_time="$mode" -use_value_profile=1 "${limits[@]}" "$scratch" "$corpus/$target")
  fi
  "$program" "${run[@]}" > "$findings.log" 2>&1
}

runs=${3:-0}
seconds=${4:-0}
# Targets run side by side, FUZZ_JOBS at a time (each is one process).
jobs=${FUZZ_JOBS:-1}
failed=()
programs=("$build"/fuzz_*)
for ((i = 0; i < ${#programs[@]}; i += jobs)); do
  pids=()
  for program in "${programs[@]:i:jobs}"; do
    run_target "$program" &
    pids+=($!)
  done
  for k in "${!pids[@]}"; do
    program=${programs[i + k]}
    target=${program##*/fuzz_}
    echo "== $target"
    if wait "${pids[k]}"; then
      grep -E '^(Done|#[0-9]+ +DONE)' "$build/findings/$target.log" | tail -n 1 || true
    else
      tail -n 40 "$build/findings/$target.log"
      failed+=("$target")
    fi
  done
done
if [ ${#failed[@]} -ne 0 ]; then
  echo "Fuzz targets with findings: ${failed[*]} (inputs in $build/findings/)" >&2
  exit 1
fi
