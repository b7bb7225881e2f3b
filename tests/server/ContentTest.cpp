/*
 * Loads the built content and runs the checks on it, first as it is and then with deliberate
 * mistakes. The sound content must give no findings at all; a damaged copy must give one that
 * names the place.
 */
#include <gmock/gmock.h>

#include "server/content/ContentCheck.h"

namespace urchin::server {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

TEST(ContentTest, EveryPictureExists) {
  EXPECT_THAT(FindMissingPictures(Content::Load(URCHIN_CONTENT_DIR)), IsEmpty());
}

TEST(ContentTest, TheTablesAreSoundAndAMistakeInThemIsNamed) {
  const Content sound = Content::Load(URCHIN_CONTENT_DIR);
  EXPECT_THAT(FindContentFaults(sound), IsEmpty());

  // Pairs a part of the expected message with a function that causes it. Rows count from 0 and ids
  // from 1, so species 5 is rows[4].
  const std::pair<const char*, void (*)(Content&)> mistakes[] = {
      {"species 5: has no god", [](Content& content) { content.species.rows[4].god = 9; }},
      {"species 3: must follow", [](Content& content) { content.species.rows[2].necessary = 4; }},
      {"hour 23: has nothing",
       [](Content& content) { content.species.rows[0].endHour = content.species.rows[1].endHour = 23; }},
      {"rarity 4: has no material", [](Content& content) { content.materialWeights.push_back(1); }},
      {"boss 3: can never open", [](Content& content) { content.bosses.rows.erase(content.bosses.rows.begin() + 1); }},
      {"boss 17: must have a story", [](Content& content) { content.bosses.rows.back().story[0].chara = "god"; }},
      {"quest 1001: names a good",
       [](Content& content) {
         content.questChains[0].steps[0].reward = {GoodType::Aura, 16};
       }},
      {"do not cover", [](Content& content) { content.summons.rows[0].rare = 1; }},
      {"comments is empty", [](Content& content) { content.godComments["tap"].clear(); }},
  };
  for (const auto& [fault, make] : mistakes) {
    // Starts from a fresh copy, so that mistakes do not add up.
    Content content = sound;
    make(content);
    // One mistake may bring further faults with it, so the expected one need only be among them.
    EXPECT_THAT(FindContentFaults(content), Contains(HasSubstr(fault)));
  }
}

TEST(ContentTest, DerivedPictureNamesAreLookedForToo) {
  Content content = Content::Load(URCHIN_CONTENT_DIR);
  content.species.rows[0].filename = "/boss/boss01";
  // An aura's extra picture puts _gacha before the extension, whereas a species name has none and
  // gets _a, _b or _c and .png added.
  content.auras.rows[0].filename = "/boss/boss02.png";
  EXPECT_THAT(FindMissingPictures(content), ::testing::IsSupersetOf({"/boss/boss01_a.png", "/boss/boss01_b.png",
                                                                     "/boss/boss01_c.png", "/boss/boss02_gacha.png"}));
}

}  // namespace
}  // namespace urchin::server
