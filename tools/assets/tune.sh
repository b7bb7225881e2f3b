#!/bin/bash
# tune.sh SRC.abc OUT.ogg: renders a score as a seamless loop of whole bars. See docs/sound.md.

here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=tools/assets/sound-common.sh
source "$here/sound-common.sh"
begin_build "$@"

compile_score "$src" "$work/score.mid"
samples=$(od -An -v -tu1 "$work/score.mid" | awk -v rate=$RATE -f "$here/loop-length.awk") || fail "$samples"
play_score "$work/score.mid" "$work/raw.wav" synth.reverb.room-size=0.55 synth.reverb.level=0.6

# Thin the deep bass and hold down the peaks (those 9 dB over the mean), so that a plucked tune can be as loud as a
# bowed one. Filters come before the cut: afterwards they would leave a step at the loop point.
gain=$(calc "-32 - ($(tune_loudness "$work/raw.wav"))")
sox "$work/raw.wav" "$work/take.wav" gain "$gain" highpass 40 bass -3 110 \
  compand 0.001,0.06 -80,-80,-23,-23,0,-18 0 -90 0.003

# What rings on after the last bar is mixed into the first, where it would be heard if the band played on.
sox "$work/take.wav" "$work/tail.wav" trim "${samples}s" fade t 0 -0 0.5
sox -m -v 1 "$work/take.wav" -v 1 "$work/tail.wav" "$work/loop.wav" trim 0 "${samples}s"

gain=$(levelling_gain "$work/loop.wav" "$(tune_loudness "$work/loop.wav")" $TUNE_LOUDNESS)
sox "$work/loop.wav" -C 4 --comment '' "$work/loop.ogg" gain "$gain"
finish_build "$work/loop.ogg"
