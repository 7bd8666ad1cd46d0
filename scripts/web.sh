#!/usr/bin/env bash
# Builds the game for the web with Debian's emscripten and serves it on 127.0.0.1.
#
#   ./scripts/web.sh [--no-serve] [--test] [--ci] [--port N] [--jobs N]
#
# Every library comes from Debian's source packages (emscripten's ports download, which fails
# offline) and is built once into a cache outside the repository, keyed by the libraries' and the
# compiler's versions and by this script: a second build spends nothing on them. The cache lives in
# $SHOP_WEB_CACHE (default ~/.cache/shopkeeper-web). recastnavigation's orig tarball is missing
# from some archives: $RECAST_TARBALL names a copy of the same upstream source to use instead.
#
# The game builds into build/web; the page is build/web/site. --test runs the web tests there (the
# play scenarios under node, the page in headless Chromium); --no-serve stops after the build.
#
# --ci is CI's share of it (scripts/test.sh): only the page, at an optimisation level that builds
# quickly, and only its browser test (the play scenarios under node stay with --test). It installs
# and downloads nothing that is present; where a tool, the library sources or the browser test's
# driver cannot be had (no network, no sudo), it says so and skips with success, as CI must not
# fail for a missing network.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)

serve=true test=false ci=false port=8080 jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    --no-serve) serve=false; shift ;;
    --test) test=true; serve=false; shift ;;
    --ci) ci=true; test=true; serve=false; shift ;;
    --port) port="${2:?--port needs a number}"; shift 2 ;;
    --jobs) jobs="${2:?--jobs needs a number}"; shift 2 ;;
    *) echo "usage: $0 [--no-serve] [--test] [--ci] [--port N] [--jobs N]" >&2; exit 2 ;;
  esac
done

# Something the build needs cannot be had: CI skips the web part, anyone else is told and stops.
unavailable() {
  if $ci; then
    echo "web: skipped: $1" >&2
    exit 0
  fi
  echo "web: $1" >&2
  exit 1
}

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive

# The tools: the compiler, what apt-get source and the SQLite amalgamation need, the browser.
tools=(emscripten cmake ninja-build pkg-config dpkg-dev tcl gcc libc6-dev python3 chromium npm)
missing=()
for p in "${tools[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# A node of another origin may already provide npm.
if [[ " ${missing[*]} " == *" npm "* ]] && command -v npm >/dev/null; then missing=("${missing[@]/npm}"); fi
if [ -n "${missing[*]// /}" ]; then
  echo "web: installing ${missing[*]}" >&2
  { "${sudo_cmd[@]}" apt-get update -qq &&
    "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends ${missing[*]} >/dev/null; } ||
    unavailable "${missing[*]} could not be installed"
fi

# Source packages need deb-src entries: mirror the deb ones of this release once.
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
if ! apt-get indextargets 'Created-By: Sources' | grep -q .; then
  echo "web: adding deb-src entries for $codename" >&2
  apt-get indextargets --format 'deb-src $(SITE) $(RELEASE) $(COMPONENT)' 'Created-By: Packages' |
    awk -v r="$codename" '$3 == r || index($3, r "-") == 1' | sort -u |
    "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/shopkeeper-web-src.list >/dev/null ||
    unavailable "no deb-src entries could be added"
  "${sudo_cmd[@]}" apt-get update -qq || unavailable "the source package lists could not be fetched"
fi

export NODE_PATH=/usr/share/nodejs  # emscripten's own tools find their modules there

# The libraries: one cache entry per set of versions (sources, compiler, recipe).
libs=(libsdl2 bullet lz4 sqlite3 freetype harfbuzz fribidi fmtlib nlohmann-json3 cli11 libstb recastnavigation)
versions=""
for p in "${libs[@]}"; do
  v=$(apt-cache showsrc --only-source "$p" 2>/dev/null | awk '/^Version:/ { print $2 }' | sort -V | tail -1)
  [ -n "$v" ] || unavailable "no source package $p in the configured archives"
  versions+="$p $v"$'\n'
done
versions=${versions%$'\n'}
key=$( { echo "$versions"; emcc -dumpversion; cat scripts/web/libraries.sh scripts/web/sdl2-checks-*.cmake; } |
  sha256sum | cut -c1-16)
cache=${SHOP_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/shopkeeper-web}
prefix="$cache/$key/prefix"
if [ ! -f "$cache/$key/done" ]; then
  # Where apt-get source cannot fetch recastnavigation, the copy beside the repository serves.
  vendor="$repo/../shared/vendor/recastnavigation-e75adf8.tar.gz"
  if [ -z "${RECAST_TARBALL:-}" ] && [ -f "$vendor" ] &&
     ! (cd "$(mktemp -d)" && apt-get source --download-only -qq recastnavigation >/dev/null 2>&1); then
    export RECAST_TARBALL="$vendor"
  fi
  # Without the network (the archive answers nothing), the libraries cannot be had.
  if $ci; then
    fetched=$(mktemp -d)
    (cd "$fetched" && apt-get source --download-only -qq lz4 >/dev/null 2>&1) || {
      rm -rf "$fetched"
      unavailable "no library cache in $cache/$key and no source packages to build one from"
    }
    rm -rf "$fetched"
  fi
  echo "web: building the libraries into $cache/$key (several minutes, once)" >&2
  rm -rf "${cache:?}/$key"
  start=$(date +%s)
  scripts/web/libraries.sh "$cache/$key/sources" "$cache/$key/build" "$prefix" "$jobs"
  rm -rf "${cache:?}/$key/sources" "${cache:?}/$key/build"  # only the installed libraries are kept
  echo "$versions" >"$cache/$key/done"
  echo "web: libraries built in $(($(date +%s) - start)) s" >&2
fi

# The browser test's driver, pinned (its newer releases want a newer node than Debian's).
browser_modules="$cache/browser-test/node_modules"
if [ ! -d "$browser_modules/puppeteer-core" ]; then
  npm install --prefix "$cache/browser-test" --no-audit --no-fund --loglevel=error puppeteer-core@24.9.0 >/dev/null ||
    unavailable "the browser test's driver (puppeteer-core) could not be installed"
fi

# The game, with the same sources as the desktop build. CI's page is built at -O1: its link takes
# seconds where -O3's binaryen passes take a minute and a half on one core, and it plays as well
# in the test, whose frames wait for the software GPU.
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig:$prefix/share/pkgconfig"
export PKG_CONFIG_PATH="$PKG_CONFIG_LIBDIR"
build=build/web targets=(shop shop-sim) level=-O3 tests=()
if $ci; then
  build=build/web-ci targets=(shop) level=-O1 tests=(-L browser)
  # The browser test's phone at a device pixel per CSS pixel, without shadows: SwiftShader's frames
  # come several times as fast on two cores.
  export SHOP_PAGE_SCALE=${SHOP_PAGE_SCALE:-1} SHOP_PAGE_SHADOWS=${SHOP_PAGE_SHADOWS:-off}
fi
emcmake cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_FIND_ROOT_PATH="$prefix" \
  -DCMAKE_PREFIX_PATH="$prefix" -DSHOP_BUILD_TESTS=OFF -DSHOP_BUILD_BENCH=OFF \
  -DCMAKE_C_FLAGS_RELEASE="$level -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="$level -DNDEBUG" \
  -DCMAKE_EXE_LINKER_FLAGS_RELEASE="$level" -DSHOP_BROWSER_MODULES="$browser_modules" >/dev/null
cmake --build "$build" -j "$jobs" --target "${targets[@]}"

if $test; then
  exec ctest --test-dir "$build" --output-on-failure -j "$jobs" "${tests[@]}"
fi
if $serve; then
  echo "web: the game is at http://127.0.0.1:$port/ (Ctrl-C stops the server)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web/site
fi
