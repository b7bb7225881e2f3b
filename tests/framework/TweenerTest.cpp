/*
 * Runs tweens frame by frame against a small node with a CanvasGroup and compares its position,
 * size, opacity and callbacks after chosen steps.
 */
#include "framework/ui/Tweener.h"

#include "engine/ui/CanvasGroup.h"
#include "support/GameTest.h"

namespace urchin::test {
namespace {

struct TweenerTest : GameTest {
  TweenerTest() { Start(); }

  Node& Target() { return Build(R"(<Node pos="7 0" size="10"><CanvasGroup/></Node>)"); }
};

TEST_F(TweenerTest, StepsBeginAfterTheDelayAndEndExactly) {
  Node& target = Target();
  int calls = 0;
  Tweener::Instance().Execute(target, 4, "easeInCubic", {.delay = 2.9f, .y = 640, .width = 74, .alpha = 0},
                              [&] { ++calls; });
  // The delay of 2.9 counts as two whole steps. The third is frame 1 of 4, where cubic easing
  // gives 1/64: y is 640 / 64 = 10, and width 10 + (74 - 10) / 64 = 11.
  Step(2);
  EXPECT_EQ(target.position.y, 0);
  Step();
  EXPECT_FLOAT_EQ(target.position.y, 10);
  EXPECT_FLOAT_EQ(target.size.x, 11);
  Step(2);
  EXPECT_EQ(calls, 0);
  Step();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(target.position, (Vec2{7, 640}));
  EXPECT_EQ(target.size, (Vec2{74, 10}));
  EXPECT_EQ(target.Get<CanvasGroup>().alpha, 0);
}

TEST_F(TweenerTest, AnUnknownCurveIsTheFirstOfTheTable) {
  Node& target = Target();
  Tweener::Instance().Execute(target, 4, "wobble", {.y = 100});
  Step();
  EXPECT_FLOAT_EQ(target.position.y, 25);
}

TEST_F(TweenerTest, NoCallbackWithoutFramesOrTarget) {
  Node& target = Target();
  for (const int frames : {0, 5})
    Tweener::Instance().Execute(target, frames, "linear", {.x = 1}, [] { ADD_FAILURE(); });
  target.Destroy();
  // Runs well past the five frames of the second tween, whose target is gone.
  Step(10);
}

}  // namespace
}  // namespace urchin::test
