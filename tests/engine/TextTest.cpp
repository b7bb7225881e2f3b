/*
 * Checks text at three depths: the layout computed from a string, a style and a width; the
 * component that shrinks its text to a node; and the pixels that reach the window. Layout tests
 * need no node and look at the resulting lines and letters, where markup that was understood
 * leaves no letters of its own.
 */
#include "engine/ui/Text.h"

#include "support/EngineTest.h"

namespace urchin::test {
namespace {

using TextTest = EngineTest;

// At most a letter moves down to keep a rule: in the second case the full stop may not begin a
// line, so え goes with it and leaves three and three. A row of nothing but full stops has no
// allowed break and is cut at the width. At size 40 two letters need 80, so after あ only one of
// them fits.
TEST_F(TextTest, LinesBreakByJapaneseRules) {
  // Four full-width characters fit a line.
  const std::pair<const char*, std::vector<size_t>> cases[] = {
      {"あいうえおかきくけ", {4, 4, 1}},
      {"あいうえ。お", {3, 3}},
      {"あいうえー！", {3, 3}},
      {"あいう「え」", {3, 3}},
      {"あ\n\nい", {1, 0, 1}},
      {"あいう1234", {3, 4}},
      {"。。。。。", {4, 1}},
      {"<b>あいう</b>え", {4}},
      {"あ<size=40>いう</size>", {2, 1}},
  };
  for (const auto& [text, expected] : cases) {
    std::vector<size_t> lengths;
    for (const auto& line : TextLayout::Of(text, {.size = 20}, 80).lines) lengths.push_back(line.end - line.first);
    EXPECT_EQ(lengths, expected) << text;
  }
}

TEST_F(TextTest, SpeechBreaksBetweenPhrasesUnlessThatTakesAnotherLine) {
  const TextLayout::Style speech{.size = 20, .keepsPhrases = true};
  // Six letters fit here, and the eight take two lines either way, so the break falls after the
  // phrase of three. With room for four, 3 + 5 would need a third line, so the phrase is cut at
  // four.
  EXPECT_EQ(TextLayout::Of("下民が食べている", speech, 120).lines.at(0).end, 3);
  EXPECT_EQ(TextLayout::Of("下民が食べている", speech, 80).lines.at(0).end, 4);
}

TEST_F(TextTest, TagsNestAndAnythingElseInBracketsIsText) {
  const auto letters =
      TextLayout::Of("<color=#ff0000>赤<color=#0000ff><i>青</i></color>赤</color></size><x>\xff", {.size = 20}, 999)
          .letters;
  // Three coloured letters, the three characters of the unknown tag and one for the stray byte
  // make seven. The closing size tag that nothing opened leaves no letter.
  ASSERT_EQ(letters.size(), 7);
  EXPECT_EQ(letters[1].color, (Color{0, 0, 1, 1}));
  EXPECT_TRUE(letters[1].isItalic);
  // Closing the inner colour brings back the outer one, not the default.
  EXPECT_EQ(letters[2].color, (Color{1, 0, 0, 1}));
  EXPECT_FALSE(letters[3].color);
}

TEST_F(TextTest, JoinersAndSelectorsTakeNoRoom) {
  for (const auto& [text, plain] :
       {std::pair{"a\u200db", "ab"}, {"あ\ufe0fい\u200b", "あい"}, {"\u2066x\u2069", "x"}}) {
    const TextLayout layout = TextLayout::Of(text, {.size = 20}, 999);
    const TextLayout expected = TextLayout::Of(plain, {.size = 20}, 999);
    EXPECT_EQ(layout.size, expected.size) << text;
    EXPECT_EQ(layout.letters.size(), expected.letters.size()) << text;
  }
}

TEST_F(TextTest, MalformedBytesReadAsReplacementsAndNeverAsALetter) {
  for (const std::string text : {"\xc1\x81", "\xe0\x81\x81", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xe3\x81"}) {
    const auto letters = TextLayout::Of(text, {.size = 20}, 999).letters;
    // An empty result would pass the loop below without a single check.
    ASSERT_FALSE(letters.empty()) << text;
    for (const auto& letter : letters) EXPECT_EQ(letter.character, U'\ufffd') << text;
  }
}

TEST_F(TextTest, TextShrinksToFitWithoutChangingItsPreferredSize) {
  auto& text = Build(R"(<Node size="100 40"><Text size="40" lineSpacing="1" text="あいうえお"/></Node>)").Get<Text>();
  EXPECT_FALSE(text.Overflows());
  // The preferred size is reckoned at the full 40: five letters make 200 in one row, and wrapped
  // to the node's 100 they take three lines of 40. Halved to 20, they fit on one line.
  EXPECT_EQ(text.PreferredWidth(), 200);
  EXPECT_EQ(text.PreferredHeight(), 120);
  text.SetText("あいうえおかきくけこさ");
  EXPECT_TRUE(text.Overflows());
}

TEST_F(TextTest, DrawingHonoursOrderClipsFadesAndOutlines) {
  options.window.size = {800, 1136};
  // Started after the size is set, so that the window is wider than the 640 units of the canvas
  // and has bars at its sides.
  StartEngine();
  Build(R"(<Node size="640 1136"><Image color="#0000ff"/>
    <Node pos="0 300" size="100"><RectMask/><Node size="400"><Image color="#ff0000"/></Node></Node>
    <Node pos="0 -300" size="100"><CanvasGroup alpha="0.5"/><Image color="#ff0000"/></Node>
    <Node pos="400 0" size="300"><Image color="#ffffff"/></Node>
    <Node><Text text="■" size="100" color="#00ff00" outline="16" outlineColor="#ffffff"/></Node></Node>)");
  Engine::Instance().Draw();
  // The points lie on both sides of an edge. The mask ends at 50, so 70 shows the blue behind it;
  // the white node runs from 250 to 550 but is cut at the canvas edge, 320, so 340 is black. Above
  // the square's centre, 53 meets the outline and 80 is past it.
  const std::pair<Vec2, Color> expected[] = {
      {{0, 300}, {1, 0, 0}}, {{70, 300}, {0, 0, 1}}, {{0, -300}, {0.5f, 0, 0.5f}}, {{300, 0}, {1, 1, 1}},
      {{340, 0}, {0, 0, 0}}, {{0, 0}, {0, 1, 0}},    {{0, 53}, {1, 1, 1}},         {{0, 80}, {0, 0, 1}},
  };
  for (const auto& [point, color] : expected) {
    const Color drawn = Engine::Instance().GetWindow().PixelAt(point);
    EXPECT_LT(std::abs(drawn.r - color.r) + std::abs(drawn.g - color.g) + std::abs(drawn.b - color.b), 0.05f)
        << point.x << " " << point.y;
  }
}

}  // namespace
}  // namespace urchin::test
