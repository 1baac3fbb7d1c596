#!/usr/bin/env bash
# Remakes the challengers' ghost files assets/Levels<N>.json: challenger N's bike (the built-in
# challenger table) rides "scene3" from its timeline of input tools/ghosts/Levels<N>.input.json,
# recorded by kestrine-record. With --fly, the pilot first rides each plan
# tools/ghosts/plans/Levels<N>.plan.json again and writes a new timeline (for when a change to
# the ride's physics has made an old timeline ride differently).
#   tools/make_ghosts.sh [--fly] [N ...]      (default: every challenger that rides)
set -euo pipefail
cd "$(dirname "$0")/.."
fly=0
if [ "${1:-}" = "--fly" ]; then fly=1; shift; fi
challengers=("$@")
[ ${#challengers[@]} -eq 0 ] && challengers=(0 2 5 7 11 14 15 16 17 18)

# Seconds each ride is recorded (30 to 60).
declare -A seconds=([0]=42 [2]=45 [5]=48 [7]=44 [11]=46 [14]=40 [15]=50 [16]=47 [17]=43 [18]=52)

cmake --preset release >/dev/null
cmake --build --preset release -j "${JOBS:-4}" --target kestrine-record
for n in "${challengers[@]}"; do
  s=${seconds[$n]:?no ride length for challenger $n}
  if [ "$fly" = 1 ]; then
    build/release/kestrine-record --scene scene3 --challenger "$n" --seconds "$s" \
      --pilot "tools/ghosts/plans/Levels$n.plan.json" --write-input "tools/ghosts/Levels$n.input.json" \
      --out "assets/Levels$n.json"
  else
    build/release/kestrine-record --scene scene3 --challenger "$n" --seconds "$s" \
      --input "tools/ghosts/Levels$n.input.json" --out "assets/Levels$n.json"
  fi
done
