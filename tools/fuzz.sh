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

failed=()
for program in "$build"/fuzz_*; do
  target=${program##*/fuzz_}
  findings=$build/findings/$target
  scratch=$build/corpus/$target
  mkdir -p "$findings" "$scratch"
  limits=(-timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=2048 -artifact_prefix="$findings/")
  if [ -f "tests/fuzz/dict/$target.dict" ]; then
    limits+=(-dict="tests/fuzz/dict/$target.dict")
  fi
  if [ "$mode" = check ]; then
    # New inputs go to a folder emptied first, so every check starts alike.
    rm -rf "$build/check/$target" && mkdir -p "$build/check/$target"
    run=(-runs="$3" -max_total_time="$4" -seed=1 "${limits[@]}" "$build/check/$target" "$corpus/$target")
  else
    run=(-max_total_time="$mode" -use_value_profile=1 "${limits[@]}" "$scratch" "$corpus/$target")
  fi
  echo "== $target"
  if ! "$program" "${run[@]}" > "$build/findings/$target.log" 2>&1; then
    tail -n 40 "$build/findings/$target.log"
    failed+=("$target")
  else
    grep -E '^(Done|#[0-9]+ +DONE)' "$build/findings/$target.log" | tail -n 1 || true
  fi
done
if [ ${#failed[@]} -ne 0 ]; then
  echo "Fuzz targets with findings: ${failed[*]} (inputs in $build/findings/)" >&2
  exit 1
fi
