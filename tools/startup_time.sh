#!/usr/bin/env bash
# Start-up time of the program as a user sees it: from the exec of QV2015 to
# its main window mapped on the X server. Runs the program RUNS times on its
# own X server (Xvfb through xvfb-run, no window manager) on a fresh copy of the work folder
# each time (with its own registry, config and runtime folders, so the
# user's are never touched) and prints each start and the median.
# Not part of `make test`.
#
#   tools/startup_time.sh [options] [BUILD_DIR] [RUNS]   (defaults: build 7)
#
#   -p PAGE     start on page PAGE (0..21, the saved page index the start-up reads)
#   -x PROGRAM  time PROGRAM instead (e.g. build/bench/qv_bare_month_grid, the
#               bare Qt reference), started in the same scratch folders
#   -c CPUS     run the program (not the X server) on these CPUs (taskset list)
#
# The map is seen without polling: `xev` watches the root window's
# substructure and the MapNotify of each top-level window is timed as xev
# reports it (bash's EPOCHREALTIME, microseconds), against the time taken
# just before the exec. The main window is the first mapped top-level window
# of the program at least 400 x 300 pixels. The CPU time is the program's
# user + system time (clock ticks) read when the window is seen mapped.
#
# Needs xvfb-run (package xvfb) and xev, xwininfo (x11-utils). Build first
# (`make build`, or `cmake --build build --target QV2015 tessmar workfolder`).
set -euo pipefail

page=
other=
cpus=
while getopts "p:x:c:" option; do
    case $option in
    p) page=$OPTARG ;;
    x) other=$(realpath "$OPTARG") ;;
    c) cpus=$OPTARG ;;
    *) sed -n '2,14p' "$0" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))

build=${1:-build}
runs=${2:-7}

program="$build/work/QV2015"
if [[ ! -x "$program" ]]; then
    echo "no program at $program: build first" >&2
    exit 2
fi
for tool in xvfb-run xev xwininfo; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed (packages xvfb, x11-utils)" >&2; exit 2; }
done
[[ -n "${EPOCHREALTIME:-}" ]] || { echo "needs bash 5 (EPOCHREALTIME)" >&2; exit 2; }

# The program gets an X server of its own: the script runs itself again
# under xvfb-run, which picks a free display.
if [[ -z "${QV_STARTUP_TIME_DISPLAY:-}" ]]; then
    exec env QV_STARTUP_TIME_DISPLAY=1 xvfb-run -a -s "-screen 0 1600x1000x24 -nolisten tcp" \
        "$0" ${page:+-p "$page"} ${other:+-x "$other"} ${cpus:+-c "$cpus"} "$build" "$runs"
fi
unset WAYLAND_DISPLAY

scratch=$(mktemp -d)
watcher=
pid=
cleanup() {
    [[ -n "$pid" ]] && kill -TERM "$pid" 2>/dev/null || true
    [[ -n "$watcher" ]] && kill -TERM "$watcher" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

# Every map of a top-level window: "seconds.micros window-id" lines, timed as
# xev reports it (xev flushes each event; stdbuf keeps its lines unbuffered).
maps="$scratch/maps"
: >"$maps"
read_maps() {
    local mapped=0 line window
    while IFS= read -r line; do
        case $line in
        MapNotify*) mapped=1 ;;
        *" window 0x"*)
            if (( mapped )); then
                window=${line#* window }
                echo "$EPOCHREALTIME ${window%%,*}" >>"$maps"
                mapped=0
            fi ;;
        esac
    done
}
# $! is xev itself, so the cleanup ends it (and with it the reader).
stdbuf -oL xev -root -event substructure 2>/dev/null > >(read_maps) &
watcher=$!
sleep 0.5

set_setting() {
    local file=$1 key=$2 value=$3
    if grep -q "^$key:=" "$file"; then
        sed -i "s/^$key:=[^\r]*/$key:=$value/" "$file"
    else
        echo "no setting '$key' in $file" >&2
        exit 2
    fi
}

clk=$(getconf CLK_TCK)
results=()
printf "%4s %12s %10s\n" run "mapped ms" "CPU ms"
for run in $(seq 1 "$runs"); do
    rm -rf "$scratch/work" "$scratch/config" "$scratch/runtime" "$scratch/registry"
    cp -a "$build/work" "$scratch/work"
    mkdir -p "$scratch/config" "$scratch/runtime" "$scratch/registry"
    chmod 700 "$scratch/runtime"
    # An everyday start, past the starts that greet the user with a message box.
    set_setting "$scratch/work/DI600.INI" "Times QV Used" 9
    [[ -n "$page" ]] && set_setting "$scratch/work/DI600.INI" "Page Index" "$page"
    : >"$maps"
    before=$(wc -l <"$maps")
    (
        cd "$scratch/work"
        export XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/runtime" \
               QV2015_REGISTRY_DIR="$scratch/registry"
        echo "$EPOCHREALTIME" >"$scratch/exec-time"
        if [[ -n "$cpus" ]]; then
            exec taskset -c "$cpus" "${other:-./QV2015}" >>"$scratch/program.log" 2>&1
        else
            exec "${other:-./QV2015}" >>"$scratch/program.log" 2>&1
        fi
    ) &
    pid=$!

    # Wait (up to 20 s) for a mapped top-level window of the program large
    # enough to be the main window; its CPU time at that moment.
    main_time=
    cpu=
    seen=$before
    for _ in $(seq 1 4000); do
        [[ -d /proc/$pid ]] || break
        count=$(wc -l <"$maps")
        while (( seen < count )); do
            seen=$((seen + 1))
            read -r at window < <(sed -n "${seen}p" "$maps")
            size=$(xwininfo -id "$window" 2>/dev/null | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w + 0, h + 0 }')
            read -r w h <<<"$size"
            if (( w >= 400 && h >= 300 )); then
                main_time=$at
                cpu=$(awk '{ print $14 + $15 }' "/proc/$pid/stat" 2>/dev/null || echo 0)
                break 2
            fi
        done
        sleep 0.005
    done
    exec_time=$(cat "$scratch/exec-time")
    kill -TERM "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    pid=
    if [[ -z "$main_time" ]]; then
        echo "run $run: no main window mapped" >&2
        cat "$scratch/program.log" >&2
        exit 1
    fi
    ms=$(awk -v a="$exec_time" -v b="$main_time" 'BEGIN { printf "%.1f", (b - a) * 1000 }')
    cpu_ms=$(awk -v t="$cpu" -v c="$clk" 'BEGIN { printf "%.0f", t * 1000 / c }')
    printf "%4d %12s %10s\n" "$run" "$ms" "$cpu_ms"
    results+=("$ms $cpu_ms")
done

printf '%s\n' "${results[@]}" | sort -n -k1,1 | awk '{ t[NR] = $1 } END { printf "median mapped: %s ms", t[int((NR + 1) / 2)] }'
printf '%s\n' "${results[@]}" | sort -n -k2,2 | awk '{ c[NR] = $2 } END { printf ", median CPU: %s ms (%d runs)\n", c[int((NR + 1) / 2)], NR }'
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
