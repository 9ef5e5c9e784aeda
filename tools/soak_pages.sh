#!/usr/bin/env bash
# The idle soak of every page, the window shown and hidden, under a window
# manager: runs tools/soak_idle.sh once a page and a showing, at most JOBS at
# once (each on its own X server and folders), and prints a table of the CPU
# share in % of one core, with the bare Qt month grid (bench/bare_month_grid,
# built by `make build`) soaked the same way in the same run and the machine's
# load. Not part of `make test`.
#
#   tools/soak_pages.sh [BUILD_DIR] [SECONDS] [JOBS] [WM]   (defaults: build 60 3 openbox)
#
# SHOWN_ONLY=1 soaks the shown window only. Each figure is the CPU share (the
# scheduler's run time) and, after the slash, the wake-ups a second of the
# main thread.
set -euo pipefail

build=${1:-build}
seconds=${2:-60}
jobs=${3:-3}
wm=${4:-openbox}
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

pages="Calendar,Moon Phases,Events,Astronomy,On This Day,Location,Sundial,Clocks,Convert,Reports,Event Editor,PIM,Mini,RSS,Planets,Weather,Sun,Moon,Options,Nature,Help,About"

load_before=$(cut -d" " -f1-3 /proc/loadavg)
for page in $(seq 0 21) bare; do
    echo "$page shown"
    [[ $page == bare || -n ${SHOWN_ONLY:-} ]] || echo "$page hidden"
done | xargs -P "$jobs" -L 1 bash -c '
    flag=; [[ $1 == hidden ]] && flag=-H
    [[ $0 == bare ]] && flag="-x '"$build"'/bench/qv_bare_month_grid"
    "'"$here"'/soak_idle.sh" -p "$0" $flag -w "'"$wm"'" -s "'"$seconds"'" -i "'"$seconds"'" -u 20 "'"$build"'" \
        >"'"$out"'/$0.$1" 2>&1 || true'

printf "%-4s %-14s %12s %12s\n" page name shown hidden
IFS=, read -ra names <<<"$pages"
for page in $(seq 0 21); do
    cpu() { [[ -f "$out/$page.$1" ]] && awk '/^run time:/ { c = $5 } /^wake-ups:/ { w = $6 } END { print c "/" w }' "$out/$page.$1"; }
    state() { [[ -f "$out/$page.$1" ]] && awk -F'window ' '/^page:/ { split($2, a, ","); print a[1] }' "$out/$page.$1"; }
    printf "%-4s %-14s %12s %12s   (window %s / %s)\n" "$page" "${names[$page]}" "$(cpu shown)" "$(cpu hidden)" \
        "$(state shown)" "$(state hidden)"
done
page=bare
printf "%-4s %-14s %10s\n" "" "bare Qt grid" "$(cpu shown)"
echo "load average before: $load_before, after: $(cut -d" " -f1-3 /proc/loadavg)"
