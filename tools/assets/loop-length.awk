# Reads the bytes of a MIDI file (od -An -v -tu1) and prints its length in samples at `rate`.
# Prints the reason and fails unless it keeps one tempo and all voices end on the same bar line.

{ for (i = 1; i <= NF; i++) bytes[size++] = $i }

function fixed(count,    value) {
  while (count--) value = value * 256 + bytes[at++]
  return value
}

function variable(    value) {
  do value = value * 128 + bytes[at] % 128; while (bytes[at++] >= 128)
  return value
}

function fail(reason) {
  print reason
  exit 1
}

function read_meta(    kind, count, value) {
  kind = bytes[at++]
  count = variable()
  if (kind == TEMPO) {
    value = fixed(count)
    if (quarter_micros && value != quarter_micros) fail("changes its tempo")
    quarter_micros = value
    return
  }
  if (kind == METRE) bar_ticks = quarter_ticks * 4 * bytes[at] / 2 ^ bytes[at + 1]
  at += count
}

# Returns the track's length in ticks, or 0 when it plays no note.
function read_track(    end, ticks, status, kind, plays) {
  at += 4
  end = fixed(4)
  end += at
  while (at < end) {
    ticks += variable()
    if (bytes[at] >= 128) status = bytes[at++]
    kind = int(status / 16)
    if (status == META) read_meta()
    else at += (kind == PROGRAM || kind == PRESSURE) ? 1 : 2
    if (kind == NOTE_ON) plays = 1
  }
  return plays ? ticks : 0
}

END {
  NOTE_ON = 9; PROGRAM = 12; PRESSURE = 13; META = 255; TEMPO = 81; METRE = 88
  SLACK_TICKS = 30  # abc2midi closes a track a moment after its last bar.

  at = 12
  quarter_ticks = fixed(2)
  while (at < size) {
    ticks = read_track()
    if (!ticks) continue
    count = int(ticks / bar_ticks + 0.5)
    if ((ticks - count * bar_ticks) ^ 2 > SLACK_TICKS ^ 2) fail("has a voice that is not a whole number of bars")
    if (bars && count != bars) fail("has one voice of " bars " bars and another of " count)
    bars = count
  }
  if (!bars) fail("holds no notes")
  printf "%d\n", bars * bar_ticks / quarter_ticks * quarter_micros / 1e6 * rate + 0.5
}
