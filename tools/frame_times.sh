#!/usr/bin/env bash
# Rides the test track in the window under a private X server at 1280x720 with a scripted input
# (docs/input/testride-finish.json, start to finish) and prints one line: frames, median and 99th
# percentile frame time, time from the program's start to its first frame, peak memory, renderer.
#
# usage: tools/frame_times.sh [--software] [--frames N] [--boot]
#   --software  SDL's software renderer instead of OpenGL
#   --frames N  stop after N frames (default 2750: the finish)
#   --boot      instead: the median wall time of 9 headless boots (program start to the main
#               menu's first frame, frame 5, and exit)
# The game is build/release/kestrine (KESTRINE_BIN overrides); it runs with a throw-away
# settings file and data folder, and draws without waiting for the display's refresh (--frame-stats).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${KESTRINE_BIN:-$root/build/release/kestrine}
frames=2750
software=0
boot=0
while [ $# -gt 0 ]; do
  case "$1" in
    --software) software=1 ;;
    --frames) frames=$2; shift ;;
    --boot) boot=1 ;;
    *) echo "usage: $0 [--software] [--frames N] [--boot]" >&2; exit 2 ;;
  esac
  shift
done
[ -x "$bin" ] || { echo "no game at $bin (cmake --build --preset release)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(umask 077; printf '{"server_base_url": "http://127.0.0.1:9/", "signing_key": "%s"}\n' "$(openssl rand -hex 16)" >"$work/settings.json")
export KESTRINE_SETTINGS="$work/settings.json" XDG_DATA_HOME="$work/data"

if [ "$boot" = 1 ]; then
  times=()
  for _ in 1 2 3 4 5 6 7 8 9; do
    rm -rf "$work/data"
    start=$(date +%s%N)
    "$bin" --headless --frames 5 >/dev/null 2>&1
    times+=($(( ($(date +%s%N) - start) / 1000 )))
  done
  median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n 5p)
  printf 'headless boot to the main menu: median %d.%03d ms of 9\n' $((median / 1000)) $((median % 1000))
  exit 0
fi

[ "$software" = 1 ] && export KESTRINE_RENDER_DRIVER=software
xvfb-run -a -s "-screen 0 1280x720x24" "$bin" --scene testride --frames "$frames" \
  --input "$root/docs/input/testride-finish.json" --frame-stats 2>"$work/log" | grep '^frames ' || {
  echo "the run printed no frame times; its log:" >&2
  cat "$work/log" >&2
  exit 1
}
