#!/bin/sh
# The window on a saved game that another copy holds refuses to open it: exit code 1 and the
# message, in the log and (drawn to a screenshot here) in the window.
set -u
shop=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAILED: $*"; cat "$dir/err"; exit 1; }
command -v flock >/dev/null || { echo "skipped: no flock to hold the folder"; exit 77; }

mkdir "$dir/shop"
# This shell holds the folder as the first window would.
exec 9>"$dir/shop/prefs.lock"
flock -n 9 || fail "cannot take the lock"
"$shop" --data-dir "$dir/shop" --frames 3 --screenshot "$dir/shot.png" >/dev/null 2>"$dir/err"
status=$?
[ "$status" -eq 1 ] || fail "exit code $status, not 1"
grep -q "the shop in $dir/shop is already open in another window" "$dir/err" || fail "no message"
[ -s "$dir/shot.png" ] || fail "the window showed nothing"
[ ! -e "$dir/shop/prefs.db" ] || fail "the refused copy touched the saved game"
echo ok
