/*
 * Builds small trees from templates, advances the engine by frames and compares the journal that
 * the probes have written. Taking the journal also empties it, so each expectation covers just
 * what happened since the last one. Much of what is tested is when things happen: at once, in the
 * next frame, or at the end of the frame in which a node was destroyed. That is why the steps
 * between an action and its expectation matter.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/Probe.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Texture.h"
#include "engine/scene/Element.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "support/ScriptedPeer.h"

namespace urchin::test {
namespace {

using ::testing::HasSubstr;
using SceneTest = EngineTest;

// Notes 0 as soon as it is started and one number more in each later frame. It has no end of its
// own, so it stops only with its handle or its owner.
Routine CountFrames(Probe& probe) {
  for (int frame = 0;; ++frame) {
    probe.Note(std::to_string(frame));
    co_await NextFrame();
  }
}

/// Ends its own owner halfway through a frame, and goes on until it next waits.
Routine CloseMidway(Probe& probe) {
  co_await NextFrame();
  probe.Note("closing");
  // The node is only marked here and stays in memory until the end of the frame, so the next line
  // may still read its name.
  probe.Close();
  probe.Note(probe.node().name);
  co_await NextFrame();
  // Not reached: the owner is gone by the time the wait before this would be over.
  probe.Note(probe.node().name + " again");
}

// The url is taken by value because a coroutine keeps its parameters in its own frame. A reference
// to the caller's temporary string would dangle after the first wait.
Routine Download(Probe& probe, std::string url) {
  const auto transfer = HttpClient::Instance().Get(url);
  while (!transfer->IsDone()) co_await NextFrame();
  probe.Note("downloaded");
}

TEST_F(SceneTest, HooksRunInOrderAndWaitForAnInactiveNode) {
  Node& a = Build(R"(<Node name="a"><Probe notesHooks="true"/>
                       <Node name="b" active="false"><Probe notesHooks="true"/></Node></Node>)");
  EXPECT_EQ(Journal::Take(), "a.create a.enable");
  Step();
  EXPECT_EQ(Journal::Take(), "a.start a.update");
  a.Find("b").SetActive(true);
  Step();
  // b is created and enabled when it is first activated, not when it is built. Its start comes
  // before a's update, so starts precede the updates of the whole frame.
  EXPECT_EQ(Journal::Take(), "b.create b.enable b.start a.update b.update");
  a.SetActive(false);
  Step();
  a.Destroy();
  // Disabling the parent disables the child too, parent first. Destroying a tree that is already
  // inactive adds no second disable, and the destroy hooks wait for the end of the frame.
  EXPECT_EQ(Journal::Take(), "a.disable b.disable");
  Step();
  EXPECT_EQ(Journal::Take(), "a.destroy b.destroy");
}

TEST_F(SceneTest, AHandlerMayDestroyItsOwnNodeWhichThenTakesNoMoreInput) {
  const Ref<Node> page =
      Build(R"x(<Node size="200"><Probe/><Button onClick="Probe.Close Probe.Note(after)"/></Node>)x");
  const Action stored = Callback(&page->Get<Probe>(), &Probe::Note, "stale");
  TapAt({});
  stored();
  // The handler after Probe.Close in the same list still runs, since the node lives on until the
  // frame ends. The stored callback comes later, finds its probe gone and does nothing, so "stale"
  // is missing.
  EXPECT_EQ(Journal::Take(), "after");
  EXPECT_FALSE(page);
  EXPECT_THROW(page->Destroy(), Error);

  // Destroyed but not yet freed, as no frame has passed, the node must already be deaf to the
  // press.
  Build(R"x(<Node size="200"><Probe/><EventTrigger onDown="Probe.Note(down)"/></Node>)x").Destroy();
  Press({});
  EXPECT_EQ(Journal::Take(), "");
}

TEST_F(SceneTest, RoutinesAndDelayedCallsEndWithTheirOwnerOrHandle) {
  auto& probe = Build("<Node><Probe/></Node>").Get<Probe>();
  const RoutineHandle counting = probe.StartRoutine(CountFrames(probe));
  EXPECT_EQ(Journal::Take(), "0");
  // At 60 frames a second, 0.03 seconds are over in the second frame (2/60 = 0.033), hence "1 2
  // due" after two steps.
  probe.CallAfter(0.03f, Callback(&probe, &Probe::Note, "due"));
  probe.CallAfter(0.03f, Callback(&probe, &Probe::Note, "stopped")).Stop();
  probe.CallAfter(1, [] { Journal::Write("orphan"); });
  Step(2);
  EXPECT_EQ(Journal::Take(), "1 2 due");
  probe.Close();
  Wait(2);
  // The counter gets one more turn in the frame in which its owner is destroyed. The orphan, due
  // after a second, never runs although two seconds pass.
  EXPECT_EQ(Journal::Take(), "3");
  EXPECT_FALSE(counting.IsRunning());
}

TEST_F(SceneTest, ARoutineMayDestroyItsOwnOwnerAndEndsAtItsNextWait) {
  auto& probe = Build(R"(<Node name="owner"><Probe/></Node>)").Get<Probe>();
  const RoutineHandle routine = probe.StartRoutine(CloseMidway(probe));
  Step(3);
  EXPECT_EQ(Journal::Take(), "closing owner");
  EXPECT_FALSE(routine.IsRunning());
}

TEST_F(SceneTest, DestroyingAnObjectMidDownloadAbortsTheTransfer) {
  ScriptedPeer peer("http://127.0.0.1:1/mb/");
  peer.Next("slow", Answer::Held());
  auto& probe = Build("<Node><Probe/></Node>").Get<Probe>();
  probe.StartRoutine(Download(probe, peer.BaseUrl() + "slow"));
  while (peer.HeldCount() == 0) HttpClient::Instance().Wait(1);

  probe.Close();
  Engine::Instance().Step();
  // The count must fall to zero while the peer still holds its answer, so it was the owner's end
  // that stopped the transfer and not a reply.
  EXPECT_EQ(HttpClient::Instance().ActiveCount(), 0);
  peer.Release();
  Step(2);
  EXPECT_EQ(Journal::Take(), "");
}

TEST_F(SceneTest, AFailingHandlerIsReportedAndTheFrameGoesOn) {
  failsOnError = false;
  auto& probe = Build("<Node><Probe/></Node>").Get<Probe>();
  probe.CallAfter(0, Callback(&probe, &Probe::Fail));
  probe.CallAfter(0, Callback(&probe, &Probe::Note, "next"));
  Step();
  EXPECT_THAT(TakeErrors(), ::testing::ElementsAre(HasSubstr("the probe failed")));
  // Both calls fall due in the same frame, so "next" shows that the exception of the first did not
  // cost the second its turn.
  EXPECT_EQ(Journal::Take(), "next");
}

TEST_F(SceneTest, ReparentingKeepsTheLocalOrTheWorldPlacement) {
  Node& root = Build(R"(<Node><Node name="turned" pos="100 0" scale="2" rotation="90"/>
                          <Node name="a" pos="10 20"/><Node name="b" pos="10 20"/></Node>)");
  Node& a = root.Find("a");
  Node& b = root.Find("b");
  a.SetParent(root.Find("turned"));
  b.SetParent(root.Find("turned"), Keep::WorldPlacement);
  // a keeps its local (10, 20): doubled it is (20, 40), turned by 90 degrees (-40, 20), and moved
  // by (100, 0) it is (60, 20). b keeps its place in the world instead, so its point (1, 2) still
  // lies at (11, 22).
  EXPECT_LT((a.WorldPosition() - Vec2{60, 20}).Length(), 0.001f);
  EXPECT_LT((b.WorldTransform().Apply({1, 2}) - Vec2{11, 22}).Length(), 0.001f);
  // A node cannot go under its own descendant, which would close the tree into a ring.
  EXPECT_THROW(root.SetParent(a), Error);
}

TEST_F(SceneTest, ATemplateChangesAddsToAndRemovesWhatItInherits) {
  Node& button = Build(R"(<Node from="Kit/IconButton" size="90">
                            <Node name="Text"><Text text="神"/></Node>
                            <Node name="Icon" remove="true"/>
                            <Node name="Extra"/>
                          </Node>)");
  EXPECT_EQ(button.size, (Vec2{90, 90}));
  EXPECT_EQ(button.Find<Text>("Text").GetText(), "神");
  // The template gives only a new text, so the font size is the inherited one.
  EXPECT_EQ(button.Find<Text>("Text").FontSize(), 22);
  EXPECT_FALSE(button.TryFind("Icon"));
  // With the icon removed, the added node follows the text directly, at index 1.
  EXPECT_EQ(button.Find("Extra").SiblingIndex(), 1);
  // The removal concerns that one build; the inherited template still has its icon.
  EXPECT_TRUE(Build(R"(<Node from="Kit/IconButton"/>)").TryFind("Icon"));
}

TEST_F(SceneTest, AFaultyTemplateNamesItsFileLineAndFault) {
  const std::pair<const char*, const char*> cases[] = {
      {"<Nonsense/>", "unknown component \"Nonsense\""},
      {R"(<Text colour="red"/>)", "no field \"colour\""},
      {R"(<Text size="big"/>)", "\"big\" is no integer"},
      {R"(<Text style="none"/>)", "unknown Text style"},
      {R"(<Image picture="Images/None"/>)", "no known picture"},
      {R"(<Image picture="Prefabs/Kit/Panel"/>)", "another kind"},
      {R"(<Slider handle="Gone"/>)", "no child \"Gone\""},
      {"<Slider/>", "needs \"handle\""},
      {R"(<Probe/><Button onClick="Probe.Dance"/>)", "unknown handler"},
      {R"(<Button onClick="Probe.Close"/>)", "has no Probe"},
      {R"(<Node from="Kit/None"/>)", "unknown template"},
      {R"(<Animation><Clip frames="5"><Track x="3:0 1:1"/></Clip></Animation>)", "out of order"},
      {"<Node></Text>", "mismatch"},
  };
  for (const auto& [line, fault] : cases) {
    const auto build = [this, line = line] { Build(fmt::format("<Node>\n{}\n</Node>", line)); };
    EXPECT_THAT(build, ::testing::ThrowsMessage<TemplateError>(AllOf(HasSubstr("Built.xml:2: "), HasSubstr(fault))));
  }
  // Templates that fail halfway must not leave the nodes made so far in the tree.
  EXPECT_EQ(SceneTree::Instance().Root().ChildCount(), 0);
}

TEST_F(SceneTest, ADestroyedTreeIsFreedWholeAtTheEndOfTheFrame) {
  const int before = Node::LiveCount();
  Node& tree = Build(R"(<Node><Node name="a"><Node/></Node><Node name="b"/></Node>)");
  EXPECT_EQ(Node::LiveCount(), before + 4);
  // The child is destroyed on its own and again with its tree. The count must still return exactly
  // to where it began.
  tree.Find("a").Destroy();
  tree.Destroy();
  EXPECT_EQ(Node::LiveCount(), before + 4);
  Step();
  EXPECT_EQ(Node::LiveCount(), before);
}

TEST_F(SceneTest, TheStoreUnloadsOnlyWhatNothingHolds) {
  Resources& store = Resources::Instance();
  Node& panel = Build(R"(<Node from="Kit/Panel"/>)");
  // Weak pointers, because a shared one in the test would itself keep the texture from being
  // unloaded.
  const std::weak_ptr<Texture> held = panel.Get<Image>().texture;
  const std::weak_ptr<Texture> loose = store.LoadPicture("Images/Kit/Card");
  store.UnloadUnused();
  EXPECT_TRUE(loose.expired());
  EXPECT_EQ(store.LoadPicture("Images/Kit/Panel"), held.lock());
  panel.Destroy();
  // The panel lets go of its texture only when it is freed at the end of the frame; unloading
  // before that would find it still in use.
  Step();
  store.UnloadUnused();
  EXPECT_TRUE(held.expired());
  EXPECT_FALSE(store.LoadPicture("Images/None"));
}

}  // namespace
}  // namespace urchin::test
