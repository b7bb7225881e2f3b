// Plays the tables from the first day to the ending. Run it after any change to the figures; it prints the way there.

#include <fmt/format.h>

#include <algorithm>

#include "server/PlayModel.h"

namespace urchin::test {
namespace {

constexpr int kFieldSeconds = 180;  // Of a five-minute visit; the menus and one battle take the rest.
constexpr int kVisitHours[] = {8, 12, 20};

std::string GainsText(const std::map<int, int>& counts) {
  std::string text;
  for (const auto& [id, count] : counts) text += fmt::format("{}{},{}", text.empty() ? "" : ":", id, count);
  return text;
}

/// A player who buys nothing, watches no video, never hires the god and otherwise does the obvious thing.
class PaceTest : public ServerTest {
 protected:
  PaceTest() { Register(); }

  FieldModel::Haul Visit(int day, int hour) {
    const int64_t lastVisit = now.exchange(kFirstMorning + (day - 1) * kDay + (hour - kVisitHours[0]) * kHour);
    const Json home = Home();
    if (home["is_enabled_bonus"] == "1") Ok("user/add_login_bonus", {{"num", std::to_string(random() % 8)}});
    field.Enter(home, hour);
    if (now > lastVisit) field.CatchUp();

    const FieldModel::Haul haul = field.Play(kFieldSeconds, CallNeededGod());
    Ok("user/save", Gains(GainsText(haul.unis), 0, GainsText(haul.materials)));
    for (int i = 0; i < haul.godEnemies; ++i) Ok("user/add_gods", Gains(""));
    if (Send("user/upgrade_extract").status == 200) fmt::print("day {:2} {:2}:00  a better extract\n", day, hour);
    Train();
    FormParty();
    FightNextBoss(day, hour);
    TakeRewards();
    return haul;
  }

  int CallNeededGod() {
    for (const int god : Column(Ok("user/get_gods")["gods"], "gods_id")) {
      if (god == 0 || !field.NeedsGod(god)) continue;
      Ok("user/remove_gods", {{"gods_id", std::to_string(god)}});
      return god;
    }
    return 0;
  }

  static Json StrongestFirst(Json records) {
    std::stable_sort(records.begin(), records.end(),
                     [](const Json& a, const Json& b) { return Int(a["atk"]) > Int(b["atk"]); });
    return records;
  }

  /// Levels whatever can be levelled, and spends materials on the newest species and on the party.
  void Train() {
    const Json unis = StrongestFirst(Ok("user/get_unis")["unis"]);
    const int newest = std::ranges::max(Column(unis, "id"));
    for (size_t place = 0; place < unis.size(); ++place) {
      Json uni = unis[place];
      const Form form = {{"id", uni["id"]}};
      const bool isWorthEvolving = (place < 5 || Int(uni["id"]) > newest - 6) && Int(uni["level"]) >= 4;
      if (isWorthEvolving && Send("uni/exec_evolution", form).status == 200) continue;
      while (uni["n_count"] != "0" && Int(uni["harvest"]) >= Int(uni["n_count"])) uni = Ok("uni/level_up", form);
    }
  }

  void FormParty() {
    const Json owned = Ok("user/get_decks");
    const auto best = [&](const char* list, size_t count) {
      std::vector<int> ids = Column(StrongestFirst(owned[list]), "id");
      ids.resize(count);
      return ids;
    };
    const std::vector<int> unis = best("unis", 5);
    const std::vector<int> auras = best("auras", 5);
    std::vector<std::string> putOn;
    for (size_t i = 0; i < 5 && unis[i] != 0 && auras[i] != 0; ++i)
      putOn.push_back(fmt::format("{}:{}", unis[i], auras[i]));
    Ok("user/save_decks", {{"1", fmt::format("{},0,0,{}", fmt::join(unis, ","), fmt::join(best("summons", 2), ","))},
                           {"2", ""},
                           {"3", ""},
                           {"add_aura", fmt::to_string(fmt::join(putOn, ","))},
                           {"remove_aura", ""}});
  }

  /// The next story boss if it has appeared, else the last one beaten, for its drops.
  void FightNextBoss(int day, int hour) {
    Form form = {{"boss_id", std::to_string(bossesBeaten + 1)}, {"num", "1"}, {"use_items", ""}};
    const bool isNew = Send("boss/get_boss_and_deck", form).status == 200;
    if (!isNew) form["boss_id"] = std::to_string(bossesBeaten);
    const Json battle = Ok("boss/get_boss_and_deck", form);
    const std::optional<int> seconds = Fight(battle, random);
    const Json reply = Ok(seconds ? "boss/defeat" : "boss/lost", form);
    if (!isNew) return;
    fmt::print("day {:2} {:2}:00  boss {:2} {} a party of attack {:.0f}\n", day, hour, form["boss_id"],
               seconds ? fmt::format("falls in {} s to", *seconds) : "beats", MeanAttack(battle));
    if (!seconds) return;
    ++bossesBeaten;
    sawEnding = reply["story"][0]["chara"] == "ending";
  }

  void TakeRewards() {
    Ok("present/adds");
    for (const std::string kind : {"begginer", "daily", "total"}) {
      const Json reply = Ok("quest/get_" + kind);
      for (const Json& chain : reply["quests"]) {
        for (const Json& step : chain["list"]) {
          if (step["is_reached"] == "0") break;
          if (step["is_got"] == "0") Ok("quest/add_" + kind, {{"quest_id", step["quest_id"]}});
        }
      }
    }
    while (Ok("gacha/exec")["has_money"] == "1") ++draws;
  }

  std::mt19937 random{1};
  FieldModel field{random};
  int bossesBeaten = 0;
  int draws = 0;
  bool sawEnding = false;
};

TEST_F(PaceTest, TheFirstVisitBringsAHarvestWithinAMinuteAVictoryAndADraw) {
  const FieldModel::Haul haul = Visit(1, kVisitHours[0]);
  fmt::print("first harvest after {} ms\n", haul.firstHarvestMs);
  EXPECT_GT(haul.firstHarvestMs, 0);
  EXPECT_LT(haul.firstHarvestMs, 60'000);
  EXPECT_EQ(bossesBeaten, 1);
  EXPECT_GE(draws, 1);
}

TEST_F(PaceTest, ThreeVisitsADayReachTheEndingInAboutTwoWeeks) {
  int day = 0;
  while (!sawEnding && ++day <= 18) {
    for (const int hour : kVisitHours) {
      if (!sawEnding) Visit(day, hour);
    }
  }
  EXPECT_TRUE(sawEnding);
  EXPECT_GE(day, 11);
}

}  // namespace
}  // namespace urchin::test
