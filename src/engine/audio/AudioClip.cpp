/*
 * Turns sound files or bytes in memory into mixer samples owned by the clip. FromFile only notes
 * the path; Samples decodes on demand, and Length depends on it.
 */
#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

#include "engine/core/Numbers.h"

namespace urchin {

AudioClip::~AudioClip() { Mix_FreeChunk(samples); }

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::filesystem::path& file) {
  auto clip = std::make_shared<AudioClip>();
  clip->file = file;
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string_view bytes) {
  auto clip = std::make_shared<AudioClip>();
  // The final 1 makes the mixer close the reader, even on failure.
  if (!bytes.empty()) clip->samples = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), Saturate<int>(bytes.size())), 1);
  return clip->samples ? clip : nullptr;
}

Mix_Chunk* AudioClip::Samples() {
  // A failed load leaves null, so the next call tries again.
  if (!samples && !IsStreamed()) samples = Mix_LoadWAV(file.c_str());
  return samples;
}

double AudioClip::Length() {
  int rate = 0;
  int channels = 0;
  Uint16 format = 0;
  if (!Samples() || !Mix_QuerySpec(&rate, &format, &channels)) return 0;
  // Samples are stored in the device's format: 44100 * 2 * 16 / 8 = 176400 bytes per second, so
  // 88200 bytes last half a second.
  const int bytesPerSecond = rate * channels * SDL_AUDIO_BITSIZE(format) / 8;
  return static_cast<double>(samples->alen) / bytesPerSecond;
}

}  // namespace urchin
