#pragma once

namespace urchin {

/// Keeps the mixer open. Without a sound device no clip decodes, and every play ends at once.
class AudioDevice {
 public:
  /// A silent device decodes and mixes as usual, into nothing.
  explicit AudioDevice(bool isSilent);
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  ~AudioDevice();

  void SetPaused(bool isPaused);
};

}  // namespace urchin
