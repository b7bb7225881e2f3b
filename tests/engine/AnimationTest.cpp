/*
 * Steps small node trees frame by frame and checks easing curves, clips, animator states and
 * particles. The trees are built from XML, and their events call Probe.Note, which writes to a
 * Journal; Take gives its words in the order they were noted.
 */
#include "engine/Probe.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Particles.h"
#include "support/EngineTest.h"

namespace urchin::test {
namespace {

using AnimationTest = EngineTest;

TEST(EasingTest, CurvesHaveTheirStandardShapes) {
  // Halfway tells the curves apart: easeInQuint is 0.5 to the fifth power, 0.03125, while
  // easeOutBack and easeOutElastic are already past 1.
  const std::pair<const char*, float> atHalf[] = {
      {"linear", 0.5f},         {"easeOutCirc", 0.866f},  {"easeInQuint", 0.03125f},  {"easeInSine", 0.2929f},
      {"easeInOutCubic", 0.5f}, {"easeOutBack", 1.0877f}, {"easeOutBounce", 0.7656f}, {"easeOutElastic", 1.0156f},
  };
  for (const auto& [name, value] : atHalf) EXPECT_NEAR(Easing::Named(name)(0.5f), value, 0.001f) << name;
  EXPECT_THROW(Easing::Named("easeSine"), Error);
}

TEST_F(AnimationTest, AClipMovesItsNodeFiresEachEventOnceAndStops) {
  Node& node = Build(R"x(<Node><Probe/><Animation speed="4"><Clip frames="10">
    <Track x="0:0 10:100" dy="0:0 10:10"/>
    <Event frame="10" call="Probe.Note(end)"/><Event frame="0" call="Probe.Note(begin)"/>
    <Event frame="3" call="Probe.Note(skipped)"/></Clip></Animation></Node>)x");
  // Set before the first step, because x replaces the position while dy adds to where the node
  // stands.
  node.position.y = 500;
  // At speed 4 one step reaches frame 4: x is 40 and y is 500 plus 4. The event at frame 3 is
  // jumped over and must fire all the same.
  Step();
  EXPECT_EQ(node.position, (Vec2{40, 504}));
  // Five more steps would reach frame 24; the clip stops at 10 and fires its last event once.
  Step(5);
  EXPECT_EQ(node.position, (Vec2{100, 510}));
  EXPECT_EQ(Journal::Take(), "begin skipped end");
  EXPECT_FALSE(node.Get<Animation>().IsPlaying());
}

TEST_F(AnimationTest, AnAnimatorFollowsTriggersAndUndoesThePoseItLeaves) {
  Node& node = Build(R"x(<Node pos="7 0"><Probe/><Animator>
    <Clip name="Idle" frames="4" loop="true"><Event frame="4" call="Probe.Note(idle)"/></Clip>
    <Clip name="Hit" frames="2" next="Idle"><Track x="0:50"/></Clip>
    <Clip name="Cut" frames="2"><Event frame="1" call="Animator.SetTrigger(Dead)"/>
      <Event frame="1" call="Probe.Note(cut)"/></Clip>
    <Clip name="Dead" frames="2" locked="true"/></Animator></Node>)x");
  auto& animator = node.Get<Animator>();
  // Eight frames are two rounds of the four-frame loop, so the event at its last frame fires
  // twice.
  Step(8);
  EXPECT_EQ(Journal::Take(), "idle idle");
  animator.SetTrigger("Hit");
  // Even at speed 0 the new clip's first pose is applied, which moves x to 50.
  animator.speed = 0;
  Step(8);
  EXPECT_EQ(node.position.x, 50);
  animator.speed = 1;
  Step(2);
  EXPECT_EQ(animator.State(), "Idle");
  // Hit moved x, but Idle has no track for it, so leaving Hit must put back the 7 that the node
  // had before.
  EXPECT_EQ(node.position.x, 7);
  // Cut triggers Dead at frame 1 and is left at once, so its second event at that frame must not
  // fire. Dead is locked and ignores the later trigger for Idle.
  animator.SetTrigger("Cut");
  Step(4);
  animator.SetTrigger("Idle");
  EXPECT_EQ(animator.State(), "Dead");
  EXPECT_EQ(Journal::Take(), "");
  EXPECT_THROW(animator.SetTrigger("Dance"), Error);
}

TEST_F(AnimationTest, ParticlesPlayUntilTheLastOneHasDied) {
  auto& effect = Build(R"(<Node><Particles rate="60" frames="10" life="20"/></Node>)").Get<Particles>();
  // Births end after 10 frames and a particle lives 20, so the last dies around frame 30: still
  // playing at 28, over at 31.
  Step(28);
  EXPECT_TRUE(effect.IsPlaying());
  Step(3);
  EXPECT_FALSE(effect.IsPlaying());
}

}  // namespace
}  // namespace urchin::test
