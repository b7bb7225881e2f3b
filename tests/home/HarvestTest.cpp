#include <set>

#include "FieldTest.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Text.h"
#include "framework/sound/SocialSound.h"
#include "home/field/FieldGrid.h"
#include "platform/DesktopVideo.h"
#include "platform/Platform.h"
#include "support/Raid.h"

namespace urchin::test {
namespace {

class HarvestTest : public FieldTest {
 protected:
  // The cast throws if the platform's video is of another type, so a wrong set-up shows at once.
  static DesktopVideo& Video() { return dynamic_cast<DesktopVideo&>(*Platform::Instance().video); }

  /// The species that appear when a slice of 30 seconds is replayed for every slot.
  std::set<int> SpawnAField() {
    for (const Ref<Uni>& object : std::vector(Growth().unis)) object->LeaveField();
    // 67 slots at 30 seconds make 2,010 seconds. One step replays at most 1,200, so the steps that
    // follow must share the gap.
    SkipTime(kFieldSlots * 30 * kTicksPerSecond);
    Step(6);
    std::set<int> species;
    for (const Ref<Uni>& object : Growth().unis) {
      if (object->kind == UniKind::Urchin) species.insert(object->id);
    }
    return species;
  }

  // Expects an ad urchin in the right slot.
  void WatchVideo() {
    Touch(kRight);
    TapText("みる");
    Tap("SkipButton");
  }
};

TEST(FieldGrid, SlotsLieOnTheirCells) {
  const std::vector<Vec2> slots = SpawnCoordinates({600, 880});
  // The checks below index up to slot 66, so a wrong size must stop the test.
  ASSERT_EQ(slots.size(), 67U);
  // Cells 0, 13 and 238, on a grid of 50 by 34.
  for (const auto& [slot, place] : {std::pair{0, Vec2{-275, 415}}, {3, {-225, 381}}, {66, {225, -231}}}) {
    // Twelve columns of 50 fit into 600. Cell 238 is therefore row 19, column 10: x = -275 + 10 *
    // 50 = 225 and y = 415 - 19 * 34 = -231.
    EXPECT_LT((slots[slot] - place).Length(), 0.01f) << slot;
  }
}

TEST_F(HarvestTest, EverySlotCanBeReachedAndPaysOnce) {
  std::vector<PendingUni> field;
  for (int slot = 0; slot < kFieldSlots; ++slot) field.push_back(Ripe(1, slot));
  StartWith(field);
  for (int slot = 0; slot < kFieldSlots; ++slot) {
    // A neighbour may lie in front, and is taken first.
    for (int touch = 0; touch < 4 && At(slot) && !At(slot)->isHarvested; ++touch) Touch(slot);
  }
  Wait(5);
  EXPECT_EQ(RipeCount(), 0);
  // 67 slots at 10 each; a slot paid twice would show here.
  EXPECT_EQ(TextOf("CoinStage/Text"), "670");
  // A slot is either counted as taken or listed in makeNums as free. The sum holds even if
  // something new has grown meanwhile.
  EXPECT_EQ(Growth().uniCount + std::ssize(Growth().makeNums), kFieldSlots);
}

TEST_F(HarvestTest, OneFastSlideTakesWhatIsRipeAlongItsPath) {
  // These four lie in the leftmost column.
  StartWith({Ripe(1, 0), Ripe(1, 9), {.id = 1, .num = 23, .level = 1, .rest = 99'999}, Material(36), Ripe(2, kRight)});
  EXPECT_FALSE(Visible("UniButton/Reached"));
  // A single move covers the whole column, so the slots between its ends are found along the path
  // and not by touch points.
  Drag(PlaceOfSlot(0), PlaceOfSlot(36), 1);
  EXPECT_TRUE(Shows("10<size=25>えん</size>"));
  EXPECT_EQ(Shell().Coin, 2 * kReward1);
  EXPECT_EQ(Growth().materialOwn[1], 2);
  // The material counts toward the festival like the two urchins, while the unripe one in slot 23
  // is passed over.
  EXPECT_EQ(Growth().maturiRest, 80 - 3);
  EXPECT_FALSE(At(23)->isHarvested);
  EXPECT_FALSE(Visible("UniButton/Reached"));

  // Puts species 2 one short, so that this harvest is its third and lights the mark.
  Growth().uniHarvest[2] = 2;
  Touch(kRight);
  EXPECT_TRUE(Visible("UniButton/Reached"));
}

TEST_F(HarvestTest, ASlideOfAnySpeedTakesWhatTheSamePathTakenSlowlyTakes) {
  std::vector<PendingUni> field;
  // Uses only species that the player knows; a new one would open a dialog and stop the slide.
  for (int slot = 0; slot < kFieldSlots; ++slot) field.push_back(Ripe(1 + slot % 2, slot));
  // Starts the field afresh for each slide and returns the slots that it emptied, so that slides
  // of different speed can be compared.
  const auto harvested = [&](Vec2 from, Vec2 to, int moves) {
    StartWith(field);
    // Each ripe one bobs from a moment of its own; at rest, every slide meets the same field.
    EXPECT_EQ(FindAll("UniMain0/Shell").size(), field.size());
    for (Node* shell : FindAll("UniMain0/Shell")) {
      shell->Get<Animation>().speed = 0;
      shell->position = {};
      shell->scale = {1, 1};
    }
    Flick(from, to, moves);
    // What is taken flies away, and an unripe one may grow in its place.
    std::set<int> slots;
    for (int slot = 0; slot < kFieldSlots; ++slot) {
      // A slot counts as taken if it is empty, holds something unripe that grew since, or holds an
      // object still on its way out.
      if (!At(slot) || At(slot)->level != Uni::kRipe || At(slot)->isHarvested) slots.insert(slot);
    }
    return slots;
  };
  // Corner to corner, down the rocks of each side, and across the field's rows.
  for (const auto& [from, to] : {std::pair<Vec2, Vec2>{{-310, 430}, {310, -420}},
                                 {{310, 430}, {-310, -420}},
                                 {PlaceOfSlot(0), PlaceOfSlot(64)},
                                 {PlaceOfSlot(2), PlaceOfSlot(66)},
                                 {{-320, 300}, {320, 260}},
                                 {{-320, -150}, {320, -190}}}) {
    // A thousand small moves serve as the measure for the same path in one or two.
    const std::set<int> slowly = harvested(from, to, 1000);
    // Guards against two empty results that would agree without proving anything.
    EXPECT_GE(slowly.size(), 3U);
    for (const int moves : {1, 2})
      EXPECT_EQ(harvested(from, to, moves), slowly) << from.x << " " << from.y << " " << moves;
  }
}

TEST_F(HarvestTest, EveryHarvestOfAFastSlideShowsItsAmount) {
  // Two neighbouring rows of the left rocks.
  StartWith({Ripe(1, 23), Ripe(1, 24), Ripe(1, 25), Ripe(2, 18), Ripe(2, 19), Ripe(2, 20)});
  Drag(PlaceOfSlot(23), PlaceOfSlot(25), 2);
  Drag(PlaceOfSlot(20), PlaceOfSlot(18), 2);
  EXPECT_EQ(Shell().Coin, 3 * kReward1 + 3 * kReward2);
  // A multiset, because equal amounts must be counted one by one.
  std::multiset<std::string> amounts;
  for (Node* text : FindAll("GetCoin/Tag/Text")) {
    if (Visible(*text)) amounts.insert(text->Get<Text>().GetText());
  }
  EXPECT_EQ(amounts.count("10<size=25>えん</size>"), 3);
  EXPECT_EQ(amounts.count("12<size=25>えん</size>"), 3);
}

TEST_F(HarvestTest, AnEnemyOnTheFieldKeepsEveryHarvestBack) {
  StartWith({Ripe(1, kLeft), Material(kRight)});
  LureEnemy(*this, EnemyKind::Ama);
  Touch(kLeft);
  EXPECT_TRUE(Shows("敵を倒せ！"));
  Touch(kRight);
  EXPECT_FALSE(At(kLeft)->isHarvested);
  EXPECT_FALSE(At(kRight)->isHarvested);
  EXPECT_EQ(Shell().Coin, 0);
  // Still the one material that the player started with.
  EXPECT_EQ(Growth().materialOwn[1], 1);
}

TEST_F(HarvestTest, TheCounterRollsUpAndDropsAtOnce) {
  StartWith({});
  // Remembers the last text across calls and waits for a different one, so successive calls return
  // successive values of the counter.
  auto nextShown = [&, shown = std::string("0")]() mutable {
    WaitUntil([&] { return TextOf("CoinStage/Text") != shown; });
    return shown = TextOf("CoinStage/Text");
  };
  Shell().Coin = 3000;
  // The steps fit a thirtieth of what is missing, rounded down: 3,000 / 30 = 100, then 2,900 / 30
  // = 96. Close to the goal they are larger than that, as 40 goes to 43, and they do not overshoot
  // 44.
  EXPECT_EQ(nextShown(), "100");
  EXPECT_EQ(nextShown(), "196");
  Shell().Coin = 40;
  EXPECT_EQ(nextShown(), "40");
  Shell().Coin = 44;
  EXPECT_EQ(nextShown(), "43");
  EXPECT_EQ(nextShown(), "44");
}

TEST_F(HarvestTest, MoneyStopsAtTheLimit) {
  StartWith({Ripe(1, kLeft)});
  // Adding the reward of 10 would overflow an int, so the sum has to stop at INT_MAX.
  Shell().Coin = INT_MAX - 1;
  Touch(kLeft);
  Wait(40);
  EXPECT_EQ(TextOf("CoinStage/Text"), "2,147,483,647");
}

TEST_F(HarvestTest, ALevelUpNeedsItsEntryInTheTable) {
  StartWith({});
  // Maps rank, then level, to the harvests needed. Rank 1 at level 3 rises with 5 and not with 4,
  // and at level 4 a need of 0 is met by 0. Ranks and levels without an entry never rise, and
  // neither does level 10 of rank 2, although it has one.
  Growth().harvest = JsonValue::Parse(R"({"1": {"3": "5", "4": "0"}, "2": {"10": "0"}})");
  struct Case {
    int rank, level, harvests;
    bool canRise;
  };
  for (const Case& each : {Case{1, 3, 5, true},
                           {1, 3, 4, false},
                           {1, 4, 0, true},
                           {2, 10, 99, false},
                           {1, 7, 99, false},
                           {3, 1, 99, false},
                           {0, 0, 99, false}}) {
    Growth().uniRank[1] = each.rank;
    Growth().uniLevel[1] = each.level;
    Growth().uniHarvest[1] = each.harvests;
    Growth().checkUni();
    EXPECT_EQ(Visible("UniButton/Reached"), each.canRise) << each.rank << " " << each.level;
  }
}

TEST_F(HarvestTest, SpeciesAppearByGradeHourOwnershipAndGod) {
  StartWith({}, Player());
  Growth().exlevel = 1;
  // Keeps enemies away during the long replays.
  Growth().enemyRest = INT_MAX;
  EXPECT_EQ(SpawnAField(), (std::set{1, 2}));
  // Owning 20 of species 1 lets species 3 appear.
  Growth().uniOwn[1] = 20;
  EXPECT_EQ(SpawnAField(), (std::set{1, 2, 3}));
  // An end at 12 shuts species 2 out at the hour that the test's clock shows.
  DBManager::Set("UPDATE BaseUni SET start_time = 0, end_time = 12 WHERE uni_id = 2");
  EXPECT_EQ(SpawnAField(), (std::set{1, 3}));
  Growth().godsId = 1;
  // The god has to outlast the skipped half hour, or species 5 would stop appearing on the way.
  Growth().godsRestTime = INT_MAX;
  EXPECT_EQ(SpawnAField(), (std::set{1, 3, 5}));
}

TEST_F(HarvestTest, NothingSpawnsWhenNothingQualifies) {
  StartWith({});
  Growth().stage = 1;
  SpawnAField();
  // At this stage no species qualifies, so ad urchins are all that may turn up, and the other
  // slots must stay free.
  for (const Ref<Uni>& object : Growth().unis) EXPECT_EQ(object->kind, UniKind::Ad);
  EXPECT_EQ(Growth().uniCount + std::ssize(Growth().makeNums), kFieldSlots);
}

TEST_F(HarvestTest, TheCounterMakesAMaterialThatIsDiscovered) {
  StartWith({}, Player());
  Growth().materialRest = 1;
  WaitUntil([] { return Growth().uniCount == 1; });
  const Uni& material = *Growth().unis.front();
  EXPECT_EQ(material.kind, UniKind::Material);
  // The counter starts again at 300 once it has made its material.
  EXPECT_EQ(Growth().materialRest, 300);
  Settle();
  Touch(material.num);
  Settle();
  // This player starts without any material, so the first one is announced.
  EXPECT_TRUE(Visible("AlertMaterial"));
}

TEST_F(HarvestTest, TheThirdSpeciesCompletesItsSeriesAndBringsItsBoss) {
  StartWith({Ripe(3, kLeft)});
  EXPECT_EQ(TextOf("BossButton/Count/Text"), "1");
  Touch(kLeft);
  Settle();
  EXPECT_TRUE(Shows("報酬：28えん"));
  CloseDialog();
  EXPECT_TRUE(Visible("AlertSeries"));
  CloseDialog();
  EXPECT_EQ(Peer().Sent("boss/get_boss").at(0).at("series"), "1");
  // Time stands still from the request until the boss has made its entrance.
  EXPECT_TRUE(Growth().theWorld);
  WaitUntil([&] { return Shows("ボス出現！"); });
  WaitUntil([&] { return !Visible("BossAppear"); });
  EXPECT_EQ(TextOf("BossButton/Count/Text"), "2");
  EXPECT_TRUE(IsRunning());
}

TEST_F(HarvestTest, ASlideStopsAtTheDialogThatItOpensAndTheSeriesBringsItsBoss) {
  StartWith({Ripe(3, 18), {.id = 2, .num = 36, .kind = UniKind::Material}});
  Drag(PlaceOfSlot(0), PlaceOfSlot(36), 1);
  // The slide stops at species 3, which is new to the player, so the material further down stays.
  Settle();
  EXPECT_FALSE(Visible("AlertMaterial"));
  EXPECT_FALSE(At(36)->isHarvested);
  for (int dialog = 0; dialog < 2; ++dialog) {
    // The boss's entrance can come between the dialogs and has to end before the next one can be
    // closed.
    if (Visible("BossAppear")) WaitUntil([&] { return !Visible("BossAppear"); });
    CloseDialog();
  }
  WaitUntil([&] { return !Visible("BossAppear"); });
  // The series is completed once, so its boss is asked for once.
  EXPECT_EQ(Peer().Sent("boss/get_boss").size(), 1U);
  Touch(36);
  Settle();
  EXPECT_TRUE(Visible("AlertMaterial"));
}

TEST_F(HarvestTest, TheFieldRunsAgainWhenTheBossCannotBeHad) {
  // A refused request and a reply with an empty boss must both give the field back.
  for (const Answer& answer : {Answer::Refusal("だめ"), Answer::Json(R"({"boss": {}})")}) {
    StartWith({Ripe(3, kLeft)});
    Peer().Next("boss/get_boss", answer);
    Touch(kLeft);
    Settle();
    // One dialog more than when the boss arrives.
    for (int dialog = 0; dialog < 3; ++dialog) CloseDialog();
    EXPECT_TRUE(IsRunning());
    EXPECT_TRUE(CanTap("QuestButton"));
  }
}

TEST_F(HarvestTest, AFestivalRunsTwentyfoldForThirtySeconds) {
  StartWith({Ripe(1, kLeft)});
  // The next harvest starts the festival.
  Growth().maturiRest = 1;
  const int materialRest = Growth().materialRest;
  Touch(kLeft);
  EXPECT_EQ(SocialSound::Instance().SoundName(), "maturi");
  Wait(15);
  EXPECT_TRUE(Visible("Otohime/Fukidashi"));
  EXPECT_EQ(Growth().uniCount, kFieldSlots);
  // The festival does not use up the counter for materials.
  EXPECT_EQ(Growth().materialRest, materialRest);

  // A second call in the middle neither stacks nor is lost: one festival remains, and its thirty
  // seconds start again. It still runs 29 seconds later and is over after 31.
  Growth().CallMaturi(JsonValue::MakeObject({{"description", "祭り"}, {"filename", "/gods/gods00.png"}}));
  EXPECT_EQ(FindAll("Maturi").size(), 1U);
  Wait(29);
  EXPECT_TRUE(Growth().isMaturi);
  Wait(2);
  EXPECT_TRUE(FindAll("Maturi").empty());
  EXPECT_EQ(SocialSound::Instance().SoundName(), "main");
  EXPECT_EQ(Growth().maturiRest, 200);
}

TEST_F(HarvestTest, TheAdUrchinPaysForAVideoOnly) {
  StartWith({AdUni(kLeft), AdUni(kRight)});
  Touch(kLeft);
  TapText("みない");
  // Declining sends the urchin away without pay.
  EXPECT_FALSE(At(kLeft));
  EXPECT_EQ(Shell().Coin, 0);

  WatchVideo();
  EXPECT_TRUE(Shows("えんゲット！"));
  EXPECT_GT(Shell().Coin, 0);
  EXPECT_EQ(Shell().Coin, ServerCoin());
  EXPECT_TRUE(IsRunning());
  StopEngine();
  Start();
  EnterHome();
  // Ad urchins count as ripe, so zero means that neither the declined nor the paid one came back.
  EXPECT_EQ(RipeCount(), 0);
}

TEST_F(HarvestTest, AnAdUrchinThatCouldNotPayIsThereNextTime) {
  StartWith({AdUni(kLeft), AdUni(kRight), AdUni(kTop)});
  // Three ways to go unpaid follow: the payment request breaks off, the video fails, and there is
  // no video to show.
  Peer().Next("user/add_coin", Answer::CutOff());
  WatchVideo();
  CloseDialog();
  EXPECT_TRUE(IsRunning());
  Video().fails = true;
  Touch(kTop);
  TapText("みる");
  EXPECT_TRUE(IsRunning());
  Video().hasVideo = false;
  Touch(kLeft);
  TapText("みる");
  EXPECT_TRUE(IsRunning());

  Restart();
  EnterHome();
  // None of the three was paid for, so all are on the field again after the restart.
  EXPECT_EQ(RipeCount(), 3);
  Touch(kLeft);
  EXPECT_TRUE(Shows("動画をみるとだなー"));
}

}  // namespace
}  // namespace urchin::test
