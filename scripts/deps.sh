# Sourced by ./play and ./test: installs the Debian packages the build needs.
HOLDLINE_PACKAGES=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libcairo2-dev libpixman-1-dev libpugixml-dev libssl-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev fonts-wqy-microhei gettext
  libpng-dev libcli11-dev libxxhash-dev desktop-file-utils appstream python3
)
# Only bench/render: a display server and SDL's testsprite2 to draw beside.
HOLDLINE_BENCH_PACKAGES=(xvfb libsdl2-tests)

holdline_missing_packages() {
  local pkg missing=()
  for pkg in "${HOLDLINE_PACKAGES[@]}" "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  echo "${missing[@]}"
}

holdline_ensure_deps() {
  command -v dpkg-query >/dev/null 2>&1 || return 0   # not Debian: trust the system
  local missing extra=()
  [ "${HOLDLINE_PRESET:-default}" = clang ] && extra+=(clang-14)
  # libFuzzer's runtime: only ./fuzz needs it.
  [ "${HOLDLINE_PRESET:-default}" = fuzz ] && extra+=(clang-14 libclang-rt-14-dev)
  missing=$(holdline_missing_packages "${extra[@]}" "$@")
  [ -z "$missing" ] && return 0
  echo "Installing missing packages: $missing"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  # shellcheck disable=SC2086
  if ! $sudo apt-get install -y --no-install-recommends $missing; then
    $sudo apt-get update
    # shellcheck disable=SC2086
    $sudo apt-get install -y --no-install-recommends $missing
  fi
}

holdline_build() {
  local preset="${HOLDLINE_PRESET:-default}"
  local dir="build"
  [ "$preset" != "default" ] && dir="build-$preset"
  if [ ! -f "$dir/build.ninja" ]; then
    cmake --preset "$preset" >/dev/null
  fi
  cmake --build "$dir" -j "$(nproc)"
  HOLDLINE_BUILD_DIR="$dir"
}
