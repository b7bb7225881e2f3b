/*
 * Gets sound files by name, from the cache folder or else from the server, and hands each over as
 * a clip. LoadAll keeps one batch running, and LoadBatch loads its files one after another.
 * StartLoad calls back with an empty clip after a failure, so a bad file does not hold up the
 * batch.
 */
#include "framework/sound/SoundDownloader.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneTree.h"
#include "engine/storage/Files.h"
#include "framework/data/CacheFile.h"
#include "framework/shell/SocialConfig.h"

namespace urchin {
namespace {

std::string UrlOf(std::string_view fileName) {
  const SocialConfig& config = SocialConfig::Instance();
  // Cuts at the last "/mb/": "host/mb/api" gives "host". Without that marker the whole base is
  // kept.
  const std::string gameHost = config.baseUrl.substr(0, config.baseUrl.rfind("/mb/"));
  return fmt::format("{}/tvb/data/sound/{}", config.soundHost.empty() ? gameHost : config.soundHost,
                     EscapeUrl(fileName, "/"));
}

}  // namespace

std::filesystem::path SoundDownloader::Folder() { return Engine::Instance().DataFolder() / "sound"; }

void SoundDownloader::Load(std::string fileName, Delegate<Sound> onComplete) {
  SceneTree::Instance().Routines().Start(*this, StartLoad(std::move(fileName), std::move(onComplete)));
}

Routine SoundDownloader::StartLoad(std::string fileName, Delegate<Sound> onComplete) {
  const std::filesystem::path filePath = Folder() / CacheFileName(fileName);
  Sound clip;
  std::error_code unreadable;
  // With the error code `exists` does not throw; a path that cannot be checked counts as missing
  // and is downloaded.
  if (exists(filePath, unreadable)) {
    // A cached file that does not play gives an empty clip, as a failed download does; it is not fetched again.
    const std::optional<std::string> cached = ReadFile(filePath);
    if (cached) clip = AudioClip::FromBytes(*cached);
    if (!clip) Log(fmt::format("file://{}\ncannot be read as a sound", filePath.string()));
    // Keeps `onComplete` out of the frame of the Load call for a cached file.
    co_await NextFrame();
  } else {
    const std::string url = UrlOf(fileName);
    const std::shared_ptr<HttpTransfer> transfer = HttpClient::Instance().Get(url);
    www = transfer;
    while (!transfer->IsDone()) co_await NextFrame();
    if (transfer->Status() == kHttpOk) clip = AudioClip::FromBytes(transfer->Body());
    // Only a body that decodes is cached, because a file in the cache is not fetched again.
    if (clip) {
      WriteCacheFile(filePath, transfer->Body());
    } else {
      Log(fmt::format("{}\nresponseCode : {}\n{}", url, transfer->Status(), transfer->Body()));
    }
  }
  onComplete(clip);
}

void SoundDownloader::LoadAll(SoundFiles fileNames, KeyedClip onLoaded, Action onCompleteAll) {
  // The batch that this ends does not run its `onCompleteAll`.
  batch.Stop();
  batch = SceneTree::Instance().Routines().Start(
      *this, LoadBatch(std::move(fileNames), std::move(onLoaded), std::move(onCompleteAll)));
}

Routine SoundDownloader::LoadBatch(SoundFiles fileNames, KeyedClip onLoaded, Action onCompleteAll) {
  length = static_cast<int>(fileNames.size());
  for (count = 0; count < length; ++count) {
    // Shared, because the load goes on when a newer batch ends this one.
    const auto result = std::make_shared<std::optional<Sound>>();
    // The optional tells an empty clip that has arrived from no answer yet.
    Load(fileNames[count].second, [result](Sound clip) { *result = std::move(clip); });
    while (!result->has_value()) co_await NextFrame();
    onLoaded(fileNames[count].first, **result);
  }
  // Reset before the callback, so that a batch started there keeps its own count.
  count = 0;
  onCompleteAll();
}

float SoundDownloader::per() const {
  // Progress of the latest transfer alone, not of the batch; 0 once that transfer has been
  // released.
  const auto transfer = www.lock();
  return transfer ? transfer->Progress() : 0;
}

}  // namespace urchin
