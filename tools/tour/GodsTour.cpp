/*
 * Photographs the enemies, spray, gods and extracts reached from the home screen. Some tours get
 * to a state by skipping the clock or writing to GrowthInfo instead of playing up to it, then
 * picture what the screen makes of it. Some picture names come from the running game, such as the
 * enemy's node name and the extract level.
 */
#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "support/Raid.h"
#include "tour/Tour.h"

namespace urchin::test {

TOUR(Enemies) {
  StartAtHome(Player());
  for (const EnemyKind kind : {EnemyKind::Same, EnemyKind::Alpaca, EnemyKind::Squid, EnemyKind::Ama, EnemyKind::Taro}) {
    SkipTime(2 * kTicksPerHour);
    Wait(1);
    Node& visual = LureEnemy(*this, kind).node().Child(1);
    const auto shoot = [&](std::string_view state) { Shot(fmt::format("enemy-{}-{}", visual.name, state)); };
    shoot("idle");
    // The state is matched letter for letter, so this has to keep the animator's spelling.
    WaitUntil([&] { return visual.Get<Animator>().State() == "Atack"; });
    Step(38);
    shoot("attack");
    const int taps = GrowthConfig::enemyHp[static_cast<int>(kind)];
    // Half the hit points go first, so that the enemy is hurt but not yet beaten in the damage
    // picture. The second half is for the defeat.
    HitEnemy(*this, taps / 2);
    Step(3);
    shoot("damage");
    HitEnemy(*this, taps / 2);
    Step(44);
    shoot("defeat");
    Wait(2);
    if (GrowthInfo::Instance().theWorld) CloseDialog();
  }
}

TOUR(Spray) {
  StartAtHome(Player().WithExtract(6).WithTickets(12));
  Shot("spray-unused");
  GrowthInfo& growth = GrowthInfo::Instance();
  for (const int count : {200'000, 700'000, 950'000, 990'000}) {
    growth.exValidityCount = count;
    // Puts the count just written into effect. The picture's name reads growth.ex afterwards.
    growth.extractInit();
    Wait(0.2f);
    Shot(fmt::format("spray-level{}", growth.ex));
  }
  // Back to zero, so that the hold below fills the spray from the bottom.
  growth.exValidityCount = 0;
  growth.extractInit();
  Press(CentreOf(Find("SplayButton")));
  Wait(0.8f);
  Shot("spray-held");
  Wait(6);
  Shot("spray-top-level");
  Release();
  Tap("MamushiButton");
  Shot("spray-viper-question");
  TapText("はい");
  Wait(3);
  Shot("spray-viper-boost");
}

TOUR(Gods) {
  StartAtHome(Player());
  OpenHomeMenu(*this, "GodButton");
  Shot("gods-menu");
  Tap("GodsButton");
  Shot("gods-store-empty");

  StartAtHome(Player().WithEverything());
  OpenHomeMenu(*this, "GodButton");
  Tap("EntrustButton");
  Shot("gods-entrust");
  Tap("ExecuteButton");
  Shot("gods-entrust-hired");
  Wait(2);
  Shot("gods-entrust-on-duty");
  Tap("Return");
  Tap("GodsButton");
  Shot("gods-store-festival");
  Tap("RightArrow");
  Shot("gods-store");
  Tap("CallButton");
  CloseDialog();
  Wait(30);
  Shot("gods-on-the-field");
  TapAt(CentreOf(Find("KamiStage/God")));
  Step(4);
  Shot("gods-poked");
  Pause();
  // The three hours pass while the game is paused, so it meets them on Resume and reports what the
  // gods did meanwhile.
  SkipTime(3 * kTicksPerHour);
  Resume();
  TapText("とじる");
  WaitUntil([&] { return Visible("WorkingOfGod"); });
  Wait(1);
  Shot("gods-report");
}

TOUR(Extracts) {
  StartAtHome(Player().WithExtract(7).WithCoin(2'000'000'000));
  OpenHomeMenu(*this, "ExButton");
  Shot("extract-menu");
  Tap("BookButton");
  Shot("extract-book");
  // Seven taps lead from the first page to the eighth.
  for (int page = 1; page < 8; ++page) Tap("RightArrow");
  Shot("extract-book-unknown");
  Tap("Return");
  Tap("UpgradeButton");
  Shot("extract-upgrade");
  Tap("ExecuteButton");
  CloseDialog();
  Shot("extract-top-grade");
}

}  // namespace urchin::test
