# shellcheck shell=bash disable=SC2034
# What tune.sh, effect.sh and check-sounds.sh share. Sourced, not run.

set -euo pipefail
export LC_ALL=C  # Decimal points, whatever the user's language.

readonly RATE=44100
readonly TUNE_LOUDNESS=-20    # dB, over the whole tune
readonly EFFECT_LOUDNESS=-14  # dB, over an effect's loudest 50 ms
readonly PEAK_CEILING=-2      # dB; leaves room for the Ogg encoder's overshoot
readonly SOUNDFONT=${SOUNDFONT:-/usr/share/sounds/sf2/TimGM6mb.sf2}
readonly SYNTH=${SYNTH:-urchin-synth} # tools/assets/synth.cpp, which the build makes

# Repeatable noise and stream numbers, no dither, and only errors on the terminal.
sox() { command sox -R -D -V1 "$@"; }

# Reports a fault at $where (the source, with its line when known) and ends the script.
fail() {
  echo "$where: $*" >&2
  exit 1
}

# begin_build SRC OUT: sets $src, $out and the scratch folder $work. A failed build leaves no OUT, old or new.
begin_build() {
  where=$0
  (($# == 2)) || fail "expected two arguments, SRC and OUT"
  src=$1 out=$2 where=$1
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  set -E
  trap 'fail "could not be rendered"' ERR
  rm -f "$out"
  [[ -r $src ]] || fail "cannot be read"
}

# finish_build FILE: moves the finished FILE to $out.
finish_build() {
  mkdir -p "$(dirname "$out")"
  mv "$1" "$out"
}

# compile_score ABC MIDI. abc2midi exits with 0 after most mistakes, so its messages decide.
compile_score() {
  local messages
  messages=$(abc2midi "$1" -o "$2" 2>&1) || fail "$messages"
  if messages=$(grep -iE 'error|warning' <<<"$messages"); then fail "$messages"; fi
  [[ -s $2 ]] || fail "holds no tune"
}

# play_score MIDI WAV [SYNTHESISER SETTING=VALUE...]
play_score() {
  local messages
  [[ -r $SOUNDFONT ]] || fail "needs the soundfont $SOUNDFONT (package timgm6mb-soundfont)"
  command -v "$SYNTH" >/dev/null || fail "needs $SYNTH, which the build makes in its bin/; set SYNTH to its path"
  messages=$("$SYNTH" "$SOUNDFONT" "$1" "$2" synth.sample-rate=$RATE synth.gain=0.3 "${@:3}" 2>&1) || fail "$messages"
}

# statistic NAME FILE [SOX EFFECT...]: one row of sox's "stats", over all channels.
statistic() {
  sox "$2" -n "${@:3}" stats 2>&1 | awk -v name="$1" '
    index($0, name) == 1 { $0 = substr($0, length(name) + 1); print ($1 == "-inf" ? -200 : $1) }'
}

peak() { statistic 'Pk lev dB' "$@"; }

# Loudness leaves out the deep bass, which moves a meter far more than it does the ear.
tune_loudness() { statistic 'RMS lev dB' "$1" highpass -1 120; }
effect_loudness() { statistic 'RMS Pk dB' "$1" highpass -1 120 pad 0.3 0.3; }

# calc EXPRESSION: arithmetic with fractions.
calc() { awk "BEGIN { printf \"%.6f\", ($1) }"; }

# holds CONDITION: comparison with fractions.
holds() { awk "BEGIN { exit !($1) }"; }

# levelling_gain FILE LOUDNESS TARGET: the gain in dB that reaches TARGET, or as near as the peak allows.
levelling_gain() {
  holds "$2 > -90" || fail "is silent"
  local wanted="$3 - ($2)" room
  room="$PEAK_CEILING - ($(peak "$1"))"
  calc "$wanted < $room ? $wanted : $room"
}
