# Sourced by the other scripts: finds the project, installs what is missing, builds.
# Nothing here reads standard input or writes to standard output; those belong to the program that is run.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_packages=(g++ make cmake libntl-dev)

has_header() {
  c++ -E -x c++ - <<<"#include <$1>" >/dev/null 2>&1
}

# Looks for what a Debian package provides, so that it is also found when it came from elsewhere.
is_installed() {
  case $1 in
    g++) command -v c++ >/dev/null ;;
    libntl-dev) has_header NTL/version.h ;;
    libgtest-dev) has_header gtest/gtest.h ;;
    *) type -P "$1" >/dev/null ;;
  esac
}

install_missing() {
  local package missing=() as_root=()
  for package in "$@"; do
    is_installed "$package" || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  if ! command -v apt-get >/dev/null; then
    echo "Please install these (Debian's names), then try again: ${missing[*]}" >&2
    exit 1
  fi
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing ${missing[*]} ..." >&2
  # One unreachable package source need not prevent the installation.
  "${as_root[@]}" apt-get update -qq </dev/null >&2 || true
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" </dev/null >&2
}

# Shows the command's output only if it fails.
quietly() {
  local log
  log=$("$@" </dev/null 2>&1) || {
    echo "$log" >&2
    exit 1
  }
}

# Builds the named programs into build/bin, without a word when they are there already.
build_programs() {
  local name
  install_missing "${build_packages[@]}"
  [[ -f $root/build/Makefile || -f $root/build/build.ninja ]] || quietly cmake -S "$root" -B "$root/build"
  for name in "$@"; do
    [[ -x $root/build/bin/$name ]] || echo "Building $name ..." >&2
    quietly cmake --build "$root/build" --parallel "$(getconf _NPROCESSORS_ONLN)" --target "$name"
  done
}
