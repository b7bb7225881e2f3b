/*
 * Plays a clip either as streamed music or as samples on a mixer channel. Play first stops what
 * was running, then holds the clip in `playing` until Stop, so changing `clip` meanwhile does no
 * harm.
 */
#include "engine/audio/AudioSource.h"

#include <SDL_mixer.h>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Numbers.h"

namespace urchin {

struct AudioSource::Stream {
  explicit Stream(const std::filesystem::path& file) : music(Mix_LoadMUS_RW(SDL_RWFromFile(file.c_str(), "rb"), 1)) {}
  ~Stream() { Mix_FreeMusic(music); }

  Mix_Music* music;
};

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() { Stop(); }

void AudioSource::Play() {
  Stop();
  playing = clip;
  if (!playing) return;
  const int level = Saturate<int>(volume * MIX_MAX_VOLUME);
  double length = 0;
  if (playing->IsStreamed()) {
    stream = std::make_unique<Stream>(playing->file);
    if (!stream->music) return Stop();
    Mix_VolumeMusic(level);
    // Music counts plays, channels count repeats: 1 here and 0 below both mean once.
    Mix_PlayMusic(stream->music, loop ? -1 : 1);
    length = Mix_MusicDuration(stream->music);
  } else {
    if (!playing->Samples()) return Stop();
    // With all channels busy this gives -1; the source stays silent but still counts as playing
    // for the clip's length.
    channel = Mix_GroupAvailable(-1);
    if (channel >= 0) {
      // The tag tells later whether the channel has meanwhile gone to another source.
      static int lastTag = 0;
      tag = ++lastTag;
      Mix_GroupChannel(channel, tag);
      Mix_Volume(channel, level);
      Mix_PlayChannel(channel, playing->Samples(), loop ? -1 : 0);
    }
    length = playing->Length();
  }
  endTime = Engine::Instance().Time() + length;
}

void AudioSource::Stop() {
  // If another source has retagged the channel, this tag matches nothing and that sound plays on.
  if (channel >= 0) Mix_HaltGroup(tag);
  channel = -1;
  stream.reset();
  playing.reset();
}

bool AudioSource::IsPlaying() const { return playing && (loop || Engine::Instance().Time() < endTime); }

}  // namespace urchin
