#!/usr/bin/env bash
# Installs what is missing, builds the game and its server, and starts the game. Options go to the game: try --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
(
  cd "$root"
  . tools/setup.sh
  install_packages
  build release urchin urchin-server
)
exec "$root/build/release/bin/urchin" "$@"
