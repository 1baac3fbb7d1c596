#!/usr/bin/env bash
# Makes the garage pictures of the README: docs/garage.png (the garage on the first of three
# owned bikes) and docs/garage-wraps.png (the second bike trying a body wrap on). A local game
# server with its test controls on a throw-away database hands the guest the bikes of
# docs/input/garage-bikes.json at sign-in; the game walks from the menu into the garage by the
# timelines docs/input/garage-*.json and writes the last frame.
# Then, without the handed-out bikes, a guest's own starter bike is worn on the server and two
# tournament helmets put in the inventory (sqlite3), for docs/garage-service.png (the service
# counting down) and docs/garage-inventory.png (the inventory with a helmet chosen).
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

curl -sf "http://127.0.0.1:$port/test/clear" --data-urlencode "path=signin/" >/dev/null
data="$work/data-service"
mkdir -p "$data"
# A returning guest who has seen the starter bundle, so no offer covers the menu.
echo '{"format": 1, "values": {"RegStatus": 1, "BundleActive": 2}}' >"$data/preferences.json"
# The first run signs the guest in, so the server holds its account and bike.
KESTRINE_SETTINGS="$work/settings.json" build/release/kestrine --data-dir "$data" --scene Mainmenu --frames 240 \
  --screenshot "$work/signed-in.png"
sqlite3 "$work/server.sqlite" <<'SQL'
UPDATE bikes SET record = json_set(record, '$.bikeHealth', '0.5')
  WHERE account_id = (SELECT max(id) FROM accounts);
INSERT INTO inventory (account_id, item, item_name, stock)
  SELECT max(id), 'helmet', 'LS3-helmet', 2 FROM accounts;
INSERT INTO inventory (account_id, item, item_name, stock)
  SELECT max(id), 'helmet', 'LS10-helmet', 1 FROM accounts;
SQL
# Each picture from a copy of the signed-in data folder: the same guest, on its second visit.
for shot in service inventory; do
  cp -r "$data" "$data-$shot"
  KESTRINE_SETTINGS="$work/settings.json" build/release/kestrine --data-dir "$data-$shot" --scene Mainmenu \
    --input "docs/input/garage-$shot.json" --frames 660 --screenshot "docs/garage-$shot.png"
done
echo "wrote docs/garage.png, docs/garage-wraps.png, docs/garage-service.png and docs/garage-inventory.png"
