/*
 * Checks that the picture selectors give an existing picture for values they do not know, and that
 * the randomly chosen god comes with the effect that belongs to him.
 */
#include "framework/ui/PrefabManager.h"

#include "engine/render/Texture.h"
#include "support/GameTest.h"

namespace urchin::test {
namespace {

using PrefabManagerTest = GameTest;

TEST_F(PrefabManagerTest, SelectorsFallBackForUnknownValues) {
  StartEngine();
  // Frame 2 and emblem 2 have pictures of their own. The other values fall back, each selector to
  // its own default, which is not the first picture in every case.
  const std::pair<Picture, const char*> cases[] = {
      {PrefabManager::GetUniAttributeFrame(2), "Images/Uni/Attribute/Frame02"},
      {PrefabManager::GetUniAttributeFrame(-1), "Images/Uni/Attribute/Frame04"},
      {PrefabManager::GetUniAttributeDeckBack(-1), "Images/Uni/Attribute/DeckBackEmpty"},
      {PrefabManager::GetBossAttributeHp(5), "Images/Boss/Attribute/Hp00"},
      {PrefabManager::GetUniShellTexture(3), "Images/Uni/Shell/Shell0"},
      {PrefabManager::GetUniEmblem(2), "Images/Uni/Emblem/Emblem2"},
  };
  for (const auto& [picture, path] : cases) EXPECT_EQ(picture ? picture->Name() : "", path);
}

TEST_F(PrefabManagerTest, TheRareGodComesOneTimeInTenWithHisOwnEffect) {
  StartEngine();
  int rare = 0;
  for (int i = 0; i < 2000; ++i) {
    const auto [god, effect] = PrefabManager::GodImage();
    const bool isRare = god->Name() == "Images/God/God02";
    ASSERT_EQ(effect->Name(), isRare ? "Images/God/GodEffect02" : "Images/God/GodEffect01");
    ASSERT_TRUE(PrefabManager::GodDamageImage());
    rare += isRare;
  }
  // At one in ten, 2000 draws give 200 on average with a standard deviation of about 13, so a
  // margin of 50 is passed by chance very rarely.
  EXPECT_NEAR(rare, 200, 50);
}

}  // namespace
}  // namespace urchin::test
