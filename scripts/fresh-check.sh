#!/usr/bin/env bash
# Tries the README's two commands as a new user would, on a minimal Debian with only git,
# ca-certificates and sudo: bootstraps it from this system's package archive (once, cached in
# build/fresh-check/base), copies it afresh for each run, clones the committed HEAD into it and
# runs the test command, then the run command offscreen with --screenshot. Prints one verdict
# line with the times; the full logs stay in build/fresh-check/logs/, and after a failure the
# run's system stays in build/fresh-check/root to look into.
#
#   ./scripts/fresh-check.sh [--jobs N] [--rebootstrap]
#
# --jobs N keeps the run on N cores (the build and ctest use every core they see otherwise);
# --rebootstrap throws the cached base away first. Needs root (asks for sudo) and debootstrap.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)
if [ "$(id -u)" -ne 0 ]; then exec sudo "$0" "$@"; fi

jobs=""
rebootstrap=false
while [ $# -gt 0 ]; do
  case "$1" in
    --jobs) jobs="${2:?--jobs needs a number}"; shift 2 ;;
    --rebootstrap) rebootstrap=true; shift ;;
    *) echo "usage: $0 [--jobs N] [--rebootstrap]" >&2; exit 2 ;;
  esac
done
if [ -n "$jobs" ] && ! [ "$jobs" -gt 0 ] 2>/dev/null; then echo "--jobs needs a positive number" >&2; exit 2; fi
command -v debootstrap >/dev/null || { echo "fresh-check needs debootstrap (apt-get install debootstrap)" >&2; exit 2; }

work="$repo/build/fresh-check"
base="$work/base"
root="$work/root"
logs="$work/logs"
mkdir -p "$work" "$logs"

# The archive this machine installs from, for the release it runs: the same one a new machine of
# the studio would use. Security and update suites come along so the packages match a real install.
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
mirror=$(apt-get indextargets --format '$(SITE) $(RELEASE)' 'Created-By: Packages' |
  awk -v r="$codename" '$2 == r { print $1; exit }')
[ -n "$mirror" ] || { echo "no package archive for $codename is configured in apt" >&2; exit 2; }
sources=$(apt-get indextargets --format 'deb $(SITE) $(RELEASE) $(COMPONENT)' 'Created-By: Packages' | sort -u)

seconds() { date +%s; }
# Never deletes through a mount (a /dev bound in would go with it).
remove_tree() {
  if awk -v d="$1/" 'index($2 "/", d) == 1 { found = 1 } END { exit !found }' /proc/self/mounts; then
    echo "fresh-check: something is mounted inside $1: unmount it first" >&2
    exit 2
  fi
  rm -rf "$1"
}
took() { local s=$(($2 - $1)); printf '%dm%02ds' $((s / 60)) $((s % 60)); }

start=$(seconds)
$rebootstrap && remove_tree "$base"
if [ -f "$base/.bootstrapped" ]; then
  bootstrap_time="cached"
else
  remove_tree "$base"
  echo "fresh-check: bootstrapping Debian $codename from $mirror (a few minutes, once)" >&2
  # In a mount namespace of its own: what it mounts inside the tree cannot outlive it.
  if ! unshare --mount --propagation private debootstrap --variant=minbase \
      --include=git,ca-certificates,sudo "$codename" "$base" "$mirror" >"$logs/bootstrap.log" 2>&1; then
    echo "fresh-check: FAIL  bootstrap failed (see $logs/bootstrap.log)"
    exit 1
  fi
  printf '%s\n' "$sources" >"$base/etc/apt/sources.list"
  # No services start inside a chroot.
  printf '#!/bin/sh\nexit 101\n' >"$base/usr/sbin/policy-rc.d"
  chmod +x "$base/usr/sbin/policy-rc.d"
  chroot "$base" useradd --create-home --shell /bin/bash dev
  echo 'dev ALL=(ALL) NOPASSWD: ALL' >"$base/etc/sudoers.d/dev"
  touch "$base/.bootstrapped"
  bootstrap_time=$(took "$start" "$(seconds)")
fi

# Every run starts from the pristine base, so nothing a previous run installed hides a gap.
remove_tree "$root"
cp -a "$base" "$root"
cp /etc/resolv.conf "$root/etc/resolv.conf"
commit=$(git rev-parse --short HEAD)
git diff --quiet HEAD 2>/dev/null || echo "fresh-check: uncommitted changes are not checked, only $commit" >&2
# --no-local: no hard links into this repository's objects, which the chown below would touch.
git clone --quiet --no-local "$repo" "$root/home/dev/shop"
git -C "$root/home/dev/shop" checkout --quiet --detach "$(git rev-parse HEAD)"
chroot "$root" chown -R dev:dev /home/dev/shop

cpus=()
[ -n "$jobs" ] && cpus=(taskset -c "0-$((jobs - 1))")

# Runs a command as the new user in the fresh system, in namespaces of its own so the mounts and
# any process left behind go away with it.
in_fresh() {
  "${cpus[@]}" unshare --mount --pid --fork --propagation private sh -c '
    root=$1; shift
    mount -t proc proc "$root/proc"
    mount -t sysfs sys "$root/sys"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs -o mode=1777 shm "$root/dev/shm"
    exec chroot "$root" runuser -l dev -c "$*"' fresh "$root" "$@"
}

test_start=$(seconds)
test_rc=0
in_fresh 'cd shop && ./scripts/test.sh' >"$logs/test.log" 2>&1 || test_rc=$?
test_time=$(took "$test_start" "$(seconds)")
test_summary=$(grep -Eo '[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$logs/test.log" | tail -1)
[ -n "$test_summary" ] || test_summary="no test summary"

run_start=$(seconds)
run_rc=0
in_fresh 'cd shop && SDL_VIDEODRIVER=offscreen ./scripts/run.sh --screenshot shot.png --frames 60' \
  >"$logs/run.log" 2>&1 || run_rc=$?
run_time=$(took "$run_start" "$(seconds)")
shot="$root/home/dev/shop/shot.png"
shot_summary="no screenshot"
if [ -s "$shot" ] && [ "$(head -c 8 "$shot" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ]; then
  # The PNG header's width and height, big-endian at bytes 16 to 23.
  read -r w0 w1 w2 w3 h0 h1 h2 h3 < <(od -An -tu1 -j16 -N8 "$shot")
  shot_summary="shot.png $(((w0 << 24) | (w1 << 16) | (w2 << 8) | w3))x$(((h0 << 24) | (h1 << 16) | (h2 << 8) | h3))"
  cp "$shot" "$logs/shot.png"
fi

verdict=PASS
[ "$test_rc" -eq 0 ] && [ "$run_rc" -eq 0 ] && [ "$shot_summary" != "no screenshot" ] || verdict=FAIL
# The run's system with its two builds takes some 7 GB: kept only to look into a failure.
[ "$verdict" = PASS ] && remove_tree "$root"
echo "fresh-check: $verdict  commit $commit  bootstrap $bootstrap_time  test $test_time" \
  "(exit $test_rc, $test_summary)  run $run_time (exit $run_rc, $shot_summary)" \
  " total $(took "$start" "$(seconds)")  logs $logs"
[ "$verdict" = PASS ]
