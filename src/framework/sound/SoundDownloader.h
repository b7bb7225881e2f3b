#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Routine.h"
#include "engine/storage/Resources.h"

namespace urchin {

/// Sound keys, each with the name of its file on the sound server.
using SoundFiles = std::vector<std::pair<std::string, std::string>>;

/// Fetches sound files from the sound server, through a cache in the data folder.
class SoundDownloader : public Object {
 public:
  using KeyedClip = Delegate<const std::string&, Sound>;

  static std::filesystem::path Folder();

  /// `onComplete` gets an empty clip when the file cannot be had.
  void Load(std::string fileName, Delegate<Sound> onComplete);
  /// Loads the files one after another, in place of any batch still under way.
  void LoadAll(SoundFiles fileNames, KeyedClip onLoaded, Action onCompleteAll);

  /// The progress of the current download from 0 to 1; 0 when there is none.
  float per() const;
  /// How many files of the batch are done, and how many it has.
  int Count() const { return count; }
  int Length() const { return length; }

 private:
  Routine StartLoad(std::string fileName, Delegate<Sound> onComplete);
  Routine LoadBatch(SoundFiles fileNames, KeyedClip onLoaded, Action onCompleteAll);

  std::weak_ptr<HttpTransfer> www;
  RoutineHandle batch;
  int count = 0;
  int length = 0;
};

}  // namespace urchin
