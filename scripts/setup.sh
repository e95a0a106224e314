# shellcheck shell=bash
# What the scripts beside this one share. They source it.

set -euo pipefail
root=$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)

# Prints the packages that one section of packages.txt names.
packages_of() {
  awk -v wanted="[$1]" '/^\[/ { section = $0; next } section == wanted && /^[a-z]/ { print $1 }' \
    "$root/scripts/packages.txt"
}

# Installs what is missing of the given sections.
install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: see scripts/packages.txt for what the build needs." >&2
    return
  fi

  local section package missing=() sudo=()
  for section in "$@"; do
    for package in $(packages_of "$section"); do
      [[ $(dpkg-query --show --showformat='${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] ||
        missing+=("$package")
    done
  done
  ((${#missing[@]})) || return 0

  echo "Installing: ${missing[*]}" >&2
  if ((EUID != 0)); then
    command -v sudo >/dev/null || {
      echo "There is no sudo here. As root, run: apt-get install ${missing[*]}" >&2
      exit 1
    }
    sudo=(sudo)
  fi
  # One source that cannot be reached need not stop the others from serving.
  "${sudo[@]}" apt-get update -qq >&2 || true
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends "${missing[@]}" \
    >&2 </dev/null
}

# Builds the given targets as players run them.
build_release() {
  install_packages game
  [[ -f $root/build/release/build.ninja ]] || cmake -S "$root" --preset release -DCUSHION_TESTS=OFF >/dev/null
  cmake --build "$root/build/release" --target "$@" >&2
}
