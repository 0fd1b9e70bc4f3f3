#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need, when any is missing.
# Sourced by run.sh and test.sh; scripts/fuzz.sh asks for the fuzzing packages too.

SKYRAID_PACKAGES=(
  g++ cmake make pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  fonts-nanum fonts-dejavu-core
  nlohmann-json3-dev libcli11-dev libsqlite3-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth libgl1-mesa-dri python3
)

# Only for scripts/fuzz.sh: clang with its libFuzzer and sanitizer runtimes.
SKYRAID_FUZZ_PACKAGES=(clang libclang-rt-14-dev)

# skyraid_missing_packages [fuzz]
skyraid_missing_packages() {
  local pkg wanted=("${SKYRAID_PACKAGES[@]}")
  [ "${1:-}" = fuzz ] && wanted+=("${SKYRAID_FUZZ_PACKAGES[@]}")
  for pkg in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || echo "$pkg"
  done
}

# skyraid_install_deps [fuzz]
skyraid_install_deps() {
  local missing
  missing=$(skyraid_missing_packages "${1:-}" | tr '\n' ' ')
  [ -z "${missing// /}" ] && return 0

  local as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "skyraid: missing Debian packages: $missing" >&2
      echo "skyraid: run as root or install sudo, or install them yourself: apt-get install -y $missing" >&2
      return 1
    fi
    as_root=(sudo)
  fi

  echo "Installing: $missing"
  export DEBIAN_FRONTEND=noninteractive
  # shellcheck disable=SC2086
  if ! "${as_root[@]}" apt-get install -y --no-install-recommends $missing; then
    "${as_root[@]}" apt-get update && "${as_root[@]}" apt-get install -y --no-install-recommends $missing
  fi
}
