# Shared by play.sh, test.sh and CI. Source it from the project's folder.

# install_packages [EXTRA...]: installs what is missing of tools/packages.txt and the extras.
install_packages() {
  local wanted installed missing sudo=()
  wanted=$( (grep -v '^#' tools/packages.txt; printf '%s\n' "$@") | grep . | sort -u)
  if ! command -v apt-get >/dev/null; then
    [ -d build ] || echo "This is not a Debian system. Please install the equivalents of:" $wanted >&2
    return 0
  fi
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null |
    sed -n 's/^installed //p' | sort -u) || true
  missing=$(comm -23 <(echo "$wanted") <(echo "$installed"))
  [ -n "$missing" ] || return 0
  if [ "$(id -u)" != 0 ] && ! command -v sudo >/dev/null; then
    echo "These packages are missing, and installing them takes root or sudo:" >&2
    echo "  apt-get install" $missing >&2
    echo "Run this again as root or with sudo installed, or first run that command as root." >&2
    return 1
  fi
  echo "Installing:" $missing
  [ "$(id -u)" = 0 ] || sudo=(sudo)
  if ! { "${sudo[@]}" apt-get update -qq &&
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing; }; then
    echo "They could not be installed. Install them as root, then run this again:" >&2
    echo "  apt-get install" $missing >&2
    return 1
  fi
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset"
  cmake --build --preset "$preset" ${1:+--target "$@"}
}
