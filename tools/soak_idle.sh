#!/usr/bin/env bash
# Idle soak of the program: starts QV2015 on its own X server (Xvfb) on a
# copy of the work folder (with its own registry, config and runtime
# folders, so the user's are never touched), samples its resident memory and
# CPU time from /proc and prints the figures. Not part of `make test`.
#
#   tools/soak_idle.sh [options] [BUILD_DIR] [MINUTES]   (defaults: build 10)
#
#   -p PAGE     start on page PAGE (0..21, the saved page index the start-up reads)
#   -H          start hidden (the "Show At Startup" setting off)
#   -w WM       run the window manager WM (e.g. openbox) on the X server first
#   -s SECONDS  measure SECONDS instead of MINUTES
#   -i SECONDS  seconds between samples (default 30)
#   -u SECONDS  warm-up before the first sample (default 30)
#   -x PROGRAM  soak PROGRAM instead (e.g. build/bench/qv_bare_month_grid, the
#               bare Qt reference), started in the same scratch folders
#
# Needs Xvfb (Debian package xvfb). Build first (`make build`).
set -euo pipefail

page=
hidden=0
wm=
seconds=
interval=30
warmup=30
other=
while getopts "p:Hw:s:i:u:x:" option; do
    case $option in
    p) page=$OPTARG ;;
    H) hidden=1 ;;
    w) wm=$OPTARG ;;
    s) seconds=$OPTARG ;;
    i) interval=$OPTARG ;;
    u) warmup=$OPTARG ;;
    x) other=$(realpath "$OPTARG") ;;
    *) sed -n '2,18p' "$0" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))

build=${1:-build}
minutes=${2:-10}
seconds=${seconds:-$((minutes * 60))}

program="$build/work/QV2015"
if [[ ! -x "$program" ]]; then
    echo "no program at $program: build first" >&2
    exit 2
fi
command -v Xvfb >/dev/null || { echo "Xvfb is not installed (package xvfb)" >&2; exit 2; }
[[ -z "$wm" ]] || command -v "$wm" >/dev/null || { echo "no window manager $wm" >&2; exit 2; }

scratch=$(mktemp -d)
xserver=
wmpid=
runner=
pid=
cleanup() {
    # The program ends on SIGTERM like at the end of a session.
    [[ -n "$pid" ]] && kill -TERM "$pid" 2>/dev/null || true
    [[ -n "$runner" ]] && wait "$runner" 2>/dev/null || true
    [[ -n "$wmpid" ]] && kill -TERM "$wmpid" 2>/dev/null || true
    [[ -n "$xserver" ]] && kill -TERM "$xserver" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

cp -a "$build/work" "$scratch/work"
mkdir -p "$scratch/config" "$scratch/runtime" "$scratch/registry"
chmod 700 "$scratch/runtime"

# The start page and the showing are settings of DI600.INI ("key:=value" lines).
set_setting() {
    local file="$scratch/work/DI600.INI" key=$1 value=$2
    if grep -q "^$key:=" "$file"; then
        sed -i "s/^$key:=[^\r]*/$key:=$value/" "$file"
    else
        echo "no setting '$key' in $file" >&2
        exit 2
    fi
}

# The X server picks a free display itself and writes its number.
exec 3<> "$scratch/displayfd"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
xserver=$!
for _ in $(seq 1 100); do
    [[ -s "$scratch/displayfd" ]] && break
    sleep 0.1
done
display=":$(head -n1 "$scratch/displayfd")"
[[ "$display" != ":" ]] || { echo "Xvfb did not start" >&2; cat "$scratch/xvfb.log" >&2; exit 1; }
export DISPLAY=$display
unset WAYLAND_DISPLAY

if [[ -n "$wm" ]]; then
    "$wm" >"$scratch/wm.log" 2>&1 &
    wmpid=$!
    sleep 1
fi

start_program() {
    (
        cd "$scratch/work"
        export XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/runtime" \
               QV2015_REGISTRY_DIR="$scratch/registry"
        exec "${other:-./QV2015}" >>"$scratch/program.log" 2>&1
    ) &
    runner=$!
    pid=$runner
}

# The program's top-level windows ("window-id map-state" lines).
program_windows() {
    local class=QV2015
    [[ -z "$other" ]] || class=$(basename "$other")
    xwininfo -root -tree 2>/dev/null | awk -v class="(\"$class\" " 'index($0, class) { print $1 }' |
        while read -r window; do
            echo "$window $(xwininfo -id "$window" | awk '/Map State:/ { print $3 }')"
        done
}

# An everyday start, past the starts that greet the user with a message box.
set_setting "Times QV Used" 9
[[ -n "$page" ]] && set_setting "Page Index" "$page"
(( hidden )) && set_setting "Show At Startup" 0
start_program

clk=$(getconf CLK_TCK)
calc() { awk "BEGIN { printf \"%.6f\", $1 }"; }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status"; }
# Wake-ups: the voluntary context switches (it slept and was woken; not the
# preemptions a loaded machine adds) of each thread ("thread count" lines),
# and of the main thread alone. A thread that ends takes its count with it,
# so the sum is taken over the threads that lived through the whole
# measurement.
thread_wakeups() {
    local task
    for task in /proc/"$pid"/task/*; do
        awk -v tid="${task##*/}" '/^voluntary_ctxt_switches:/ { n += $2 } END { print tid, n + 0 }' "$task/status" 2>/dev/null || true
    done
}
# The scheduler's own count of each thread's run time in nanoseconds ("thread
# ns" lines): exact where the tick counts of /proc/PID/stat are sampled.
thread_run_ns() {
    local task
    for task in /proc/"$pid"/task/*; do
        awk -v tid="${task##*/}" '{ print tid, $1 }' "$task/schedstat" 2>/dev/null || true
    done
}
wakeups_between() { awk 'NR == FNR { first[$1] = $2; next } $1 in first { n += $2 - first[$1] } END { print n + 0 }' "$1" "$2"; }
main_wakeups() { awk '/^voluntary_ctxt_switches:/ { n += $2 } END { print n + 0 }' "/proc/$pid/status"; }

sleep "$warmup"
[[ -d /proc/$pid ]] || { echo "the program ended during the warm-up" >&2; cat "$scratch/program.log" >&2; exit 1; }

# Whether a window of the program is mapped (shown) on the display.
shown=no
program_windows | grep -q " IsViewable$" && shown=yes

start_ticks=$(cpu_ticks)
thread_wakeups >"$scratch/wakeups.start"
thread_run_ns >"$scratch/run.start"
start_main_wakeups=$(main_wakeups)
start_time=$(date +%s.%N)
first_rss=$(rss_kb)
max_rss=$first_rss
printf "%8s %10s %12s\n" "seconds" "RSS kB" "CPU s"
printf "%8d %10d %12.2f\n" 0 "$first_rss" 0
elapsed_s=0
while (( elapsed_s < seconds )); do
    step=$(( seconds - elapsed_s < interval ? seconds - elapsed_s : interval ))
    sleep "$step"
    elapsed_s=$(( elapsed_s + step ))
    [[ -d /proc/$pid ]] || { echo "the program ended after $elapsed_s s" >&2; exit 1; }
    rss=$(rss_kb)
    (( rss > max_rss )) && max_rss=$rss
    used=$(( $(cpu_ticks) - start_ticks ))
    printf "%8d %10d %12.2f\n" "$elapsed_s" "$rss" "$(calc "$used / $clk")"
done
end_time=$(date +%s.%N)
used=$(( $(cpu_ticks) - start_ticks ))
thread_wakeups >"$scratch/wakeups.end"
thread_run_ns >"$scratch/run.end"
run_ns=$(wakeups_between "$scratch/run.start" "$scratch/run.end")
woken=$(wakeups_between "$scratch/wakeups.start" "$scratch/wakeups.end")
main_woken=$(( $(main_wakeups) - start_main_wakeups ))
last_rss=$(rss_kb)
elapsed=$(calc "$end_time - $start_time")

echo
printf "page:          %s, window %s%s\n" "${other:-${page:-saved}}" "$shown" "${wm:+, under $wm}"
printf "measured:      %.0f s after a %d s warm-up\n" "$elapsed" "$warmup"
printf "RSS:           first %d kB, last %d kB, max %d kB, growth %d kB\n" \
    "$first_rss" "$last_rss" "$max_rss" $((last_rss - first_rss))
printf "CPU:           %.2f s, %.3f %% of one core\n" "$(calc "$used / $clk")" \
    "$(calc "100 * $used / $clk / $elapsed")"
printf "run time:      %.3f s, %.3f %% of one core (scheduler, threads that lived throughout)\n" \
    "$(calc "$run_ns / 1e9")" "$(calc "100 * $run_ns / 1e9 / $elapsed")"
printf "wake-ups:      %.2f /s, main thread %.2f /s (threads that lived throughout)\n" "$(calc "$woken / $elapsed")" \
    "$(calc "$main_woken / $elapsed")"
