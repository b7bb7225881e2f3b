#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "framework/shell/SceneSingleton.h"
#include "framework/sound/SoundDownloader.h"

namespace urchin {

using SoundClips = std::map<std::string, Sound, std::less<>>;

/// Plays one looping piece of music and any number of effects, all chosen by key.
class SocialSound : public SceneSingleton<SocialSound> {
 public:
  /// How many plays of one effect may sound at once.
  static constexpr int playLimit = 10;
  static constexpr float volume = 0.5f;

  /// Changes the music, unless that track is the current one. While sound is off the change is only recorded.
  void Play(std::string_view key);
  void Stop();
  const std::string& SoundName() const { return soundName; }
  const std::string& PreSoundName() const { return preSoundName; }
  bool IsMusicPlaying() const { return source.IsPlaying(); }
  /// Empty for an unknown key.
  static Sound GetBgm(std::string_view name);

  /// Plays an effect that many times in a row. An unknown key, or a play over the limit, is dropped.
  void PlaySe(std::string_view key, int loopCount = 1);
  int PlayingCount(std::string_view key) const;

  /// The sound switch. Setting it neither starts nor stops anything.
  bool IsEnabled() const { return isEnabled; }
  void SetIsEnabled(bool enabled) { isEnabled = enabled; }

  // Clips from the sound server in place of the built-in ones.
  void SetSound(SoundClips clips) { sound = std::move(clips); }
  void SetSe(SoundClips clips);
  void LoadAllSound(SoundFiles fileNames, Action onCompleteAll);
  void LoadAllSe(SoundFiles fileNames, Action onCompleteAll);
  SoundDownloader& Downloader() { return downloader; }

 private:
  void OnCreate() override;
  void SetSeAudioClip();
  void SetPlayLimit();
  Routine SeLife(std::string key, Sound clip, int loopCount);
  void OnCompleteSound(const std::string& key, Sound target);
  void OnCompleteSe(const std::string& key, Sound target);

  std::string soundName;
  std::string preSoundName;
  bool isEnabled = true;
  AudioSource source;
  SoundClips sound;
  SoundClips se;
  std::map<std::string, int, std::less<>> seCount;  // How many more plays of each key may start now.
  SoundDownloader downloader;
};

}  // namespace urchin
