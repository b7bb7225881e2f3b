/*
 * Drives the interface widgets through taps, drags and waits, as a player would. The fixture
 * starts the game and builds each widget in the front canvas of the shell. Handlers leave words in
 * one shared list, whose order and content show which callbacks ran and how often. Visible nodes,
 * texts and sizes tell the rest.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/ui/Slider.h"
#include "framework/scenes/PageManager.h"
#include "framework/sound/SocialSound.h"
#include "framework/ui/Alert.h"
#include "framework/ui/Meter.h"
#include "framework/ui/QlButton.h"
#include "framework/ui/QlSwipe.h"
#include "framework/ui/ScrollView.h"
#include "support/GameTest.h"

namespace urchin::test {
namespace {

using ::testing::ElementsAre;

class WidgetTest : public GameTest {
 protected:
  void SetUp() override { Start(); }
  Node& Show(std::string_view xml) { return Build(xml, Shell().frontCanvas.get()); }
  // The action holds a pointer to the fixture, so it may run only while the test lives.
  Action Note(std::string word) {
    return [this, word = std::move(word)] { heard.push_back(word); };
  }

  QlSwipe& ShowPager(int pages) {
    Node& pager = Show(R"(<Node from="Kit/Pager"><QlSwipe slider="Slider"/>
                            <Node name="Slider" from="Kit/Slider" pos="0 -350"/></Node>)");
    std::vector<Ref<Node>> list;
    for (int i = 0; i < pages; ++i) list.emplace_back(Show(fmt::format(R"(<Node name="Page{}" size="600"/>)", i)));
    pager.Get<QlSwipe>().Init(list);
    return pager.Get<QlSwipe>();
  }

  std::vector<std::string> heard;
};

TEST_F(WidgetTest, AButtonSoundsUnlessDisabledAndUnlocksAfterAFailedHandler) {
  failsOnError = false;
  auto& button = Show(R"(<Node from="Kit/Button"/>)").Get<QlButton>();
  button.onClick.AddListener([&] {
    heard.emplace_back("click");
    // A click from inside the handler must be swallowed. Two taps therefore leave two words, not
    // four or an endless recursion, and the second word shows that the exception did not leave the
    // button locked.
    button.OnPointer(PointerEvent::Click, {});
    throw Error("failed");
  });
  button.SetEnabled(false);
  TapAt({});
  EXPECT_EQ(SocialSound::Instance().PlayingCount("button"), 0);
  button.SetEnabled(true);
  TapAt({});
  TapAt({});
  EXPECT_THAT(heard, ElementsAre("click", "click"));
  EXPECT_EQ(SocialSound::Instance().PlayingCount("button"), 2);
}

TEST_F(WidgetTest, APagerTurnsByDragArrowAndSliderAndStopsAtItsEnds) {
  QlSwipe& pager = ShowPager(5);
  EXPECT_EQ(TextOf("PageText"), "1/5");
  EXPECT_TRUE(Visible("RightArrow") && !Visible("LeftArrow"));
  // A turn needs more than 30 units. The 31 to the right is far enough but has no page before the
  // first, -30 falls just short, and -31 turns to page 1.
  for (const auto& [offset, page] : {std::pair{31.f, 0}, {-30, 0}, {-31, 1}}) {
    Drag({}, {offset, 0}, 1);
    Wait(1);
    EXPECT_EQ(pager.Page(), page) << offset;
  }
  Tap("RightArrow");
  Wait(1);
  EXPECT_TRUE(Visible("Page2") && !Visible("Page1"));
  TapAt({195, -350});
  EXPECT_EQ(TextOf("PageText"), "5/5");
  EXPECT_TRUE(Visible("Page4") && !Visible("Page2") && !Visible("RightArrow"));
  pager.MoveRight();
  // Pages count from 0, so 5 is one past the last. Both calls must leave page 4 in place.
  pager.NavigatePage(5);
  EXPECT_EQ(pager.Page(), 4);
}

TEST_F(WidgetTest, APagerWithoutPagesShowsNoControls) {
  ShowPager(0).MoveRight();
  EXPECT_EQ(TextOf("PageText"), "1/1");
  EXPECT_FALSE(Visible("RightArrow") || Visible("Slider"));
}

TEST_F(WidgetTest, AListAsksForMoreOnlyWhenPulledFarPastItsEnd) {
  auto& list = Show(R"(<Node from="Kit/ScrollList"><Node name="Content"><Node size="600 900"/></Node></Node>)")
                   .Get<ScrollView>();
  list.loadNextPage = [&] {
    heard.emplace_back("more");
    // Marks a request as under way, as a real loader would. The long drag must then ask once, not
    // on every frame that it lasts.
    list.isLoading = true;
  };
  Step();
  Drag({0, -300}, {0, -50}, 30);
  Wait(2);
  EXPECT_TRUE(heard.empty());
  Drag({0, -300}, {0, 300}, 30);
  EXPECT_THAT(heard, ElementsAre("more"));
}

TEST_F(WidgetTest, AMeterStaysBetweenEmptyAndFull) {
  Node& bar = Show(R"(<Node from="Kit/Meter" size="200 20" active="false"/>)");
  // The first value is set while the bar is inactive and must survive until it is shown. The width
  // is a share of the full 200, not of the current width: after 0, a value of 0.25 still gives 50.
  // NaN fails every ordered comparison, so it needs its own way to 0.
  for (const auto& [value, width] : {std::pair{0.5f, 100.f}, {1.5f, 200}, {-1, 0}, {NAN, 0}, {0.25f, 50}}) {
    bar.Get<Meter>().Set(value);
    bar.SetActive(true);
    EXPECT_EQ(bar.size, (Vec2{width, 20}));
  }
}

TEST_F(WidgetTest, APageSlidesInAndIsDeafAndThenGoneWhenItSlidesOut) {
  const Ref<Node> page = Show(R"(<Node pos="200 0" size="640 1136"><QlButton/></Node>)");
  page->Get<QlButton>().onClick.AddListener(Note("click"));
  PageManager::Instance().ShowPage(*page);
  EXPECT_EQ(page->position, (Vec2{0, -1500}));
  Step(15);
  EXPECT_EQ(page->position, Vec2{});
  PageManager::Instance().HidePage(*page);
  TapAt({0, -400});
  Step(13);
  // The reference turns false once the page is destroyed.
  EXPECT_FALSE(page);
  EXPECT_TRUE(heard.empty());
}

TEST_F(WidgetTest, MessagesShareOneCallbackAndQuestionsKeepTheirOwn) {
  Alert::ShowConfirm("問い", "はい", "いいえ", Note("yes"), Note("no"));
  Alert::Show("A", Note("a"));
  Alert::Show("B", Note("b"));
  TapAt({});
  Settle();
  EXPECT_TRUE(heard.empty()) << "a tap during the fade-in closes nothing";
  CloseDialog();
  // Two messages close, yet only "b" is heard, because the second message replaced the callback of
  // the first. The question beneath them still has its own answers.
  CloseDialog();
  TapText("はい");
  EXPECT_THAT(heard, ElementsAre("b", "yes"));
  EXPECT_EQ(Shell().alertCanvas->ChildCount(), 0);
}

TEST_F(WidgetTest, ADialogOpenedByAnotherDialogsCallbackKeepsItsOwn) {
  // The callback of A sets the callback of B while A is closing. Clearing the shared callback
  // after the call, not before it, would wipe out "b".
  Alert::Show("A", [this] { Alert::Show("B", Note("b")); });
  Settle();
  CloseDialog();
  CloseDialog();
  EXPECT_THAT(heard, ElementsAre("b"));
}

}  // namespace
}  // namespace urchin::test
