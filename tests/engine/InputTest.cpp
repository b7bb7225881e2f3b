#include "engine/ui/Input.h"

#include "engine/Probe.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace urchin::test {
namespace {

using InputTest = EngineTest;

constexpr const char* kList = R"x(
  <Node size="300 200">
    <Probe/>
    <ScrollRect content="Content"/>
    <Node name="Content" size="300 0" pivot="0.5 1">
      <VerticalStack/>
      <Node name="First" size="300 200"><Button onClick="Probe.Note(first)"/></Node>
      <Node name="Second" size="300 1000"><Button onClick="Probe.Note(second)"/></Node>
    </Node>
  </Node>)x";

TEST_F(InputTest, AFastSlideEntersEverythingOnItsPathButHoveringNothing) {
  Build(R"x(<Node><Probe/>
    <Node pos="-100 0" size="20"><EventTrigger onEnter="Probe.Note(a)"/></Node>
    <Node pos="100 0" size="20"><EventTrigger onEnter="Probe.Note(b)"/></Node></Node>)x");
  MoveTo({-100, 0});
  MoveTo({100, 0});
  EXPECT_EQ(Journal::Take(), "");
  Drag({300, 0}, {-300, 0}, 1);
  EXPECT_EQ(Journal::Take(), "b a");
}

TEST_F(InputTest, ASlideOfAnySpeedEntersWhatItWouldEnterSlowly) {
  // Thinner than a finger moves in a frame, turned, clipped by its mask, covered in part, and covered until the
  // one in front goes away.
  constexpr const char* kPath = R"x(<Node><Probe/>
    <Node pos="-200 0" size="2 40"><EventTrigger onEnter="Probe.Note(thin)"/></Node>
    <Node pos="-100 13" size="20" rotation="45"><EventTrigger onEnter="Probe.Note(turned)"/></Node>
    <Node pos="-50 18" size="20" rotation="45"><EventTrigger onEnter="Probe.Note(missed)"/></Node>
    <Node pos="100 50" size="60"><RectMask/>
      <Node size="20 200"><EventTrigger onEnter="Probe.Note(masked)"/></Node></Node>
    <Node pos="200 0" size="40"><EventTrigger onEnter="Probe.Note(back)"/></Node>
    <Node pos="200 0" size="20"><EventTrigger onEnter="Probe.Note(front)"/></Node>
    <Node pos="250 0" size="16"><EventTrigger onEnter="Probe.Note(hidden)"/></Node>
    <Node pos="250 0" size="20"><Probe/><EventTrigger onEnter="Probe.Note(leaving) Probe.Close"/></Node></Node>)x";
  for (const auto& [from, to, entered] :
       {std::tuple<Vec2, Vec2, std::string>{{-300, 0}, {300, 0}, "thin turned back front back leaving hidden"},
        {{300, 0}, {-300, 0}, "leaving hidden back front back turned thin"}}) {
    for (const int moves : {1, 2, 1000}) {
      Node& path = Build(kPath);
      Flick(from, to, moves);
      EXPECT_EQ(Journal::Take(), entered) << from.x << " " << moves;
      path.Destroy();
      Step();
    }
  }
}

TEST_F(InputTest, TheFrontLayerTakesTheClickAndAReleaseElsewhereIsNone) {
  Node& front = Build(R"x(<Node size="100"><Canvas order="5"/><Probe/><Button onClick="Probe.Note(front)"/></Node>)x");
  Build(R"x(<Node size="400"><Probe/><Button onClick="Probe.Note(back)"/></Node>)x");
  TapAt({});
  Drag({}, {150, 0});
  front.SetActive(false);
  Wait(0.4f);  // Sooner, the tap would continue the series of presses that the drag began.
  TapAt({});
  EXPECT_EQ(Journal::Take(), "front back");
}

TEST_F(InputTest, ADoubleClickIsOneClickOnWhatWasUnderTheFinger) {
  Node& front = Build(R"x(<Node size="100"><Canvas order="5"/><Probe/><Button onClick="Probe.Note(front)"/></Node>)x");
  Build(R"x(<Node size="400"><Probe/><Button onClick="Probe.Note(back)"/></Node>)x");
  Build(R"x(<Node pos="250 0" size="100"><Probe/><Button onClick="Probe.Note(side)"/></Node>)x");
  const auto click = [](Vec2 point, int64_t at) {
    Input::Instance().MoveTo(Engine::Instance().GetWindow().ToWindow(point));
    Input::Instance().Press(at);
    Input::Instance().Release(at);
  };
  front.SetActive(false);
  TapAt({});
  TapAt({});
  EXPECT_EQ(Journal::Take(), "back back");

  // What has come under the finger since a series of presses began takes none of its clicks until the player has
  // seen it for a double click's time, by when the presses happened rather than by the frame that handles them; then
  // one that spends nothing takes them, but one that spends only a press that begins a series, after a double
  // click's time without one. A click elsewhere goes through.
  for (const auto& [spends, clicked] : {std::pair{false, "back front front front side"}, {true, "back front side"}}) {
    front.Get<Button>().spends = spends;
    front.SetActive(false);
    Wait(0.5f);
    const int64_t start = Engine::Instance().Elapsed();
    click({}, start);
    Step();
    front.SetActive(true);
    Step(30);
    for (const auto& [milliseconds, point] :
         {std::pair{300, Vec2{4, 4}}, {650, {4, 4}}, {1000, {4, 4}}, {1450, {}}, {1500, {250, 0}}}) {
      click(point, start + milliseconds * kTicksPerMillisecond);
    }
    Step();
    EXPECT_EQ(Journal::Take(), clicked) << spends;
  }
}

// The player has seen a control when the frame before showed it whole, reacting, at rest within a finger's width and
// not behind what the player sees. What spends takes a tap only a double click's time after that began.
TEST_F(InputTest, WhatSpendsTakesATapOnceThePlayerHasSeenItForADoubleClicksTime) {
  struct Case {
    const char* name;
    /// Done at each of the frames of the second before the control comes to rest in full view.
    std::function<void(Node& control, Node& cover, int frame)> before;
    bool spends = true;
    /// The tap that comes 300 ms after is taken too.
    bool isSeenAlready = false;
  };
  const Case cases[] = {
      {"appearing", [](Node& control, Node&, int) { control.SetActive(false); }},
      {"fading in",
       [](Node& control, Node&, int frame) { control.Get<CanvasGroup>().alpha = static_cast<float>(frame) / 60; }},
      {"sliding in", [](Node& control, Node&, int frame) { control.position.x = static_cast<float>(300 - 5 * frame); }},
      {"covered", [](Node&, Node& cover, int) { cover.SetActive(true); }},
      {"not interactable", [](Node& control, Node&, int) { control.Get<Button>().interactable = false; }},
      {"in a group that does not react", [](Node& control, Node&, int) { control.Get<CanvasGroup>().reacts = false; }},
      {"bobbing", [](Node& control, Node&, int frame) { control.position.y = frame % 2 == 0 ? 6.f : -6.f; }, true,
       true},
      {"behind a cover not yet seen",
       [](Node&, Node& cover, int) {
         cover.SetActive(true);
         cover.Get<CanvasGroup>().alpha = 0;
       },
       true, true},
      {"spending nothing, appearing", [](Node& control, Node&, int) { control.SetActive(false); }, false, true},
  };
  for (const Case& each : cases) {
    for (const int milliseconds : {300, 450}) {
      Node& built = Build(R"x(<Node><Probe/>
        <Node name="Control" size="100"><CanvasGroup/><Button onClick="Probe.Note(taken)"/></Node>
        <Node name="Cover" size="200" active="false"><CanvasGroup/><Blocker/></Node></Node>)x");
      Node& control = built.Find("Control");
      Node& cover = built.Find("Cover");
      control.Get<Button>().spends = each.spends;
      for (int frame = 0; frame < 60; ++frame) {
        each.before(control, cover, frame);
        Step();
      }
      control.SetActive(true);
      control.position = {};
      control.Get<CanvasGroup>().alpha = 1;
      control.Get<CanvasGroup>().reacts = true;
      control.Get<Button>().interactable = true;
      cover.SetActive(false);
      Step(milliseconds * 60 / 1000 - 1);  // The press comes in the frame after.
      TapAt({});
      EXPECT_EQ(Journal::Take(), milliseconds > 400 || each.isSeenAlready ? "taken" : "")
          << each.name << ", " << milliseconds << " ms after";
      built.Destroy();
      Step();
    }
  }
}

TEST_F(InputTest, WhatWasUnderTheFingerWhileStillAppearingTakesTheNextClickOfTheSeries) {
  auto& page = Build(R"x(<Node size="100"><CanvasGroup/><Probe/><Button onClick="Probe.Note(page)"/></Node>)x")
                   .Get<CanvasGroup>();
  page.reacts = false;
  TapAt({});
  page.reacts = true;
  TapAt({});
  EXPECT_EQ(Journal::Take(), "page");
}

TEST_F(InputTest, TapsLandUnderTheFingerInALetterboxedWindow) {
  for (const auto& [size, pixel] : {std::pair<Vec2, Vec2>{{1080, 2400}, {877.5f, 525}}, {{1536, 2048}, {1128, 303}}}) {
    options.window.size = size;
    StartEngine();
    Build(R"x(<Node pos="200 400" size="6"><Probe/><EventTrigger onDown="Probe.Note(hit)"/></Node>)x");
    Input::Instance().MoveTo(pixel);
    Input::Instance().Press();
    Step();
    EXPECT_EQ(Journal::Take(), "hit") << size.x;
  }
}

TEST_F(InputTest, ADragScrollsAndGlidesWithoutClickingAndTheListClipsItsRows) {
  auto& list = Build(kList).Get<ScrollRect>();
  Step();
  TapAt({0, -150});
  Drag({0, -80}, {0, 20}, 5);
  EXPECT_EQ(Journal::Take(), "");
  const float released = list.VerticalPosition();
  Wait(3);
  EXPECT_LT(list.VerticalPosition(), released - 0.1f);
  TapAt({});
  EXPECT_EQ(Journal::Take(), "second");
}

TEST_F(InputTest, TheWheelStopsAtTheEndsAndAPullSpringsBack) {
  auto& list = Build(kList).Get<ScrollRect>();
  Step();
  Wheel({}, -100);
  EXPECT_EQ(list.VerticalPosition(), 0);
  Press({0, -80});
  MoveTo({0, 80});
  EXPECT_LT(list.VerticalPosition(), 0);
  Release();
  Wait(2);
  EXPECT_EQ(list.VerticalPosition(), 0);
}

TEST_F(InputTest, AFieldShowsACompositionButKeepsOnlyWhatIsCommitted) {
  auto& field = Build(R"(<Node from="Kit/InputField"/>)").Get<InputField>();
  Type("<b>\n");
  Input::Instance().Compose("うに");
  Input::Instance().PressKey(Key::Backspace);
  Step();
  EXPECT_EQ(TextOf("Text"), "<b>うに");
  EXPECT_EQ(field.GetText(), "<b>");
  Type("海胆");
  Input::Instance().PressKey(Key::Backspace);
  Step();
  EXPECT_EQ(TextOf("Text"), "<b>海");

  Build(R"(<Node size="640 1136"><Blocker/></Node>)");
  Type("covered");
  EXPECT_EQ(field.GetText(), "<b>海");
}

TEST_F(InputTest, AFieldTakesItsCompositionWhenAskedAndTheInputMethodsLateCommitOfItIsNotTypedAgain) {
  auto& field = Build(R"(<Node from="Kit/InputField"/>)").Get<InputField>();
  Type("か");
  Input::Instance().Compose("な");
  Step();
  field.Commit();
  EXPECT_EQ(field.GetText(), "かな");
  // The input method, told that the composition is over, may still empty it and commit it.
  Input::Instance().Compose("");
  Type("な");
  Step();
  EXPECT_EQ(TextOf("Text"), "かな");
  // What is typed or composed after that is the player's, the same text included.
  Type("な");
  Input::Instance().Compose("に");
  Step();
  field.Commit();
  Input::Instance().Compose("に");
  Type("に");
  Step();
  EXPECT_EQ(field.GetText(), "かななにに");
  // A commit comes at once or not at all: the same text typed a while later is the player's too.
  Input::Instance().Compose("ぬ");
  Step();
  field.Commit();
  Step(30);
  Type("ぬ");
  Step();
  EXPECT_EQ(field.GetText(), "かななににぬぬ");
}

TEST_F(InputTest, ACompositionIsDrawnUnderlined) {
  // Typed, composing, and whether the first and the second of the two letters shown are underlined.
  const std::tuple<const char*, const char*, bool, bool> cases[] = {
      {"あ", "い", false, true},
      // A mark that joins the letter before it makes that letter part of the composition.
      {"かか", "\u3099", false, true},
      {"", "うに", true, true},
      {"うに", "", false, false},
  };
  auto& field = Build(R"(<Node from="Kit/InputField"/>)").Get<InputField>();
  auto& label = Find("Text").Get<Text>();
  for (const auto& [typed, composing, isFirstUnderlined, isSecondUnderlined] : cases) {
    field.SetText(typed);
    Input::Instance().Compose(composing);
    Step();
    Engine::Instance().Draw();
    // Two full-width letters, centred; a little below their baseline.
    const auto size = static_cast<float>(label.FontSize());
    const float below = label.EndPosition().y - size / 2;
    for (const auto& [x, isUnderlined] :
         {std::pair{-size / 2, isFirstUnderlined}, std::pair{size / 2, isSecondUnderlined}}) {
      const Color drawn = Engine::Instance().GetWindow().PixelAt({x, below});
      EXPECT_EQ(drawn.r + drawn.g + drawn.b < 1, isUnderlined) << typed << composing << " at " << x;
    }
  }
}

}  // namespace
}  // namespace urchin::test
