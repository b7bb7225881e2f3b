/*
 * Looks for a picture in memory, then in the cache folder, then on the server, and writes what it
 * had to download to that folder. Read shares decoded pictures through weak pointers, which keep
 * nothing alive by themselves. Keep holds strong pointers to the latest few, so a picture that no
 * one shows lives on until newer ones push it out or a scene is unloaded.
 */
#include "framework/data/PictureCache.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneTree.h"
#include "engine/storage/Files.h"
#include "framework/data/CacheFile.h"
#include "framework/shell/SocialConfig.h"

namespace urchin {
namespace {

std::unique_ptr<HttpTransfer> Request(std::string_view fileName) {
  return HttpClient::Instance().Get(SocialConfig::Instance().baseUrl + "data" + EscapeUrl(fileName, "/"));
}

Picture Decode(const HttpTransfer& transfer, const std::string& fileName, PictureCache::FailureLine failureLine) {
  // The body is decoded only at status OK, so an error page is not taken for a picture. A body
  // that does not decode is logged too, then with the OK status.
  Picture picture = transfer.Status() == kHttpOk ? Texture::Decode(transfer.Body(), fileName) : nullptr;
  if (!picture) Log(failureLine(fileName, transfer.Status()));
  return picture;
}

}  // namespace

std::string PictureCache::NameAndCode(std::string_view fileName, int status) {
  return fmt::format("{}\nresponseCode : {}", fileName, status);
}

PictureCache::PictureCache() { SceneTree::Instance().WhenSceneUnloaded(Callback(this, &PictureCache::ForgetKept)); }

std::filesystem::path PictureCache::Folder() { return Engine::Instance().DataFolder() / "cache"; }

std::filesystem::path PictureCache::FileOf(std::string_view fileName) {
  return Folder() / (CacheFileName(fileName) + ".bytes");
}

Routine PictureCache::Fetch(std::string fileName, Delegate<Picture> onEnded, FailureLine failureLine) {
  Picture picture = Read(fileName);
  if (picture) {
    // A hit waits a frame as well, so that `onEnded` does not run inside the call that started the
    // load.
    co_await NextFrame();
  } else {
    const std::unique_ptr<HttpTransfer> transfer = Request(fileName);
    while (!transfer->IsDone()) co_await NextFrame();
    if (!onEnded) co_return;
    // Another load of the same name may have ended first.
    picture = Read(fileName);
    if (!picture) {
      picture = Decode(*transfer, fileName, failureLine);
      if (picture) WriteCacheFile(FileOf(fileName), transfer->Body());
      // After a failure this entry is empty and no file was written, so the next Fetch asks the
      // server again.
      decoded[fileName] = picture;
    }
  }
  // Asked again, since the owner may have gone during the frame that a hit waits.
  if (onEnded) Keep(picture);
  onEnded(picture);
}

Routine PictureCache::Download(std::string fileName, Delegate<Picture> onEnded, FailureLine failureLine) {
  const std::unique_ptr<HttpTransfer> transfer = Request(fileName);
  while (!transfer->IsDone()) co_await NextFrame();
  onEnded(Decode(*transfer, fileName, failureLine));
}

Picture PictureCache::Read(const std::string& fileName) {
  const std::filesystem::path file = FileOf(fileName);
  std::error_code unreadable;
  if (!exists(file, unreadable)) return nullptr;
  // The file is looked for first, so a picture whose file was deleted counts as missing even while
  // a decoded copy is in use.
  if (Picture shared = decoded[fileName].lock()) return shared;
  const std::optional<std::string> bytes = ReadFile(file);
  Picture picture = bytes ? Texture::Decode(*bytes, fileName) : nullptr;
  decoded[fileName] = picture;
  return picture;
}

void PictureCache::Keep(const Picture& picture) {
  if (!picture) return;
  // A picture shown again moves to the end and takes no second place. The deque thus grows by one
  // at most, and dropping one from the front is enough: a 33rd picture pushes out the one shown
  // longest ago.
  std::erase(kept, picture);
  kept.push_back(picture);
  if (kept.size() > kKeptPictures) kept.pop_front();
}

}  // namespace urchin
