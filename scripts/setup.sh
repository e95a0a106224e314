# shellcheck shell=bash
# What the scripts beside this one share. They source it. What the package manager and the build print goes to logs
# under build/, and the terminal hears of it only when a step fails.

set -euo pipefail
root=$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)

# Prints the packages that one section of packages.txt names.
packages_of() {
  awk -v wanted="[$1]" '/^\[/ { section = $0; next } section == wanted && /^[a-z]/ { print $1 }' \
    "$root/scripts/packages.txt"
}

# A path as the person at the terminal would type it: from the current folder, where it lies below that.
shown() {
  if [[ $1 == "$PWD"/* ]]; then echo "${1#"$PWD"/}"; else echo "$1"; fi
}

# Says that a step failed, with the end of its log. Returns 1, so that the caller stops or counts it.
show_failure() {
  echo "That failed. The end of $(shown "$1"):" >&2
  tail -n 30 "$1" | sed 's/^/  /' >&2
  return 1
}

# Runs a command with all of its output added to a log.
logged() {
  local log=$1
  shift
  mkdir -p "$(dirname "$log")"
  "$@" >>"$log" 2>&1 </dev/null || show_failure "$log"
}

# Installs what is missing of the given sections.
install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: see scripts/packages.txt for what the build needs." >&2
    return
  fi

  local section package missing=() sudo=() log=$root/build/install.log
  for section in "$@"; do
    for package in $(packages_of "$section"); do
      [[ $(dpkg-query --show --showformat='${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] ||
        missing+=("$package")
    done
  done
  ((${#missing[@]})) || return 0

  if ((EUID != 0)); then
    command -v sudo >/dev/null || {
      echo "There is no sudo here. As root, run: apt-get install ${missing[*]}" >&2
      exit 1
    }
    sudo=(sudo)
  fi
  echo "Installing from Debian what the build needs${sudo:+, with sudo}: ${missing[*]}." >&2
  echo "They bring others with them, which takes a minute or more." \
    "The package manager's output goes to $(shown "$log")." >&2
  mkdir -p "$(dirname "$log")"
  # Installs are rare, and each one is kept.
  echo "== $(date '+%F %T'): installing ${missing[*]}" >>"$log"
  # A password, if sudo wants one, is asked for here, on the terminal, and not in the log.
  ((${#sudo[@]} == 0)) || sudo true
  # One source that cannot be reached need not stop the others from serving.
  "${sudo[@]}" apt-get update >>"$log" 2>&1 </dev/null || true
  logged "$log" "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    "${missing[@]}" || exit 1
}

# Builds the given targets of one build folder. Says `note` first if there is anything to build, and nothing at all if
# there is not. The log keeps the output of the last run that did something: with `fresh` set, such a run starts it
# anew; otherwise it is added to what the caller has logged already.
build_quietly() {
  local folder=$1 log=$2 note=$3 fresh=$4
  shift 4
  # Ninja names each step that it runs; the check of the globbed folders runs every time, and builds nothing.
  cmake --build "$folder" --target "$@" </dev/null 2>&1 |
    awk -v file="$log" -v note="$note" -v fresh="$fresh" '
      function flush(i) {
        if (!opened && fresh) printf "" > file
        opened = 1
        for (i = 1; i <= held; ++i) print kept[i] >> file
        held = 0
        fflush(file)
      }
      { kept[++held] = $0 }
      /^ninja: no work to do/ { idle = 1 }
      !said && /^\[[0-9]+\/[0-9]+\]/ && !/Re-checking globbed directories/ {
        if (note != "") print note > "/dev/stderr"
        said = 1
      }
      said { flush() }
      END { if (!said && !idle) flush() }' || show_failure "$log"
}

# Builds the given targets as players run them.
build_release() {
  install_packages game
  local folder=$root/build/release log=$root/build/release/build.log
  local note="Building the game. Its output goes to $(shown "$log")." fresh=1
  mkdir -p "$folder"
  if [[ ! -f $folder/build.ninja ]]; then
    echo "Building the game for the first time, which takes a minute or two. Its output goes to $(shown "$log")." >&2
    note=""
    fresh=0
    : >"$log"
    logged "$log" cmake -S "$root" --preset release -DCUSHION_TESTS=OFF || exit 1
  fi
  build_quietly "$folder" "$log" "$note" "$fresh" "$@" || exit 1
}
