/*
 * Checks the utility functions by their visible results. The fixture starts the engine alone,
 * which is enough for nodes, text and taps. The cases cover listeners, picture names, weighted
 * choice, rich text, text fitting and shuffling, and they share no state beyond that engine.
 */
#include "framework/util/Util.h"

#include <gmock/gmock.h>

#include "engine/ui/Text.h"
#include "support/GameTest.h"

namespace urchin::test {
namespace {

struct UtilTest : GameTest {
  UtilTest() { StartEngine(); }
};

TEST_F(UtilTest, ButtonsAreReboundWhileListenersAddUp) {
  std::string heard;
  Node& button = Build(R"(<Node name="Target" size="100"><Button/></Node>)");
  Util::AddButtonEvent(button.Get<Button>(), [&] { heard += "old "; });
  Util::AddButtonEvent(button.Get<Button>(), [&] { heard += "new "; });
  TapAt({});
  Node& area = Build(R"(<Node name="Area" size="100"/>)");
  Util::AddEventListener(area, PointerEvent::Down, [&] { heard += "down "; });
  Util::AddEventListener(area, PointerEvent::Click, [&] { heard += "click "; });
  Wait(0.4f);  // Sooner, the area would be new under the second click of a double click.
  TapAt({});
  // Takes away the click listener alone. The last tap still adds "down ", and the area still
  // covers the button, so no second "new " is heard.
  Util::RemoveEventListener(area);
  TapAt({});
  EXPECT_EQ(heard, "new down click down ");
}

TEST_F(UtilTest, PictureNamesFollowTheRank) {
  EXPECT_EQ(Util::GetUniImage("u", 1), "u.png");
  EXPECT_EQ(Util::GetUniIconImage("u", 1), "u_a.png");
  EXPECT_EQ(Util::GetUniImage("u", 3), "u_c.png");
  EXPECT_EQ(Util::GetUniImage("u", 0) + Util::GetUniIconImage("u", 4), "");
}

TEST_F(UtilTest, ChoicesFollowTheirWeights) {
  std::array<int, 3> drawn{};
  // The weights add up to 4, so index 0 is due 4000 * 3 / 4 = 3000 times. The tolerance of 120 is
  // over four standard deviations, and at() throws on an index outside the list.
  for (int i = 0; i < 4000; ++i) ++drawn.at(Util::GetProbResult(std::array{3, 0, 1}));
  EXPECT_NEAR(drawn[0], 3000, 120);
  EXPECT_EQ(drawn[1], 0);
  EXPECT_EQ(Util::GetProbResult(std::array{0, 0}), 0);
}

TEST_F(UtilTest, TagsAreStrippedOrCapped) {
  EXPECT_EQ(Util::ConvertRichTextToText("<b>a</b><size=40><color=red>赤</color></size><size=9"), "a赤9");
  // Only the 40 exceeds the limit of 30. A size that is no number and a tag without its end stay
  // as they are.
  EXPECT_EQ(Util::GetLimitSizeText("<size=40>a<size=20>b<size=x>c<size=99", 30),
            "<size=30>a<size=20>b<size=x>c<size=99");
}

TEST_F(UtilTest, TextIsCleanedAndFitted) {
  Text& text = Build(R"(<Node size="600 30"><Text size="60" text="select *, 'a';"/></Node>)").Get<Text>();
  Util::AdaptLimitation(text);
  Util::ConvertTaboo(text);
  EXPECT_EQ(text.GetText(), "ｓｅｌｅｃｔ\u3000，\u3000a");
  Util::FitText(text);
  EXPECT_LE(text.PreferredHeight(), 30);
  // One size larger must overflow, which proves that FitText chose the largest size that fits and
  // not just a small one.
  text.SetFontSize(text.FontSize() + 1);
  EXPECT_GT(text.PreferredHeight(), 30);
}

TEST_F(UtilTest, TheSameSeedShufflesAlike) {
  const std::vector<int> sorted{1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<int> first = sorted;
  std::vector<int> second = sorted;
  EXPECT_EQ(Util::ShuffleList(first, 5), Util::ShuffleList(second, 5));
  EXPECT_NE(first, sorted);
  EXPECT_THAT(Util::Shuffle(sorted), ::testing::UnorderedElementsAreArray(sorted));
}

}  // namespace
}  // namespace urchin::test
