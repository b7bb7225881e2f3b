#pragma once

namespace urchin {

/// Keeps the mixer open. Without a sound device it mixes into nothing, so the rest of the game need not care.
class AudioDevice {
 public:
  explicit AudioDevice(bool isSilent);
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  ~AudioDevice();

  void SetPaused(bool isPaused);
};

}  // namespace urchin
