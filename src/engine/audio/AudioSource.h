#pragma once

#include <memory>

#include "engine/storage/Resources.h"

namespace urchin {

/// Plays one clip at a time and falls silent when destroyed. Only one source at a time can stream music.
class AudioSource {
 public:
  AudioSource();
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;
  ~AudioSource();

  /// From the beginning; an empty clip plays silence.
  void Play();
  void Stop();
  /// Goes by game time and not by the device, so that the answer is the same on every machine.
  bool IsPlaying() const;

  Sound clip;
  float volume = 1;
  bool loop = false;

 private:
  struct Stream;

  Sound playing;
  std::unique_ptr<Stream> stream;
  int channel = -1;
  int tag = 0;
  double endTime = 0;
};

}  // namespace urchin
