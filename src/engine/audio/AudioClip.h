#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

struct Mix_Chunk;

namespace urchin {

/// A piece of sound. Ogg files are music and are streamed; everything else is decoded whole, on first use.
class AudioClip {
 public:
  AudioClip() = default;
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;
  ~AudioClip();

  static std::shared_ptr<AudioClip> FromFile(const std::filesystem::path& file);
  /// Decodes WAV or MP3; empty when the bytes are neither.
  static std::shared_ptr<AudioClip> FromBytes(std::string_view bytes);

  /// In seconds; 0 for a clip that is streamed or cannot be decoded.
  double Length();

 private:
  friend class AudioSource;

  bool IsStreamed() const { return file.extension() == ".ogg"; }
  Mix_Chunk* Samples();

  std::filesystem::path file;
  Mix_Chunk* samples = nullptr;
};

}  // namespace urchin
