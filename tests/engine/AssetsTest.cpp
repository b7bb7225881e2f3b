#include "engine/scene/Element.h"
#include "engine/scene/TreeBuilder.h"
#include "support/GameTest.h"

namespace urchin::test {
namespace {

/// The resource paths of the templates in a folder of the assets.
std::vector<std::string> TemplatesIn(const std::string& folder) {
  const std::filesystem::path& assets = Resources::Instance().Folder();
  std::vector<std::string> paths;
  for (const auto& file : std::filesystem::recursive_directory_iterator(assets / folder)) {
    if (file.path().extension() == ".xml") paths.push_back(file.path().lexically_relative(assets).replace_extension());
  }
  return paths;
}

using AssetsTest = GameTest;

TEST_F(AssetsTest, EverySceneResolvesItsBindings) {
  StartEngine();
  const auto scenes = TemplatesIn("Scenes");
  ASSERT_FALSE(scenes.empty());
  for (const std::string& path : scenes) EXPECT_NO_THROW(BuildTree(*Resources::Instance().LoadPrefab(path)));
}

TEST_F(AssetsTest, EveryTemplateCanBeMadeAndDestroyed) {
  Start();
  for (const std::string& path : TemplatesIn("Prefabs")) {
    SCOPED_TRACE(path);
    EXPECT_NO_THROW({
      // Clips, styles and the base of the scenes are only ever part of something else.
      if (const Prefab prefab = Resources::Instance().LoadPrefab(path); prefab->IsNode()) {
        Node& made = Instantiate(prefab, *Shell().frontCanvas);
        made.SetActive(false);
        made.Destroy();
      }
      Step();
    });
  }
}

}  // namespace
}  // namespace urchin::test
