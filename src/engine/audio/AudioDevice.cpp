/*
 * Opens SDL's audio subsystem and the mixer on it, and closes them in reverse order. A failure is
 * logged, not thrown, so the object exists either way.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "engine/core/Log.h"

namespace urchin {
namespace {

constexpr int kSampleRate = 44'100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 48;

void IgnoreComplaint(const char*, int, const char*, int, const char*, ...) {}

/// The system's sound library prints a screenful of its own when it finds no device.
void HushSoundLibrary() {
  using Install = int (*)(decltype(&IgnoreComplaint));
  // Looked up at run time, so the program needs no link to that library; where the symbol is
  // absent, nothing is installed.
  if (const auto install = reinterpret_cast<Install>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))) {
    install(IgnoreComplaint);
  }
}

}  // namespace

AudioDevice::AudioDevice(bool isSilent) {
  HushSoundLibrary();
  // Must come before the subsystem starts, which is when SDL picks its driver.
  if (isSilent) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
      Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples, nullptr, 0) == 0) {
    Mix_AllocateChannels(kChannels);
  } else {
    Log("No sound device: the game runs silent.");
  }
}

AudioDevice::~AudioDevice() {
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::SetPaused(bool isPaused) {
  if (isPaused) {
    // Channel -1 means all channels; music is paused separately.
    Mix_Pause(-1);
    Mix_PauseMusic();
  } else {
    Mix_Resume(-1);
    Mix_ResumeMusic();
  }
}

}  // namespace urchin
