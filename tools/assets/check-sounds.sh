#!/bin/bash
# check-sounds.sh BUILT_SOUNDS_DIR: measures the built file of every tune and effect, and fails if one is out of bounds.

here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=tools/assets/sound-common.sh
source "$here/sound-common.sh"

where=$0
(($# == 1)) || fail "expected one argument, the folder that holds BGM/ and SE/"
built=$1
sources=$here/../../assets/Sounds
faults=0

fault() {
  echo "$file: $*" >&2
  faults=$((faults + 1))
}

# expect WHAT VALUE LOW HIGH: adds the value to the file's row of the report.
expect() {
  row+=$(printf '  %s %6.2f' "$1" "$2")
  holds "$2 >= $3 && $2 <= $4" || fault "$1 is $2, outside $3 to $4"
}

# How sharply the wave bends at the loop point, as a multiple of its sharpest bend in the millisecond on either side.
seam_jump() {
  { sox "$1" -t f32 - trim -44s && sox "$1" -t f32 - trim 0 44s; } | od -An -v -tf4 -w8 | awk '
    { wave[NR] = $1 + $2 }
    END {
      for (i = 2; i < NR; i++) {
        bend = (wave[i - 1] - 2 * wave[i] + wave[i + 1]) ^ 2
        side = i == 44 || i == 45 ? "seam" : "near"
        if (bend > sharpest[side]) sharpest[side] = bend
      }
      printf "%.3f", sqrt(sharpest["seam"]) / (sqrt(sharpest["near"]) + 0.01)  # 0.01: too small to hear
    }'
}

check_tune() {
  expect channels "$(soxi -c "$file")" 2 2
  expect seconds "$(soxi -D "$file")" 10 120
  expect peak "$(peak "$file")" -12 -0.5
  expect loudness "$(tune_loudness "$file")" $((TUNE_LOUDNESS - 2)) $((TUNE_LOUDNESS + 1))
  expect head "$(statistic 'RMS lev dB' "$file" trim 0 0.05)" -40 0
  expect tail "$(statistic 'RMS lev dB' "$file" trim -0.05)" -45 0
  expect jump "$(seam_jump "$file")" 0 2
}

check_effect() {
  expect bits "$(soxi -b "$file")" 16 16
  expect seconds "$(soxi -D "$file")" 0.04 3
  expect peak "$(peak "$file")" -20 -0.5
  expect loudness "$(effect_loudness "$file")" $((EFFECT_LOUDNESS - 9)) $((EFFECT_LOUDNESS + 2))
  expect head "$(peak "$file" trim 0 0.05)" -40 0  # A late start feels like lag.
  expect tail "$(peak "$file" trim -10s)" -200 -60 # A sudden end clicks.
}

# check_all KIND FOLDER SOURCE_SUFFIX BUILT_SUFFIX
check_all() {
  local source name
  for source in "$sources/$2"/*."$3"; do
    name=$2/$(basename "$source" ".$3").$4
    file=$built/$name
    if [[ $(soxi -r "$file" 2>/dev/null) != "$RATE" ]]; then
      fault "is missing, unreadable or not at $RATE Hz"
      continue
    fi
    row=$(printf '%-20s' "$name")
    "check_$1"
    echo "$row"
  done
}

check_all tune BGM abc ogg
check_all effect SE sfx wav
((faults == 0)) || fail "$faults fault(s)"
