#!/bin/bash
# check-synth.sh SYNTHESISER: plays a short score whole and then cut short, which must fail by the score's name and
# leave no file of silence behind.

here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=tools/assets/sound-common.sh
source "$here/sound-common.sh"

where=$0
(($# == 1)) || fail "expected one argument, the synthesiser"
synth=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf '%s\n' X:1 T:Scale M:4/4 L:1/8 Q:1/4=120 K:C 'CDEF GABc|' >"$work/scale.abc"
compile_score "$work/scale.abc" "$work/whole.mid"
"$synth" "$SOUNDFONT" "$work/whole.mid" "$work/whole.wav" || fail "cannot play a whole score"
seconds=$(command sox --i -V1 -D "$work/whole.wav") # without sox()'s options, which --i does not take
holds "$seconds > 1" || fail "played a whole score as $seconds s"

for keep in 100 30 14; do
  head -c "$keep" "$work/whole.mid" >"$work/cut.mid"
  rm -f "$work/cut.wav"
  if messages=$("$synth" "$SOUNDFONT" "$work/cut.mid" "$work/cut.wav" 2>&1); then
    fail "took the score cut after $keep bytes for a whole one"
  fi
  [[ $messages == *"$work/cut.mid"* ]] || fail "did not name the score cut after $keep bytes: $messages"
  [[ ! -e $work/cut.wav ]] || fail "left a file for the score cut after $keep bytes"
done
