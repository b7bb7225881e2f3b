/*
 * Loads resources on demand and keeps one shared copy of each by path. The three public loaders
 * differ only in the shelf, the extensions and the function they hand to Load.
 */
#include "engine/storage/Resources.h"

#include <fmt/format.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Error.h"
#include "engine/render/Texture.h"
#include "engine/scene/TemplateFile.h"

namespace urchin {

template <class Handle, class Loader>
Handle Resources::Load(Shelf<Handle>& shelf, std::string_view path, std::initializer_list<std::string_view> extensions,
                       Loader loader) {
  if (const auto found = shelf.find(path); found != shelf.end()) return found->second;
  // Tries all known extensions, not just the wanted ones, to tell a wrong kind from a missing
  // file. The first file found decides: where a .png and a .wav share a path, asking for the sound
  // throws.
  for (const std::string_view extension : {".xml", ".jpg", ".png", ".wav", ".ogg"}) {
    const std::filesystem::path file = folder / fmt::format("{}{}", path, extension);
    if (!std::filesystem::exists(file)) continue;
    if (std::ranges::find(extensions, extension) == extensions.end()) {
      throw Error(fmt::format("the resource \"{}\" is of another kind", path));
    }
    // The loader runs before anything is stored, so one that throws leaves no entry behind.
    return shelf.emplace(path, loader(file)).first->second;
  }
  // A miss is not remembered, so the next request looks at the disk again.
  return nullptr;
}

Prefab Resources::LoadPrefab(std::string_view path) {
  return Load(prefabs, path, {".xml"}, [&](const auto& file) { return ReadTemplateFile(file, path, *this); });
}

Picture Resources::LoadPicture(std::string_view path) {
  return Load(pictures, path, {".jpg", ".png"},
              [&](const auto& file) { return Texture::FromFile(file, std::string(path)); });
}

Sound Resources::LoadSound(std::string_view path) { return Load(sounds, path, {".wav", ".ogg"}, AudioClip::FromFile); }

void Resources::UnloadUnused() {
  // A count of 1 means that the shelf holds the only handle.
  const auto isUnused = [](const auto& entry) { return entry.second.use_count() == 1; };
  // Templates first: their clips hold pictures.
  std::erase_if(prefabs, isUnused);
  std::erase_if(pictures, isUnused);
  std::erase_if(sounds, isUnused);
}

}  // namespace urchin
