#!/usr/bin/env bash
# Runs clang-tidy, with the checks of .clang-tidy, over every source of the game, its tests and its tools, and fails
# on any finding. Give file names to check only those.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/setup.sh
install_packages clang-tidy-19
[ -f build/release/compile_commands.json ] || cmake --preset release >/dev/null
# clang cannot read the compiler's precompiled headers: check each file with its own includes.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sed -E 's/-Winvalid-pch -include [^ ]*cmake_pch\.hxx//' build/release/compile_commands.json >"$work/compile_commands.json"
if [ $# -eq 0 ]; then mapfile -t files < <(git ls-files 'src/*.cpp' 'tests/*.cpp' 'tools/*.cpp'); else files=("$@"); fi
printf '%s\n' "${files[@]}" | xargs -P "$(nproc)" -n 4 clang-tidy-19 -p "$work" --quiet >"$work/findings" 2>&1 || true
if grep -E -A3 'warning:|error:' "$work/findings"; then exit 1; fi
echo "clang-tidy: ${#files[@]} files, no findings"
