#!/bin/sh
# Prints the localisation keys that src/ passes as literals to GetLocalisedString, GetLocalisedValue,
# LocalisedString or LocKey but assets/localisation.csv lacks, one a line; exit status 1 when any.
# The test LocalisationTableTest makes the same check.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
known=$(mktemp)
trap 'rm -f "$known"' EXIT
tail -n +2 "$root/assets/localisation.csv" | cut -d, -f1 | sort -u >"$known"
missing=$(grep -rhoE --include='*.cpp' --include='*.h' \
    '\b(GetLocalisedString|GetLocalisedValue|LocalisedString|LocKey)[[:space:]]*\([[:space:]]*"[^"\\]*"[[:space:]]*\)' \
    "$root/src" | sed -E 's/^[^"]*"([^"]*)".*$/\1/' | sort -u | comm -23 - "$known")
[ -z "$missing" ] && exit 0
printf '%s\n' "$missing"
exit 1
