#!/usr/bin/env bash
# The web build's own dependencies, apart from the desktop's: Debian's emscripten and chromium
# (the test browser), and the C libraries the engine links, built for WebAssembly from Debian's
# source packages into build/web-deps/ (kept, so a second build starts at once). Sourced by web.sh
# and test.sh after scripts/install-deps.sh.

SKYRAID_WEB_PACKAGES=(emscripten chromium dpkg-dev python3)
# Debian source packages, in the order they are built (SDL2_ttf needs FreeType).
SKYRAID_WEB_SOURCES=(libsdl2 libsdl2-mixer libsdl2-ttf libsdl2-image freetype sqlite3)

skyraid_as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; return; fi
  if ! command -v sudo >/dev/null 2>&1; then
    echo "skyraid web: needs root for: $*" >&2
    return 1
  fi
  sudo "$@"
}

# Emscripten's own settings: Debian's cache is read-only, so the system libraries go to a
# writable cache of ours. Node needs Debian's module folder when the node on PATH is another.
skyraid_web_env() {
  local root=$1
  mkdir -p "$root/em-cache"
  cat > "$root/em-config.py" <<CONF
EMSCRIPTEN_ROOT = '/usr/share/emscripten'
LLVM_ROOT = '/usr/bin'
BINARYEN_ROOT = '/usr'
NODE_JS = '$(command -v node)'
CACHE = '$root/em-cache'
FROZEN_CACHE = False
LLVM_ADD_VERSION = '14'
CLANG_ADD_VERSION = '14'
CONF
  export EM_CONFIG="$root/em-config.py"
  export EM_CACHE="$root/em-cache"
  export NODE_PATH=/usr/share/nodejs
}

skyraid_install_web_packages() {
  local missing="" pkg
  for pkg in "${SKYRAID_WEB_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+="$pkg "
  done
  # Node and npm (the browser test's driver) may come from elsewhere than Debian: a working one is kept.
  command -v node >/dev/null 2>&1 && command -v npm >/dev/null 2>&1 || missing+="nodejs npm "
  [ -z "$missing" ] && return 0
  echo "Installing (web): $missing"
  export DEBIAN_FRONTEND=noninteractive
  # shellcheck disable=SC2086
  if ! skyraid_as_root apt-get install -y --no-install-recommends $missing; then
    skyraid_as_root apt-get update && skyraid_as_root apt-get install -y --no-install-recommends $missing
  fi
}

# apt-get source needs a deb-src entry; Debian's images ship only binary ones.
skyraid_ensure_deb_src() {
  if grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then return 0; fi
  echo "Adding Debian's bookworm source packages to apt"
  skyraid_as_root tee /etc/apt/sources.list.d/skyraid-deb-src.sources >/dev/null <<'SRC'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
  skyraid_as_root apt-get update
}

# Unpacks one source package under $1/src (once) and prints its folder.
skyraid_fetch_source() {
  local root=$1 package=$2 dir
  mkdir -p "$root/src"
  dir=$(compgen -G "$root/src/$package-[0-9]*/" | head -1)
  if [ -z "$dir" ]; then
    (cd "$root/src" && apt-get source -q "$package" >/dev/null) || { echo "skyraid web: apt-get source $package failed" >&2; return 1; }
    dir=$(compgen -G "$root/src/$package-[0-9]*/" | head -1)
  fi
  echo "${dir%/}"
}

# Builds one CMake source folder for WebAssembly and installs it into $root/prefix.
skyraid_web_cmake() {
  local root=$1 name=$2 src=$3; shift 3
  local build="$root/build/$name" log="$root/build/$name.log"
  mkdir -p "$build"
  echo "  $name"
  if ! { emcmake cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$root/prefix" \
           -DCMAKE_PREFIX_PATH="$root/prefix" -DCMAKE_FIND_ROOT_PATH="$root/prefix" -DBUILD_SHARED_LIBS=OFF "$@" &&
         cmake --build "$build" -j"${SKYRAID_JOBS:-$(nproc)}" && cmake --install "$build"; } >"$log" 2>&1; then
    tail -30 "$log" >&2
    echo "skyraid web: building $name for WebAssembly failed (log: $log)" >&2
    return 1
  fi
}

# SQLite's amalgamation (one C file) made from Debian's source package, compiled by the game's
# own web build.
skyraid_web_sqlite() {
  local root=$1 src=$2
  [ -f "$root/prefix/sqlite/sqlite3.c" ] && return 0
  echo "  sqlite3"
  local build="$root/build/sqlite3"
  mkdir -p "$build" "$root/prefix/sqlite"
  if ! { (cd "$build" && "$src/configure" --disable-tcl >/dev/null && make -j"${SKYRAID_JOBS:-$(nproc)}" sqlite3.c) &&
         cp "$build/sqlite3.c" "$build/sqlite3.h" "$root/prefix/sqlite/"; } >"$root/build/sqlite3.log" 2>&1; then
    tail -30 "$root/build/sqlite3.log" >&2
    echo "skyraid web: making sqlite3.c failed (log: $root/build/sqlite3.log)" >&2
    return 1
  fi
}

# Everything under build/web-deps; a finished library is not built again (its stamp).
skyraid_build_web_deps() {
  local root=$1 pkg dir
  skyraid_web_env "$root"
  if [ -f "$root/prefix/.done" ]; then return 0; fi
  skyraid_ensure_deb_src || return 1
  for pkg in "${SKYRAID_WEB_SOURCES[@]}"; do
    dir=$(skyraid_fetch_source "$root" "$pkg" 2>/dev/null) || return 1
    declare -g "SKYRAID_SRC_${pkg//-/_}=$dir"
  done
  echo "Building the web libraries into $root (once)"
  skyraid_web_once "$root" sdl2 "$SKYRAID_SRC_libsdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF || return 1
  skyraid_web_once "$root" freetype "$SKYRAID_SRC_freetype" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON || return 1
  skyraid_web_once "$root" sdl2_ttf "$SKYRAID_SRC_libsdl2_ttf" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
    -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_FREETYPE=ON || return 1
  skyraid_web_once "$root" sdl2_mixer "$SKYRAID_SRC_libsdl2_mixer" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
    -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_CMD=OFF || return 1
  skyraid_web_once "$root" sdl2_image "$SKYRAID_SRC_libsdl2_image" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF \
    -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF || return 1
  skyraid_web_sqlite "$root" "$SKYRAID_SRC_sqlite3" || return 1
  touch "$root/prefix/.done"
}

skyraid_web_once() {
  local root=$1 name=$2
  [ -f "$root/build/$name.done" ] && return 0
  skyraid_web_cmake "$@" && touch "$root/build/$name.done"
}
