#!/usr/bin/env bash
# Builds the libraries the browser build links (zlib, libpng, FreeType, SDL2, SDL2_image,
# SDL2_ttf) with emscripten, from Debian's source packages, into a prefix under the build
# folder:
#
#   scripts/build-web-deps.sh [PREFIX]      (default: build-web/deps)
#
# The sources come through apt with a private sources list and lists folder (deb-src lines
# for the suites this machine already uses), so the machine's own apt setup is untouched.
# Only what the game needs is built: static libraries, no tools, tests or samples; SDL2
# with its emscripten video, audio and events, SDL2_image with its built-in PNG and JPEG
# reader, SDL2_ttf without HarfBuzz, FreeType on the same zlib as libpng. The prefix is
# cached library by library: a library is built again only when its recipe (its build
# function here and the compiler's version) changed or a library it is built on was
# built again in this run; a run with nothing to do says so and does not touch the
# network. Each library's log is kept in PREFIX/../deps-work/<name>.log, and a
# failure names the library and its log.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
prefix="$(realpath -m "${1:-$root/build-web/deps}")"
work="$(dirname "$prefix")/deps-work"
jobs="${MZ_WEB_DEPS_JOBS:-$(nproc)}"
packages=(zlib libpng1.6 freetype libsdl2 libsdl2-image libsdl2-ttf)

for tool in emcmake emcc apt-get tar; do
  if ! command -v "$tool" >/dev/null; then
    echo "build-web-deps: '$tool' is missing (scripts/install-deps.sh installs emscripten)" >&2
    exit 1
  fi
done

mkdir -p "$prefix"
mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/src" "$work/build"

# The package lists of the source archives, read once and only when a library's sources
# are not kept yet.
sources="$work/apt/sources.list"
apt_opts=(-o "Dir::Etc::SourceList=$sources" -o Dir::Etc::SourceParts=/dev/null
  -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt/cache" -o Debug::NoLocking=1
  -o APT::Sandbox::User=root)
lists_ready=""
read_lists() {
  [ -n "$lists_ready" ] && return 0
  # deb-src lines for the archives and suites of the machine's own deb lines (one-line and
  # deb822 formats), main component only.
  : >"$sources"
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    awk '$1 == "deb" { i = 2; if ($2 ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
                       print "deb-src " $i " " $(i + 1) " main" }' "$f" >>"$sources"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk 'BEGIN { RS = ""; FS = "\n" }
         { types = uris = suites = ""
           for (i = 1; i <= NF; i++) {
             if ($i ~ /^Types:/) types = $i; else if ($i ~ /^URIs:/) uris = $i; else if ($i ~ /^Suites:/) suites = $i }
           if (types !~ /deb/) next
           sub(/^URIs:[ \t]*/, "", uris); sub(/^Suites:[ \t]*/, "", suites)
           nu = split(uris, u, /[ \t]+/); ns = split(suites, s, /[ \t]+/)
           for (a = 1; a <= nu; a++) for (b = 1; b <= ns; b++) print "deb-src " u[a] " " s[b] " main" }' "$f" >>"$sources"
  done
  sort -u -o "$sources" "$sources"
  if [ ! -s "$sources" ]; then
    echo "build-web-deps: no Debian archive in this machine's apt sources to take source packages from" >&2
    exit 1
  fi
  echo "build-web-deps: reading the source package lists"
  if ! apt-get "${apt_opts[@]}" update >"$work/apt.log" 2>&1; then
    echo "build-web-deps: apt-get update failed (log: $work/apt.log)" >&2
    exit 1
  fi
  lists_ready=yes
}

# Fetches a source package's upstream tarball (kept between runs) and unpacks it into
# $work/build/<package>; prints the source folder.
unpack() {
  local pkg="$1" tarball dir
  tarball="$(find "$work/src" -maxdepth 1 -name "${pkg}_*.orig.tar.*" ! -name '*.asc' ! -name '*orig-*' | head -1)"
  if [ -z "$tarball" ]; then
    # The newest version first; an archive that lists a version but cannot serve it (a
    # security suite without sources, say) leaves the next one to try.
    local version fetched=""
    for version in $(apt-cache "${apt_opts[@]}" showsrc "$pkg" 2>>"$work/$pkg.log" |
      awk '/^Package:/ { p = $2 } /^Version:/ && p == "'"$pkg"'" { print $2 }' | sort -rV | uniq); do
      if (cd "$work/src" && apt-get "${apt_opts[@]}" source --download-only "$pkg=$version") >>"$work/$pkg.log" 2>&1; then
        fetched=yes
        break
      fi
    done
    if [ -z "$fetched" ]; then
      echo "build-web-deps: cannot fetch the source package '$pkg' (log: $work/$pkg.log)" >&2
      return 1
    fi
    tarball="$(find "$work/src" -maxdepth 1 -name "${pkg}_*.orig.tar.*" ! -name '*.asc' ! -name '*orig-*' | head -1)"
  fi
  mkdir -p "$work/build/$pkg"
  tar -xf "$tarball" -C "$work/build/$pkg" --strip-components=1
  echo "$work/build/$pkg"
}

# Configures, builds and installs one CMake project with emscripten's toolchain.
cmake_build() {
  local pkg="$1" src="$2"
  shift 2
  emcmake cmake -S "$src" -B "$src/_build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_POLICY_DEFAULT_CMP0074=NEW "$@" &&
    cmake --build "$src/_build" -j"$jobs" &&
    cmake --install "$src/_build"
}

build() {
  local pkg="$1" src start
  start=$(date +%s)
  if [ -z "$(find "$work/src" -maxdepth 1 -name "${pkg}_*.orig.tar.*" ! -name '*.asc' ! -name '*orig-*')" ]; then
    read_lists
  fi
  src="$(unpack "$pkg")" || exit 1
  echo "build-web-deps: building $pkg"
  if ! "build_$pkg" "$src" >>"$work/$pkg.log" 2>&1; then
    echo "build-web-deps: building '$pkg' failed (log: $work/$pkg.log); last lines:" >&2
    tail -20 "$work/$pkg.log" >&2
    exit 1
  fi
  echo "build-web-deps: $pkg built in $(($(date +%s) - start)) s"
}

build_zlib() {
  # Its CMake file wants Windows resources that Debian's tarball leaves out; the library
  # is a handful of C files.
  local src="$1" f objs=()
  mkdir -p "$src/_build" "$prefix/lib" "$prefix/include"
  for f in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees trees \
    uncompr zutil; do
    emcc -O2 -DHAVE_UNISTD_H -DHAVE_STDARG_H -c "$src/$f.c" -o "$src/_build/$f.o" || return 1
    objs+=("$src/_build/$f.o")
  done
  emar rcs "$prefix/lib/libz.a" "${objs[@]}" && cp "$src/zlib.h" "$src/zconf.h" "$prefix/include/"
}
build_libpng1.6() {
  cmake_build libpng1.6 "$1" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DPNG_TOOLS=OFF -DSKIP_INSTALL_PROGRAMS=ON -DZLIB_ROOT="$prefix" \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" -DM_LIBRARY=
}
build_freetype() {
  # Its gzip reader on our zlib: with its own copy the game would link zlib twice.
  cmake_build freetype "$1" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON \
    -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
}
build_libsdl2() {
  cmake_build libsdl2 "$1" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON \
    -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
}
build_libsdl2-image() {
  cmake_build libsdl2-image "$1" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
    -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF \
    -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF \
    -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_JPG_SAVE=OFF \
    -DSDL2_DIR="$prefix/lib/cmake/SDL2"
}
build_libsdl2-ttf() {
  cmake_build libsdl2-ttf "$1" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
    -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" \
    -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2"
}

# What each library is built on: a rebuilt one makes those on it build again.
declare -A built_on=(
  [zlib]="" [libpng1.6]="zlib" [freetype]="zlib" [libsdl2]=""
  [libsdl2-image]="libsdl2 libpng1.6 zlib" [libsdl2-ttf]="libsdl2 freetype"
)
emcc_version="$(emcc --version | head -1)"
declare -A rebuilt=()
total=$(date +%s)
for pkg in "${packages[@]}"; do
  recipe="$( (declare -f "build_$pkg" cmake_build; echo "$emcc_version") | sha256sum | cut -d' ' -f1)"
  stamp="$prefix/.built-$pkg"
  again=""
  for dep in ${built_on[$pkg]}; do [ -n "${rebuilt[$dep]:-}" ] && again=yes; done
  if [ -z "$again" ] && [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$recipe" ]; then
    continue
  fi
  rm -rf "${work:?}/build/$pkg"
  build "$pkg"
  echo "$recipe" >"$stamp"
  rebuilt[$pkg]=yes
done
if [ ${#rebuilt[@]} -eq 0 ]; then
  echo "build-web-deps: $prefix is up to date"
else
  echo "build-web-deps: built ${!rebuilt[*]} into $prefix in $(($(date +%s) - total)) s"
fi
