/*
 * Raises and evolves urchins through the training pages and checks that cards, badges, the shared
 * GrowthInfo fields and the server's data agree. Most cases start on the card of the seeded
 * urchin; WithUni takes the species, rank, level and harvests. A level-up uses up harvests, an
 * evolution uses up materials, and each page must refresh the ones beneath it when the player goes
 * back.
 */
#include "CollectionTest.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"

namespace urchin::test {
namespace {

class TrainingTest : public CollectionTest {
 protected:
  void StartOnCard(const PlayerSeed& player) {
    StartInMenu(player);
    Tap("TrainingButton");
    Tap("UniTrainingList");
  }
  void Evolve() {
    Tap("EvolveButton");
    Tap("ExecuteButton");
    // The result's speech appears at the end of an animation, so its button is tapped only once
    // that is visible.
    WaitUntil([&] { return Visible("EvoTextAnimation/Speech"); }, 5);
    Tap("CompleteButton");
  }
  // A button can be visible and still not react, which Visible would not tell.
  bool Reacts(std::string_view button) const { return Find(button).Get<Button>().interactable; }
  // The full meter is 8 narrower than its groove, so a full bar gives 1.
  float HarvestFill() const { return Find("Harvest/Meter").size.x / (Find("Harvest/Groove").size.x - 8); }
};

TEST_F(TrainingTest, TwoLevelsAndTwoEvolutionsShowInBadgesAndBooksAndOutliveARestart) {
  // The first two levels take 3 and 5 harvests.
  StartAtHome(Player().WithUni(1, 1, 1, 10).WithMaterial(1).WithMaterial(2, 3).WithMaterial(4));
  EXPECT_TRUE(Visible("UniButton/Reached"));
  OpenMenu();
  EXPECT_TRUE(Visible("TrainingButton/Reached"));
  Tap("TrainingButton");
  EXPECT_TRUE(Visible("UniTrainingList/Reached"));
  Tap("UniTrainingList");
  // The figure is what the urchin has against what the next level needs: 10 of 3.
  EXPECT_EQ(TextOf("Harvest/Text"), "必要収穫数  10/3");
  EXPECT_EQ(TextOf("Hp/Text"), "230");

  Tap("LevelUpButton");
  EXPECT_TRUE(Visible("MsgUniLevelup/Band"));
  EXPECT_EQ(TextOf("Hp/Text"), "276");
  // 10 harvests less 3 leave 7, and less 5 leave 2. The third level needs 8, so the bar stands at
  // 2/8, a quarter, and the button goes dead.
  Tap("LevelUpButton");
  EXPECT_EQ(TextOf("Harvest/Text"), "必要収穫数  2/8");
  EXPECT_FLOAT_EQ(HarvestFill(), 0.25f);
  EXPECT_FALSE(Reacts("LevelUpButton"));
  EXPECT_EQ(Field().uniLevel[1], 3);
  Tap("Return");
  EXPECT_EQ(TextOf("UniTrainingList/NameText"), "Lv <color=yellow>3</color>");
  EXPECT_FALSE(Visible("UniTrainingList/Reached"));

  Tap("UniTrainingList");
  EXPECT_TRUE(Visible("Portrait/Shell"));
  // The first evolution uses material 1; the second uses two of material 2 and one of material 4.
  Evolve();
  EXPECT_FALSE(Visible("Portrait/Shell"));
  Evolve();
  EXPECT_EQ(TextOf("Level/Text"), "<color=white>Lv</color>1");
  EXPECT_EQ(TextOf("Harvest/Text"), "必要収穫数  2/60");
  EXPECT_FALSE(Visible("EvolveButton"));
  // Evolving starts the level again at 1 but keeps the 2 unused harvests.
  EXPECT_EQ(std::tuple(Field().uniRank[1], Field().uniLevel[1], Field().uniHarvest[1]), std::tuple(3, 1, 2));
  Tap("Return");
  EXPECT_EQ(PictureOf("Mask/Image"), "/uni/uni001_c.png");
  Tap("Return");
  // With 2 of 60 harvests no level is in reach, so the badges go, one screen after another on the
  // way back.
  EXPECT_FALSE(Visible("TrainingButton/Reached"));
  Tap("Return");
  EXPECT_FALSE(Visible("UniButton/Reached"));

  Restart();
  EnterHome();
  OpenMenu();
  Tap("ItemBookButton");
  ASSERT_EQ(FindAll("UniItemBookList").size(), 1u);
  // What is left is one of the three pieces of material 2; kinds that are used up are not listed.
  EXPECT_EQ(TextOf("UniItemBookList/Text"), "×1");
  Tap("Return");
  Tap("BookButton");
  Tap("Shell0");
  EXPECT_EQ(TextOf("UniBookDetail/Card/Pager/PageText"), "1/3");
}

TEST_F(TrainingTest, TheHomeBadgeGoesAlsoWhenTheMenuIsClosedOverTheGrid) {
  StartOnCard(Player().WithUni(1, 1, 1, 3));
  Tap("LevelUpButton");
  Tap("Return");
  // The menu is closed straight from the grid, without passing its first page, and the home badge
  // must still be brought up to date.
  Tap("Close");
  EXPECT_TRUE(CanTap("UniButton"));
  EXPECT_FALSE(Visible("UniButton/Reached"));
}

TEST_F(TrainingTest, TheBadgeFollowsTheHarvestTable) {
  StartInMenu(Player().WithUni(1, 1, 1, 2).WithUni(2, 2, 1).WithUni(3, 3, 1).WithUni(4, 3, 2, 99).WithUni(5, 1, 2, 5));
  // The table goes by rank, then level. It is replaced before the page opens, because the cells
  // are judged when they are built. The text "5" must count like a number.
  Field().harvest = JsonValue::Parse(R"({"1": {"1": 3, "2": "5"}, "2": {"1": 0}, "3": {"1": 0}})");
  Tap("TrainingButton");
  std::vector<bool> badges;
  // Urchin 1 has 2 of 3, and urchin 5 has 5 of 5. A need of 0 gives no badge at rank 2 but does at
  // rank 3, and at rank 3, level 2 even 99 harvests give none, as the table has no entry.
  for (Node* cell : FindAll("UniTrainingList")) badges.push_back(cell->Find("Reached").IsActive());
  // One short; no need at rank 2; no need at rank 3; no entry; just enough.
  EXPECT_EQ(badges, (std::vector{false, false, true, false, true}));
}

TEST_F(TrainingTest, AtTheLastLevelTheBarIsFullEvenWithoutHarvests) {
  // Level 10 is the last at rank 1, so there is no next need to divide the 0 harvests by.
  StartOnCard(Player().WithUni(1, 1, 10, 0));
  EXPECT_EQ(TextOf("UniTrainingList/NameText"), "Lv <color=yellow>MAX</color>");
  EXPECT_EQ(TextOf("Harvest/Text"), "<size=38>ＭＡＸ</size>");
  EXPECT_FLOAT_EQ(HarvestFill(), 1);
  EXPECT_FALSE(Visible("LevelUpButton"));
  EXPECT_FALSE(Visible("Hp/Next"));
}

TEST_F(TrainingTest, OneLackingMaterialBarsTheEvolution) {
  StartOnCard(Player().WithUni(1, 2).WithMaterial(2, 1).WithMaterial(4, 3));
  Tap("EvolveButton");
  // Each frame shows owned against needed. Having 3 of 1 in the second does not make up for 1 of 2
  // in the first.
  EXPECT_EQ(TextOf("Frame0/Text"), "1/2");
  EXPECT_EQ(TextOf("Frame1/Text"), "3/1");
  EXPECT_FALSE(Visible("Frame2"));
  EXPECT_FALSE(Reacts("ExecuteButton"));
  // The next rank is shown as a black shape of its real picture until the evolution happens.
  EXPECT_TRUE(IsSilhouette("Altar/Next/Image"));
  EXPECT_EQ(PictureOf("Altar/Next/Image"), "/uni/uni001_c.png");
  Tap("Return");
  EXPECT_TRUE(CanTap("EvolveButton"));
  EXPECT_EQ(Field().uniRank[1], 2);
}

TEST_F(TrainingTest, EachNumberOfMaterialsHasItsAnimationAndThoseBeyondTheFramesDoNotCount) {
  for (const int count : {0, 1, 2, 3, 4}) {
    StartOnCard(Player().WithUni(1).WithMaterial(1));
    Peer().Next("uni/get_necessary_materials", Answer::Edited([count](const JsonValue& reply) {
                  const JsonValue material = reply["materials"][0];
                  reply["materials"].Clear();
                  // Each entry must be a clone: entries sharing one record would all lose their
                  // stock when the fourth is changed below.
                  for (int i = 0; i < count; ++i) reply["materials"].Add(material.Clone());
                  // The fourth material has no frame of its own, so its lack must not bar the
                  // evolution.
                  if (count == 4) reply["materials"][3].Set("own", 0);
                }));
    Tap("EvolveButton");
    Tap("ExecuteButton");
    const Animator& animator = Find("UniTrainingEvolveConfirm").Get<Animator>();
    // Three and four materials share Animation3.
    EXPECT_EQ(animator.State(), "Animation" + std::to_string(std::min(count, 3)));
    EXPECT_FALSE(Visible("UniTrainingEvolveConfirm/Return"));
    WaitUntil([&] { return animator.State() == "Complete"; }, 4);
    EXPECT_TRUE(Visible("Altar/Next/Image"));
    EXPECT_EQ(Find("Altar/Next/Image").Get<RawImage>().color, Color::White());
  }
}

TEST_F(TrainingTest, FailedRequestsChangeNothingAndTheCardWorksOn) {
  StartOnCard(Player().WithUni(1, 1, 1, 10).WithMaterial(1));
  // The reply lacks one value, so the whole level-up is dropped rather than applied in part.
  Peer().Next("uni/level_up", Answer::Without("def"));
  Tap("LevelUpButton");
  CloseDialog();
  EXPECT_EQ(std::pair(Field().uniLevel[1], Field().uniHarvest[1]), std::pair(1, 10));

  Peer().Next("uni/get_necessary_materials", Answer::Refusal("だめ"));
  Tap("EvolveButton");
  CloseDialog();
  EXPECT_TRUE(FindAll("UniTrainingEvolveConfirm").empty());

  Peer().Next("uni/exec_evolution", Answer::Edited([](const JsonValue& reply) { reply["uni"].Remove("def"); }));
  Tap("EvolveButton");
  Tap("ExecuteButton");
  CloseDialog();
  EXPECT_EQ(Field().uniRank[1], 1);
  // The first Return leaves the confirmation, the second leaves the card for the grid.
  Tap("Return");
  Tap("Return");
  EXPECT_EQ(TextOf("UniTrainingList/NameText"), "Lv <color=yellow>1</color>");
}

}  // namespace
}  // namespace urchin::test
