#!/usr/bin/env bash
# Starts the game as a player does, on the current display, waits for the title's reply and closes it again.
set -euo pipefail
folder=$(mktemp -d)
"$(dirname "$0")/../play.sh" --debug --data-dir "$folder/data" >"$folder/log" 2>&1 &
game=$!
trap 'status=$?; kill -KILL $game 2>/dev/null || true; [ $status = 0 ] || cat "$folder/log"; rm -rf "$folder"' EXIT

for _ in $(seq 600); do
  grep -q Dump_End "$folder/log" && break
  kill -0 $game
  sleep 0.1
done
grep -q Dump_End "$folder/log"
kill -TERM $game
wait $game
if grep -q "Error in" "$folder/log"; then exit 1; fi
echo "The game started, reached its server and exited cleanly."
