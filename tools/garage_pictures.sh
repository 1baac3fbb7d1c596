#!/usr/bin/env bash
# Makes the garage pictures of the README: docs/garage.png (the garage on the first of three
# owned bikes) and docs/garage-wraps.png (the second bike trying a body wrap on). A local game
# server with its test controls on a throw-away database hands the guest the bikes of
# docs/input/garage-bikes.json at sign-in; the game walks from the menu into the garage by the
# timelines docs/input/garage-*.json and writes the last frame.
#
#   tools/garage_pictures.sh [--no-build]   (needs an X display, or runs itself under xvfb-run)
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ -z "${DISPLAY:-}" ]]; then exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$@"; fi
if [[ "${1:-}" != "--no-build" ]]; then
  cmake --preset release >/dev/null
  cmake --build --preset release -j 4 --target kestrine kestrine-server
fi

work=$(mktemp -d)
server_pid=""
cleanup() {
  [[ -n "$server_pid" ]] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

(
  umask 077
  printf '{"server_base_url": "http://127.0.0.1:1/", "signing_key": "%s", "platform": "Linux"}\n' \
    "$(openssl rand -hex 32)" >"$work/settings.json"
)
build/release/kestrine-server --port 0 --db "$work/server.sqlite" --settings "$work/settings.json" --test-controls \
  >"$work/port" 2>"$work/server.log" &
server_pid=$!
port=""
for _ in $(seq 200); do
  if line=$(grep -m1 '^listening on ' "$work/port"); then port=${line##*:}; break; fi
  sleep 0.05
done
[[ -n "$port" ]] || { cat "$work/server.log" >&2; exit 1; }
sed -i -E "s#http://127.0.0.1:1/#http://127.0.0.1:$port/#" "$work/settings.json"
curl -sf "http://127.0.0.1:$port/test/fault" --data-urlencode "path=signin/" --data-urlencode "kind=set" \
  --data-urlencode "members@docs/input/garage-bikes.json" >/dev/null

shoot() {  # timeline, picture, frames
  local data="$work/data-$2"
  mkdir -p "$data"
  # A returning guest: the menu signs in under the device id at once.
  echo '{"format": 1, "values": {"RegStatus": 1}}' >"$data/preferences.json"
  KESTRINE_SETTINGS="$work/settings.json" build/release/kestrine --data-dir "$data" --scene Mainmenu \
    --input "docs/input/$1" --frames "$3" --screenshot "docs/$2"
}
shoot garage-entry.json garage.png 600
shoot garage-wraps.json garage-wraps.png 900
echo "wrote docs/garage.png and docs/garage-wraps.png"
