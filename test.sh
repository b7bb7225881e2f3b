#!/usr/bin/env bash
# Installs what is missing, builds with the sanitizers and runs every test. Options go to CTest: try -R Title.
set -euo pipefail
cd "$(dirname "$0")"
. tools/setup.sh
install_packages
build sanitize
env -u DISPLAY -u WAYLAND_DISPLAY ctest --preset sanitize --parallel "$(nproc)" --no-tests=error "$@"
