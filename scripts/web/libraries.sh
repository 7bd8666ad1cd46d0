#!/usr/bin/env bash
# Builds the game's libraries for the web from Debian's source packages into PREFIX, four at a
# time, each logging to BUILD/NAME.log. Called by scripts/web.sh; its own content is part of the
# cache key, so a change here builds them afresh.
#
#   libraries.sh SOURCES BUILD PREFIX JOBS
set -euo pipefail
sources=$1 build=$2 prefix=$3 jobs=$4
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$sources" "$build" "$prefix/lib/pkgconfig" "$prefix/include"

# Recast's orig tarball is missing from some archives: a copy of the same upstream source does.
recast_tarball=${RECAST_TARBALL:-}
packages=(libsdl2 bullet lz4 sqlite3 freetype harfbuzz fribidi fmtlib nlohmann-json3 cli11 libstb)
[ -n "$recast_tarball" ] || packages+=(recastnavigation)
(cd "$sources" && apt-get source -qq "${packages[@]}" >"$build/sources.log" 2>&1) || {
  echo "web: apt-get source failed (see $build/sources.log)" >&2
  exit 1
}
src() { find "$sources" -maxdepth 1 -type d -name "$1-*" | head -1; }
if [ -n "$recast_tarball" ]; then
  mkdir -p "$sources/recastnavigation-vendor"
  tar -xzf "$recast_tarball" -C "$sources/recastnavigation-vendor" --strip-components=1
fi

common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX="$prefix"
        -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix")
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig:$prefix/share/pkgconfig" PKG_CONFIG_PATH="$prefix/lib/pkgconfig:$prefix/share/pkgconfig"

# cmake_library NAME SOURCE_DIR [cmake options...]: configure, build and install one library.
cmake_library() {
  local name=$1 dir=$2
  shift 2
  emcmake cmake -S "$dir" -B "$build/$name" "${common[@]}" "$@"
  cmake --build "$build/$name" -j "$jobs"
  cmake --install "$build/$name"
}

sdl2() {
  # SDL's configure runs some 160 checks at over a second each under emcc; their results for
  # this compiler are known, so they are seeded when the compiler is the one they came from.
  local seed=()
  local checks="$here/sdl2-checks-emscripten-$(emcc -dumpversion).cmake"
  [ -f "$checks" ] && seed=(-C "$checks")
  cmake_library sdl2 "$(src libsdl2)" "${seed[@]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_THREADS=OFF
}

bullet() {
  # Only the four libraries the game links (CMake's FindBullet wants SoftBody too), installed by
  # hand: Bullet's install rules expect every target built.
  local dir
  dir=$(src bullet)
  emcmake cmake -S "$dir" -B "$build/bullet" "${common[@]}" -DUSE_DOUBLE_PRECISION=OFF \
    -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_EXTRAS=OFF \
    -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DBUILD_BULLET3=OFF
  cmake --build "$build/bullet" -j "$jobs" --target BulletDynamics BulletCollision LinearMath BulletSoftBody
  find "$build/bullet/src" -name 'lib*.a' -exec cp {} "$prefix/lib/" \;
  mkdir -p "$prefix/include/bullet"
  (cd "$dir/src" && find . -name '*.h' -exec cp --parents {} "$prefix/include/bullet/" \;)
}

recast() {
  local dir
  dir=$(src recastnavigation)
  cmake_library recast "$dir" -DRECASTNAVIGATION_DEMO=OFF -DRECASTNAVIGATION_TESTS=OFF \
    -DRECASTNAVIGATION_EXAMPLES=OFF
}

lz4() {
  cmake_library lz4 "$(src lz4)/build/cmake" -DBUILD_STATIC_LIBS=ON -DLZ4_BUILD_CLI=OFF \
    -DLZ4_BUILD_LEGACY_LZ4C=OFF -DLZ4_POSITION_INDEPENDENT_LIB=OFF
}

sqlite() {
  # Debian ships the full tree: the amalgamation is made on the host, then compiled for the web.
  local dir out="$build/sqlite"
  dir=$(src sqlite3)
  mkdir -p "$out"
  (cd "$out" && "$dir/configure" --disable-tcl >/dev/null && make -j "$jobs" sqlite3.c sqlite3.h >/dev/null)
  emcc -O2 -c "$out/sqlite3.c" -o "$out/sqlite3.o" -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION
  emar rcs "$prefix/lib/libsqlite3.a" "$out/sqlite3.o"
  cp "$out/sqlite3.h" "$dir/src/sqlite3ext.h" "$prefix/include/" 2>/dev/null || cp "$out/sqlite3.h" "$prefix/include/"
  write_pc sqlite3 "$(cat "$dir/VERSION")" "-lsqlite3" "" ""
}

freetype_harfbuzz() {
  cmake_library freetype "$(src freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  cmake_library harfbuzz "$(src harfbuzz)" -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF \
    -DHB_HAVE_GOBJECT=OFF -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF
  # HarfBuzz's CMake install writes no pkg-config file.
  write_pc harfbuzz 6.0.0 "-lharfbuzz" "/harfbuzz" "freetype2"
}

fribidi() {
  # Autotools: the triple wasm32-unknown-emscripten fails config.sub, plain wasm32 passes.
  local dir out="$build/fribidi"
  dir=$(src fribidi)
  mkdir -p "$out"
  (cd "$out" && emconfigure "$dir/configure" --host=wasm32 --prefix="$prefix" --enable-static \
    --disable-shared >/dev/null && emmake make -j "$jobs" -C lib install >/dev/null &&
    emmake make install-pkgconfigDATA >/dev/null)
}

header_libraries() {
  cmake_library fmt "$(src fmtlib)" -DFMT_TEST=OFF -DFMT_DOC=OFF
  cmake_library json "$(src nlohmann-json3)" -DJSON_BuildTests=OFF
  cmake_library cli11 "$(src cli11)" -DCLI11_BUILD_TESTS=OFF -DCLI11_BUILD_DOCS=OFF \
    -DCLI11_BUILD_EXAMPLES=OFF
  # Debian's stb pkg-config means a compiled library holding the implementations.
  local dir out="$build/stb"
  dir=$(src libstb)
  mkdir -p "$out" "$prefix/include/stb"
  cp "$dir"/stb_*.h "$prefix/include/stb/"
  printf '#define STB_IMAGE_IMPLEMENTATION\n#define STB_IMAGE_WRITE_IMPLEMENTATION\n#include <stb_image.h>\n#include <stb_image_write.h>\n' >"$out/stb.c"
  emcc -O2 -c "$out/stb.c" -I"$prefix/include/stb" -o "$out/stb.o"
  emar rcs "$prefix/lib/libstb.a" "$out/stb.o"
  write_pc stb 0.0 "-lstb" "/stb" ""
}

# write_pc NAME VERSION LIBS INCLUDE_SUBDIR REQUIRES
write_pc() {
  cat >"$prefix/lib/pkgconfig/$1.pc" <<PC
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: $1
Description: $1 for the web
Version: $2
Requires: $5
Libs: -L\${libdir} $3
Cflags: -I\${includedir}$4
PC
}

# Four at a time: SDL2's configure dominates, the others fill the cores beside it.
pids=() names=()
run() {
  local name=$1
  ("$name" >"$build/$name.log" 2>&1) &
  pids+=($!) names+=("$name")
}
run sdl2
run bullet
run freetype_harfbuzz
run header_libraries
wait_all() {
  local failed=0 i
  for i in "${!pids[@]}"; do
    wait "${pids[$i]}" || { echo "web: building ${names[$i]} failed (see $build/${names[$i]}.log)" >&2; failed=1; }
  done
  pids=() names=()
  return $failed
}
wait_all
run recast
run lz4
run sqlite
run fribidi
wait_all
