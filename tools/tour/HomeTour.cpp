/*
 * Fills the home field and plays it through harvest, festival, visiting gods, a boss and a save
 * that cannot be written. RipeField gives one object per slot; the tours use it as it is or change
 * it before StartWithField begins the game with it.
 */
#include "Tour.h"
#include "home/state/GrowthInfo.h"
#include "support/FieldSteps.h"
#include "support/LockedFile.h"

namespace urchin::test {
namespace {

constexpr int kShownSpecies = 18;

std::vector<PendingUni> RipeField() {
  std::vector<PendingUni> field;
  // The remainder is taken before 1 is added, so species run from 1 to 18: slots 0, 1, 2 and 3
  // give 1, 8, 15 and 4. As 7 and 18 share no factor, 18 slots in a row show 18 different species.
  for (int slot = 0; slot < kFieldSlots; ++slot) field.push_back(Ripe(1 + slot * 7 % kShownSpecies, slot));
  return field;
}

}  // namespace

TOUR(Home) {
  StartAtHome(Player());
  Shot("home-new-player");

  std::vector<PendingUni> field = RipeField();
  for (PendingUni& object : field) {
    // Slots 0 to 3 get levels 0, 1, 2 and 2, and the pattern repeats, so the top level here is 2.
    object.level = object.num % 4 == 3 ? 2 : object.num % 4;
    object.rest = GrowthConfig::uniGrowthTime1;
  }
  // Must follow the loop, which would set slot 44 back to level 0, since 44 % 4 is 0.
  field[26] = {.id = 1, .num = 26, .kind = UniKind::Material};
  field[44] = {.num = 44, .level = 2, .kind = UniKind::Ad};
  StartWithField(*this, Player().WithCoin(12'480).WithPresents(3), field);
  Wait(3);
  Shot("home-growing");
  TouchSlot(*this, 44);
  Settle();
  Shot("home-ad-offer");
  TapText("みない");
  TouchSlot(*this, 26);
  Wait(1);
  Shot("home-new-material");
}

TOUR(HomeHarvest) {
  // The coin count has ten digits and sits just below 2,147,483,647, the largest signed 32-bit
  // value.
  StartWithField(*this, Player().WithEverything().WithCoin(2'000'000'000), RipeField());
  Shot("home-ripe");
  Drag({-290, 540}, {-140, 280}, 22);
  Step(6);
  Shot("home-slide");
  Wait(2);

  // Leaves the festival countdown at 1, so the harvest of slot 44 is enough to start it.
  GrowthInfo::Instance().maturiRest = 1;
  TouchSlot(*this, 44);
  Wait(2);
  Drag({140, -120}, {290, -250}, 14);
  Shot("home-festival");
}

TOUR(HomeUnwritableSave) {
  StartWithField(*this, Player().WithEverything().WithCoin(12'480), RipeField());
  TouchSlot(*this, 44);
  {
    // Holds the file until the end of the block, so the lock covers both the running game and the
    // restart.
    const LockedFile other(DataFolder() / "marobel.db", LockedFile::Hold::Writing);
    Tap("QuestButton");
    Wait(1);
    Shot("error-unwritable-save-in-play");
    StopEngine();
    Start();
    Shot("error-unwritable-save-at-start");
  }
}

TOUR(HomeCrowded) {
  StartWithField(*this, Player().WithEverything(), RipeField());
  GrowthInfo& growth = GrowthInfo::Instance();
  const JsonValue gods = AskServer("user/get_gods")["gods"];
  growth.CallKami();
  Wait(5);
  growth.CallGods(gods[1]);
  Settle();
  CloseDialog();
  Shot("home-both-gods");
  growth.CallMaturi(gods[0]);
  Settle();
  CloseDialog();
  Wait(1);
  Shot("home-both-gods-at-the-festival");
}

TOUR(HomeSeries) {
  // With species 1 and 2 owned, harvesting species 3 brings the new species, the series and the
  // boss in turn.
  StartWithField(*this, Player().WithUni(1).WithUni(2), {Ripe(3, 26)});
  TouchSlot(*this, 26);
  Wait(1);
  Shot("home-new-species");
  CloseDialog();
  Wait(1);
  Shot("home-series");
  CloseDialog();
  WaitUntil([&] { return Visible("BossAppear/Show/Boss"); });
  Wait(0.7f);
  Shot("home-boss-shadow");
  Wait(1.4f);
  Shot("home-boss-cut-in");
  WaitUntil([&] { return !Visible("BossAppear"); });
  Step(14);
  Shot("home-boss-badge");
}

}  // namespace urchin::test
