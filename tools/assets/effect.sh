#!/bin/bash
# effect.sh SRC.sfx OUT.wav: mixes the layers of a recipe into a mono 16-bit effect. See docs/sound.md.

# shellcheck source=tools/assets/sound-common.sh
source "$(dirname "${BASH_SOURCE[0]}")/sound-common.sh"
begin_build "$@"

readonly HEADROOM=-20             # dB kept free while layers are filtered and summed
readonly SYNTH_RATE=$((RATE * 4)) # Square and sawtooth waves would alias at the output rate.

length='' level=0 room=0
layers=()

need_numbers() {
  local word
  for word; do [[ $word =~ ^-?[0-9]+(\.[0-9]+)?$ ]] || fail "expected a number, not '$word'"; done
}

# envelope SHAPE SECONDS: prints the sox effects that give a layer its shape.
envelope() {
  case $1 in
    pluck) echo "fade t 0.002 $2 $(calc "$2 - 0.003") fade t 0 $2 $(calc "$2 - 0.003")" ;;
    hold) echo "fade h 0.005 $2 $(calc "$2 * 0.3")" ;;
    arch) echo "fade h $(calc "$2 * 0.4") $2 $(calc "$2 * 0.59")" ;;
    swell) echo "fade t $(calc "$2 * 0.88") $2 $(calc "$2 * 0.11")" ;;
    *) return 1 ;;
  esac
}

# add_layer START GAIN INPUT [SOX EFFECT...]: GAIN is the layer's peak, relative to the other layers.
add_layer() {
  local file=$work/layer${#layers[@]}.wav
  sox "$3" -c 1 -e float -b 32 "$file" "${@:4}" gain -n "$(calc "$HEADROOM + $2")" pad "$1"
  layers+=(-v 1 "$file")
}

# add_synth KIND START GAIN SECONDS SHAPE ...: a tone, noise or wind line.
add_synth() {
  (($# >= 7)) || [[ $1 == noise && $# == 6 ]] || fail "too few values for $1"
  local kind=$1 start=$2 gain=$3 seconds=$4 shape=$5 source fades
  need_numbers "$start" "$gain" "$seconds"
  fades=$(envelope "$shape" "$seconds") || fail "unknown shape '$shape'"
  shift 5
  case $kind in
    # sox's smooth glide (/) falls only with a sine; its cycle-by-cycle glide (-) falls with any wave.
    tone) source="$1 ${2/\//-} gain $HEADROOM" && shift 2 ;;
    noise) source="${1}noise gain $HEADROOM" && shift ;;
    # Low noise times a sine is a band of noise around that sine, and unlike a filter the sine can glide.
    wind) source="whitenoise gain $HEADROOM lowpass $1 synth $seconds sine fmod $2" && shift 2 ;;
  esac
  # shellcheck disable=SC2086 # Both are lists of words.
  {
    sox -r $SYNTH_RATE -n -r $RATE -e float -b 32 "$work/raw.wav" synth "$seconds" $source
    add_layer "$start" "$gain" "$work/raw.wav" "$@" $fades
  }
}

# add_notes START GAIN STEP INSTRUMENT ABC...
add_notes() {
  (($# >= 5)) || fail "too few values for notes"
  need_numbers "${@:1:4}"
  local tempo
  tempo=$(calc "15 / $3")
  printf '%s\n' X:1 T:Layer M:none L:1/16 "Q:1/4=${tempo%.*}" K:C "%%MIDI program $4" '%%MIDI beat 100 100 100 1' \
    '%%MIDI chordattack 0' "${*:5}" >"$work/notes.abc"
  compile_score "$work/notes.abc" "$work/notes.mid"
  play_score "$work/notes.mid" "$work/notes.wav" synth.reverb.active=0 synth.chorus.active=0
  add_layer "$1" "$2" "$work/notes.wav" remix -
}

line=0
while read -ra words || ((${#words[@]})); do
  where=$src:$((++line))
  case ${words[0]:-#} in
    \#*) ;;
    length | level | room)
      need_numbers "${words[*]:1}"
      declare "${words[0]}=${words[1]}"
      ;;
    tone | noise | wind) add_synth "${words[@]}" ;;
    notes) add_notes "${words[@]:1}" ;;
    *) fail "unknown line '${words[0]}'" ;;
  esac
done <"$src"
where=$src
[[ $length ]] || fail "has no length"
((${#layers[@]})) || fail "has no layer"

# The silent bed gives the reverberation time to ring, and gives sox the two inputs that it needs to mix.
sox -n -r $RATE -c 1 "$work/bed.wav" trim 0 "$length"
reverb=()
if holds "$room > 0"; then reverb=(reverb "$room" 50 70 0 0 -4); fi
sox -m -v 1 "$work/bed.wav" "${layers[@]}" "$work/mix.wav" "${reverb[@]}" highpass 35 lowpass 11000 \
  fade h 0.001 "$length" "$(calc "$length * 0.25")"

gain=$(levelling_gain "$work/mix.wav" "$(effect_loudness "$work/mix.wav")" "$(calc "$EFFECT_LOUDNESS + $level")")
sox "$work/mix.wav" -e signed -b 16 "$work/effect.wav" gain "$gain"
finish_build "$work/effect.wav"
