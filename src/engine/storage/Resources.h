#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace urchin {

class AudioClip;
class Texture;
struct Element;

/// A template: the description from which Instantiate builds a tree of nodes.
using Prefab = std::shared_ptr<const Element>;
using Picture = std::shared_ptr<Texture>;
using Sound = std::shared_ptr<AudioClip>;

/// The built-in resources, by paths without extension such as "Prefabs/Alert/Alert" or "Images/Kit/Panel".
/// A path that holds nothing gives an empty handle; one that holds another kind of resource throws.
class Resources {
 public:
  explicit Resources(std::filesystem::path folder) : folder(std::move(folder)) {}

  /// The running engine's store.
  static Resources& Instance();

  Prefab LoadPrefab(std::string_view path);
  Picture LoadPicture(std::string_view path);
  Sound LoadSound(std::string_view path);

  /// Frees whatever only the store still holds.
  void UnloadUnused();

  const std::filesystem::path& Folder() const { return folder; }

 private:
  template <class Handle>
  using Shelf = std::map<std::string, Handle, std::less<>>;

  template <class Handle, class Loader>
  Handle Load(Shelf<Handle>& shelf, std::string_view path, std::initializer_list<std::string_view> extensions,
              Loader loader);

  std::filesystem::path folder;
  Shelf<Prefab> prefabs;
  Shelf<Picture> pictures;
  Shelf<Sound> sounds;
};

}  // namespace urchin
