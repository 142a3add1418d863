#!/usr/bin/env bash
# Set-up for a Debian 12 machine: installs what is missing, builds into build/,
# then either starts Ombrix ("run [FILE]") or runs every test ("test"); or builds
# a Release under AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ and runs every test there ("sanitize").
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$top/build"

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libqscintilla2-qt6-dev
  libbenchmark-dev python3 python3-pygments
  clang libclang-rt-14-dev
  fonts-liberation xvfb xauth x11-utils xdotool imagemagick
)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq </dev/null
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
}

build_all() {
  [ -f "$build/build.ninja" ] || cmake -S "$top" -B "$build" -G Ninja
  cmake --build "$build"
}

sanitize_all() {
  local dir="$top/build-asan"
  local flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
  [ -f "$dir/build.ninja" ] || cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DOMBRIX_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags"
  cmake --build "$dir"
  cd "$dir"
  ASAN_OPTIONS="${ASAN_OPTIONS:-detect_stack_use_after_return=1}" \
  UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}" \
    ctest --output-on-failure -j"${CTEST_PARALLEL_LEVEL:-$(nproc)}"
}

run_program() {
  if [ -n "${DISPLAY:-}" ]; then
    exec "$build/ombrix" "$@"
  fi
  # No display: show the window in a virtual X server and keep a screenshot.
  local shot="$build/screenshot.png"
  xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    "$0" "${@:2}" & pid=$!
    sleep 4
    import -window root "$1"
    kill $pid 2>/dev/null; wait $pid 2>/dev/null || true
  ' "$build/ombrix" "$shot" "$@"
  echo "No display: Ombrix ran in a virtual X server; screenshot saved to $shot"
}

case "${1:-}" in
  run)  shift; install_missing; build_all; run_program "$@" ;;
  test) install_missing; build_all; cd "$build" && ctest --output-on-failure -j"$(nproc)" ;;
  sanitize) install_missing; sanitize_all ;;
  *)    echo "usage: $0 run [FILE] | test | sanitize" >&2; exit 2 ;;
esac
