#!/bin/sh
# shop-sim and the window on a saved game they cannot write: the run fails, its report counts the
# failed saves, and the changes lost at the end are named (the window shows it before it closes).
# Root writes to any file, so the runs drop to nobody.
set -u
sim=$1
shop=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAILED: $*"; cat "$dir/err" 2>/dev/null; exit 1; }

"$sim" --data-dir "$dir/shop" --seconds 2 >/dev/null 2>"$dir/err" || fail "the first run could not make a store"
chmod 444 "$dir/shop/prefs.db"
if [ "$(id -u)" = 0 ]; then
  command -v setpriv >/dev/null || { echo "skipped: no setpriv to run as another user"; exit 77; }
  chown -R 65534:65534 "$dir"
  set -- setpriv --reuid=65534 --regid=65534 --clear-groups
else
  set --
fi
"$@" "$sim" --data-dir "$dir/shop" --seconds 5 >"$dir/out" 2>"$dir/err"
status=$?
report=$(tail -n 1 "$dir/out")
[ "$status" -ne 0 ] || fail "exit code 0 although nothing could be saved"
echo "$report" | grep -q '"saveFailures":[1-9]' || fail "no save failures in the report: $report"
grep -q "commit failed" "$dir/err" || fail "the failing save was not logged"
grep -q "unsaved changes are lost" "$dir/err" || fail "the lost changes were not named at the end"

"$@" "$shop" --data-dir "$dir/shop" --scene Gameplay --frames 5 --screenshot "$dir/shot.png" >/dev/null 2>"$dir/err"
status=$?
[ "$status" -eq 1 ] || fail "the window's exit code is $status, not 1"
grep -q "unsaved changes are lost" "$dir/err" || fail "the window's lost changes were not named"
[ -s "$dir/shot.png" ] || fail "the window showed nothing"
echo "ok: $report"
