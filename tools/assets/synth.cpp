// Plays a MIDI file on a soundfont into a 32-bit float WAV file, as fast as the machine allows.
// Usage: urchin-synth SOUNDFONT SCORE.mid OUT.wav [SETTING=VALUE...], with the synthesiser's own setting names, such
// as synth.sample-rate=44100 synth.gain=0.3 synth.reverb.active=0.
// Being a library call, the render needs no sound device and leaves nothing installed that could start by itself.

#include <fluidsynth.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

struct Release {
  void operator()(fluid_settings_t* settings) const { delete_fluid_settings(settings); }
  void operator()(fluid_synth_t* synth) const { delete_fluid_synth(synth); }
  void operator()(fluid_player_t* player) const { delete_fluid_player(player); }
  void operator()(fluid_file_renderer_t* renderer) const { delete_fluid_file_renderer(renderer); }
};
template <typename T>
using Owned = std::unique_ptr<T, Release>;

// Counts the events that the player hands on to the synthesiser, as its own handler would take them.
struct Played {
  fluid_synth_t* synth = nullptr;
  long events = 0;
};

int HandOn(void* data, fluid_midi_event_t* event) {
  auto* played = static_cast<Played*>(data);
  ++played->events;
  return fluid_synth_handle_midi_event(played->synth, event);
}

int Fail(const std::string& what) {
  std::fprintf(stderr, "urchin-synth: %s\n", what.c_str());
  return 1;
}

// Sets NAME=VALUE by the kind of value that the setting takes.
bool Apply(fluid_settings_t* settings, const std::string& assignment) {
  const size_t equals = assignment.find('=');
  if (equals == std::string::npos) return false;
  const std::string name = assignment.substr(0, equals);
  const char* value = assignment.c_str() + equals + 1;
  char* end = nullptr;
  switch (fluid_settings_get_type(settings, name.c_str())) {
    case FLUID_NUM_TYPE: {
      const double number = std::strtod(value, &end);
      return *value && !*end && fluid_settings_setnum(settings, name.c_str(), number) == FLUID_OK;
    }
    case FLUID_INT_TYPE: {
      const long number = std::strtol(value, &end, 10);
      return *value && !*end && fluid_settings_setint(settings, name.c_str(), static_cast<int>(number)) == FLUID_OK;
    }
    case FLUID_STR_TYPE: return fluid_settings_setstr(settings, name.c_str(), value) == FLUID_OK;
    default: return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: urchin-synth SOUNDFONT SCORE.mid OUT.wav [SETTING=VALUE...]\n");
    return 2;
  }
  if (!fluid_is_midifile(argv[2])) return Fail(std::string(argv[2]) + " is no MIDI file");
  const Owned<fluid_settings_t> settings(new_fluid_settings());
  // The score's own clock, not the wall clock, paces the player, so a busy machine renders the same file.
  fluid_settings_setstr(settings.get(), "player.timing-source", "sample");
  fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
  fluid_settings_setstr(settings.get(), "audio.file.name", argv[3]);
  fluid_settings_setstr(settings.get(), "audio.file.type", "wav");
  fluid_settings_setstr(settings.get(), "audio.file.format", "float");
  for (int i = 4; i < argc; ++i) {
    if (!Apply(settings.get(), argv[i])) return Fail(std::string("cannot set ") + argv[i]);
  }

  const Owned<fluid_synth_t> synth(new_fluid_synth(settings.get()));
  if (!synth) return Fail("cannot start the synthesiser");
  if (fluid_synth_sfload(synth.get(), argv[1], 1) == FLUID_FAILED) return Fail(std::string("cannot load ") + argv[1]);
  const Owned<fluid_player_t> player(new_fluid_player(synth.get()));
  if (!player || fluid_player_add(player.get(), argv[2]) != FLUID_OK)
    return Fail(std::string("cannot read ") + argv[2]);
  Played played{synth.get()};
  fluid_player_set_playback_callback(player.get(), HandOn, &played);
  Owned<fluid_file_renderer_t> renderer(new_fluid_file_renderer(synth.get()));
  if (!renderer) return Fail(std::string("cannot write ") + argv[3]);

  if (fluid_player_play(player.get()) != FLUID_OK) return Fail(std::string("cannot play ") + argv[2]);
  while (fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING) {
    if (fluid_file_renderer_process_block(renderer.get()) != FLUID_OK)
      return Fail(std::string("cannot write ") + argv[3]);
  }
  // The player passes over a score that it cannot read, such as a cut one, and leaves a file of silence.
  if (played.events == 0) {
    renderer.reset();
    std::remove(argv[3]);
    return Fail(std::string("nothing of ") + argv[2] + " could be played: it is cut short or damaged");
  }
  return 0;
}
