/*
 * Steps through a story and the ending by taps, and checks what is shown after each one and that
 * the end calls back once. Advance taps and waits out a fade; DoubleTap adds a tap right before
 * it, which must be dropped if the first one started a fade. A tap wrongly taken would move the
 * rest of the sequence along by one, so later checks fail too.
 */
#include "battle/story/Story.h"

#include "battle/story/Ending15.h"
#include "framework/ui/PrefabManager.h"
#include "support/GameTest.h"

namespace urchin::test {
namespace {

class StoryTest : public GameTest {
 protected:
  void SetUp() override { StartAtTitle(Player()); }
  /// Taps, taps again at once, and waits until any fade is over.
  void DoubleTap() {
    TapAt({});
    Advance();
  }
  void Advance() {
    TapAt({});
    Wait(1.2f);
  }

  int returns = 0;
};

TEST_F(StoryTest, LinesComeOneToATapAndTapsDuringFadesAreDropped) {
  Open<Story>(PrefabManager::Story())
      .Init(JsonValue::Parse(R"([{"chara": "god", "content": "一"}, {"chara": "narration", "content": "二"},
                                 {"chara": "narration", "content": "三"}, {"chara": "man", "content": "四"},
                                 {"chara": "cat", "content": "五"}, {"chara": "god", "content": "六"}])"),
            [&] { ++returns; });
  DoubleTap();
  EXPECT_TRUE(Visible("Story/Tap"));
  Advance();
  EXPECT_EQ(TextOf("GodFrame/Text"), "一");
  DoubleTap();
  // Had the second tap been taken during the fade, the third line would already stand here.
  EXPECT_EQ(TextOf("NarrationText"), "二");
  EXPECT_FALSE(Visible("Story/God"));
  DoubleTap();
  EXPECT_EQ(TextOf("NarrationText"), "三");
  DoubleTap();
  Advance();  // Nobody on the stage is a cat.
  EXPECT_EQ(TextOf("ManFrame/Text"), "四");
  Advance();
  EXPECT_EQ(TextOf("GodFrame/Text"), "六");
  EXPECT_EQ(returns, 0);
  // The second tap arrives after the end has begun and must not call back again.
  DoubleTap();
  EXPECT_EQ(returns, 1);
}

TEST_F(StoryTest, TheEndingTakesThirtyFiveTaps) {
  Open<Ending15>(PrefabManager::Ending(15)).Init([&] { ++returns; });
  Wait(1);
  // Who speaks at each step: the god and the man in their first or SECOND frame, the narrator, or nobody.
  std::string speakers;
  for (int step = 1; step <= 34; ++step) {
    // At these steps a second tap at once must be ignored. Were it taken, the speakers after it
    // would shift against the expected string.
    const bool holdsTaps = step == 15 || step == 20 || step == 32 || step == 33;
    holdsTaps ? DoubleTap() : Advance();
    char speaker = '-';
    for (const auto& [letter, frame] : {std::pair{'g', "GodFrame"},
                                        {'G', "GodFrame2"},
                                        {'m', "ManFrame"},
                                        {'M', "ManFrame2"},
                                        {'n', "NarrationText"}}) {
      // The dash stays when no frame is visible; if several were, the last in the list would win.
      if (Visible(frame)) speaker = letter;
    }
    speakers += speaker;
    EXPECT_EQ(Visible("Ending15Uni"), step == 7);
    EXPECT_EQ(Visible("Ending15/Paper"), step == 34);
  }
  // One character for each of the 34 steps: the 15th, for instance, shows nobody, and the 16th the
  // man in his second frame. The tap after them is the thirty-fifth.
  EXPECT_EQ(speakers, "ggmggmm-ggmgmg-MG-G-MGMGMGMGMMMnmm");
  EXPECT_EQ(returns, 0);
  DoubleTap();
  EXPECT_EQ(returns, 1);
}

}  // namespace

}  // namespace urchin::test
