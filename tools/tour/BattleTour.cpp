/*
 * Plays scripted battles and story scenes and takes pictures at chosen moments. A tour sets up its
 * player, in some cases rigs the boss or a reply, then opens the scene and drives it with taps and
 * scribbles. Film counts frames for moments within an animation, while WaitUntil ties the tour to
 * what the screen shows. Later steps build on the scene the earlier ones left, so their order
 * matters.
 */
#include <fmt/format.h>

#include "battle/story/Ending15.h"
#include "battle/story/Story.h"
#include "engine/storage/Files.h"
#include "support/BattleSteps.h"
#include "tour/Tour.h"

namespace urchin::test {
namespace {

constexpr int kLastBoss = 17;
// Hit points for bosses that have to outlast the pictures taken of the battle.
constexpr int64_t kUnbeatable = 1'000'000'000;

/// Takes a picture at each of these frames, counted from now.
void Film(Tour& tour, std::string_view name, std::initializer_list<int> frames) {
  int shown = 0;
  for (const int frame : frames) {
    // The frames count from the call, but Step goes on from the present one: {15, 105} steps 15,
    // then 90. The list has to ascend.
    tour.Step(frame - std::exchange(shown, frame));
    tour.Shot(fmt::format("battle-{}-{:03}", name, frame));
  }
}

}  // namespace

TOUR(BattleWon) {
  StartInScene(Player().WithUni(1, 1, 9).WithUni(2, 1, 9).WithUni(3, 1, 9).WithDeck(1, {1, 2, 3}), "Boss");
  Tap(*FindAll("BossTopList").front());
  Tap("TryButton");
  Film(*this, "hint", {15, 105});
  Wait(2);
  Scribble(*this, 70);
  Shot("battle-first-party");
  Scribble(*this, 3000, [this] { return Visible("BossDeadText"); });
  Film(*this, "fall", {40, 92, 112, 136});
  WaitUntil([this] { return CanTap("BossBattleEnd/Return"); });
  Wait(0.4f);
  Shot("battle-won");
  Tap("BossBattleEnd/Return");
  Wait(1);
  Shot("story-start");
  for (const char* speaker : {"narration", "god", "man"}) {
    TapAt({});
    Wait(1.2f);
    Shot(fmt::format("story-{}", speaker));
  }
}

TOUR(BattleLost) {
  StartAtTitle(Player().WithEverything());
  Shell().firstBattle = false;
  RigBoss(*this, {{"hp", kUnbeatable}, {"entire_prob", 10000}, {"atk", 400'000}}, [](const JsonValue& reply) {
    for (const JsonValue& slot : reply["deck"]) slot[0].Set("hp", 900'000);
  });
  // Queued before the battle opens, so that the report of the defeat fails and the error awaited
  // below appears.
  Peer().Next("boss/lost", Answer::CutOff());
  OpenBattle(*this, kLastBoss);
  Scribble(*this, 110);
  Shot("battle-barrage");
  WaitUntil([this] { return Visible("BattleBossAtk"); });
  Film(*this, "boss-attack", {8, 30});
  Wait(1);
  Press(CentreOf(Find("Item2")));
  MoveTo({0, -190});
  Shot("battle-item-held");
  Release();
  Film(*this, "heal", {20});
  WaitUntil([this] { return Visible("BattleUniDead"); });
  Film(*this, "uni-falls", {30});
  WaitUntil([this] { return Shell().IsShowingError(); }, 120);
  Settle();
  CloseDialog();
  Wait(0.5f);
  Shot("battle-report-failed");
  TapText("送る");
  Wait(2);
  Shot("battle-lost");
}

TOUR(BattleAttributes) {
  for (int attribute = 0; attribute < 5; ++attribute) {
    // The last pair moves with the attribute: 0 gives {2, 1} and 4 gives {10, 9}.
    StartAtTitle(
        Player().WithEverything().WithDeck(1, {1, 2, 3, 4, 5}, {1, 2}, {2 * attribute + 2, 2 * attribute + 1}));
    Shell().firstBattle = false;
    RigBoss(*this, {{"hp", kUnbeatable}, {"rapid", 60}}, [attribute](const JsonValue& reply) {
      for (const JsonValue& slot : reply["deck"]) slot[0].Set("attribute", attribute);
    });
    // The bosses fought are 3, 6, 9, 12 and 15.
    OpenBattle(*this, 3 * attribute + 3);
    Scribble(*this, 84);
    Shot(fmt::format("battle-shots-{}", attribute));
    Drop(*this, "Summon1", {});
    const std::string name = fmt::format("summon-{}", attribute);
    // Attribute 0 shows the course of a summon in three pictures, the others one moment of it.
    attribute == 0 ? Film(*this, name, {20, 80, 170}) : Film(*this, name, {80});
  }
}

TOUR(BattleLongestLines) {
  std::map<std::string, JsonValue> longest;
  for (const JsonValue& boss : JsonValue::Parse(*ReadFile(InstallFolder() / "content/stories/bosses.json"))) {
    for (const JsonValue& line : boss["story"]) {
      JsonValue& held = longest.try_emplace(line["chara"].Text(), line).first->second;
      // A speaker's first line starts the entry and only a longer one replaces it, so a tie keeps
      // the earlier. Length is in bytes, not characters.
      if (line["content"].Text().size() > held["content"].Text().size()) held = line;
    }
  }
  StartAtTitle(Player());
  Shell().HideBanner();
  // The order of the lines has to match the speakers in the loop below, which name the pictures.
  Open<Story>(PrefabManager::Story())
      .Init(JsonValue::MakeArray({longest["god"], longest["man"], longest["narration"]}), {});
  Wait(1);
  for (const char* speaker : {"god", "man", "narration"}) {
    TapAt({});
    Wait(1.2f);
    Shot(fmt::format("story-longest-{}", speaker));
  }
}

TOUR(BattleEnding) {
  StartAtTitle(Player());
  Shell().HideBanner();
  Open<Ending15>(PrefabManager::Ending(15)).Init({});
  Wait(1);
  for (int step = 1; step <= 34; ++step) {
    TapAt({});
    // Taken 16 frames after the tap, ahead of the wait that would run past this moment.
    if (step == 20) Film(*this, "ending-pang", {16});
    Wait(step == 34 ? 3 : 1.2f);
    Shot(fmt::format("ending-{:02}", step));
  }
}

}  // namespace urchin::test
