#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Delegate.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Routine.h"
#include "engine/storage/Resources.h"

namespace urchin {

/// The server's pictures: each is downloaded once, kept in the data folder, and decoded once for all who show it.
/// The pictures shown last stay decoded when no one shows them, so that showing them again soon does not decode them
/// again in the middle of a frame. A scene change lets them go, so that what stays decoded depends on the scene in
/// view and not on where the player has been.
class PictureCache : public Object, public PerRun<PictureCache> {
 public:
  static constexpr size_t kKeptPictures = 32;

  PictureCache();

  static std::filesystem::path Folder();
  static std::filesystem::path FileOf(std::string_view fileName);

  /// What a loader writes to the log when a download fails, from the file name and the response code.
  using FailureLine = std::string (*)(std::string_view fileName, int status);
  static std::string NameAndCode(std::string_view fileName, int status);

  // In a later frame, `onEnded` gets the picture, named by its file name, or none when it cannot be had.
  /// Caches nothing if the owner of `onEnded` is gone by then.
  Routine Fetch(std::string fileName, Delegate<Picture> onEnded, FailureLine failureLine = NameAndCode);
  /// Neither reads nor fills the cache.
  static Routine Download(std::string fileName, Delegate<Picture> onEnded, FailureLine failureLine = NameAndCode);

 private:
  /// Empty when the file is missing or does not decode.
  Picture Read(const std::string& fileName);
  void Keep(const Picture& picture);
  void ForgetKept(const std::string& /*scene*/) { kept.clear(); }

  std::map<std::string, std::weak_ptr<Texture>> decoded;
  std::deque<Picture> kept;  ///< The latest last.
};

}  // namespace urchin
