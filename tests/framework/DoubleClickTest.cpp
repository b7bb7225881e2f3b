#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"
#include "support/Raid.h"

namespace urchin::test {
namespace {

/// A button somewhere in the game, and the way to it from a fresh start.
struct Place {
  std::string name;
  std::function<void(Driver&)> reach;
  /// A path, "Path#2/Child" for the child of the third node of a path, or "=caption" for the button of a caption.
  std::string button;
  /// From the button's centre: the boss rows are clicked low, where the chooser's start button comes.
  Vec2 offset;
  /// It spends nothing and stays under the finger, so that it takes every click of a burst once its request ends.
  bool takesEachClick = false;
  friend void PrintTo(const Place& place, std::ostream* out) { *out << place.button; }
};

Node& Target(const Driver& game, const std::string& path) {
  if (path.starts_with('=')) {
    std::vector<Node*> captions = Driver::ActiveNodes();
    std::erase_if(captions, [&](const Node* node) {
      return !node->TryGet<Text>() || node->Get<Text>().GetText() != path.substr(1) || !Driver::Visible(*node);
    });
    if (captions.empty()) throw DriverError("no caption " + path);
    return *captions.back();
  }
  const size_t hash = path.find('#');
  if (hash == std::string::npos) return game.Find(path);
  const size_t slash = path.find('/', hash);
  Node& node = *game.FindAll(path.substr(0, hash)).at(std::stoul(path.substr(hash + 1, slash - hash - 1)));
  return slash == std::string::npos ? node : node.Find(path.substr(slash + 1));
}

PlayerSeed Someone() {
  PlayerSeed player = Player().WithCoin(100'000).WithMoney(5'000).WithGods(1).WithGods(0).WithPresents(2);
  for (const int id : {1, 2, 3, 4, 5}) player.WithUni(id);
  return player.WithAura(1).WithItem(1).WithSummon(1).WithMaterial(1).WithNotes(2).WithDeck(1, {1, 2, 3, 4, 5}, {1},
                                                                                            {1});
}

/// The first tap opens a home menu.
std::function<void(Driver&)> Home(std::vector<std::string> taps = {}, PlayerSeed player = Someone()) {
  return [taps = std::move(taps), player = std::move(player)](Driver& game) {
    game.StartAtHome(player);
    for (size_t i = 0; i < taps.size(); ++i) i == 0 ? OpenHomeMenu(game, taps[i]) : game.Tap(Target(game, taps[i]));
  };
}

std::function<void(Driver&)> In(std::string scene, std::vector<std::string> taps = {}, PlayerSeed player = Someone()) {
  return [scene = std::move(scene), taps = std::move(taps), player = std::move(player)](Driver& game) {
    game.StartInScene(player, scene);
    for (const std::string& tap : taps) game.Tap(Target(game, tap));
  };
}

std::vector<Place> Places() {
  std::vector<Place> places;
  for (const char* button : {"PresentButton", "UniButton", "GodButton", "ExButton", "SummonButton", "QuestButton",
                             "ShopButton", "HeavenButton", "BossButton"}) {
    places.push_back({fmt::format("Home{}", button), Home(), fmt::format("Display/{}", button)});
  }
  places.push_back({"GodEntrust", Home({"GodButton"}), "EntrustButton"});
  places.push_back({"GodStore", Home({"GodButton"}), "GodsButton"});
  places.push_back({"GodHire", Home({"GodButton", "EntrustButton"}), "GodKami/ExecuteButton"});
  places.push_back({"GodCall", Home({"GodButton", "GodsButton"}), "CallButton"});
  places.push_back({"ExUpgrade", Home({"ExButton", "UpgradeButton"}), "ExecuteButton"});
  places.push_back({"PresentTake", Home({"PresentButton"}), "GetButton#0", {}, true});
  places.push_back({"PresentTakeAll", Home({"PresentButton"}), "GetsButton"});
  for (const char* button : {"DeckButton", "TrainingButton", "EquipmentButton", "BookButton", "ItemBookButton"}) {
    places.push_back({fmt::format("Uni{}", button), Home({"UniButton"}, Player().WithEverything()), button});
  }
  places.push_back({"UniLevelUp", Home({"UniButton", "TrainingButton", "UniTrainingList#0"}, Player().WithEverything()),
                    "LevelUpButton"});
  for (const char* button : {"ShareButton", "LabButton", "ShopButton", "TradeButton"}) {
    places.push_back({fmt::format("Heaven{}", button), In("Heaven"), button});
  }
  for (const char* button : {"NewsButton", "HelpButton", "StaffButton", "SoundOffButton"}) {
    places.push_back({fmt::format("Lab{}", button), In("Heaven", {"LabButton"}), fmt::format("LabPage/{}", button)});
  }
  for (const char* button : {"ItemShopButton", "GachaButton", "PaymentButton"}) {
    places.push_back({fmt::format("Shop{}", button), In("Heaven", {"ShopButton"}), button});
  }
  places.push_back({"GachaDraw", In("Heaven", {"ShopButton", "GachaButton"}), "GachaButton"});
  places.push_back({"ItemBuy", In("Heaven", {"ShopButton", "ItemShopButton", "ShopItemShopList#1/Button"}), "=はい"});
  places.push_back({"Trade", In("Heaven", {"TradeButton", "TradeList#0/Button"}), "=はい"});
  // The rows that the list shows when it opens, the lowest over the place of the chooser's start button.
  for (int row = 1; row <= 5; ++row) {
    places.push_back({fmt::format("BossRow{}", row),
                      In("Boss", {}, Someone().WithBossesBeaten(2)),
                      fmt::format("BossTopList#{}", row),
                      {0, -40}});
  }
  places.push_back({"BossStart", In("Boss", {"BossTopList#1"}, Someone().WithBossesBeaten(2)), "TryButton"});
  return places;
}

/// What a click led to: the scene, what the screen shows and the requests sent.
struct Outcome {
  std::string scene;
  std::vector<std::string> texts;
  std::vector<std::string> commands;
  bool operator==(const Outcome&) const = default;
  friend void PrintTo(const Outcome& outcome, std::ostream* out) {
    *out << fmt::format("in {}, requests [{}], showing [{}]", outcome.scene, fmt::join(outcome.commands, " "),
                        fmt::join(outcome.texts, " | "));
  }
};

/// As a mouse clicks: down and up at once, at that time.
void Click(Vec2 point, int64_t at) {
  Input& input = Input::Instance();
  input.MoveTo(Engine::Instance().GetWindow().ToWindow(point));
  input.Press(at);
  input.Release(at);
}

/// Milliseconds after the first click.
using Burst = std::vector<int>;

/// Ten clicks 150 ms apart, the longest burst.
Burst TenClicks() {
  Burst burst;
  for (int click = 0; click < 10; ++click) burst.push_back(click * 150);
  return burst;
}

/// Clicks in a burst from a point, each click in the frame when it happens and `drift` on from the one before, as a
/// hand on a mouse moves; and runs the game until that many milliseconds after the first.
void ClickBurst(Driver& game, Vec2 point, const Burst& burst, int until, Vec2 drift = {}) {
  const int64_t start = Engine::Instance().Elapsed();
  const auto time = [start](int milliseconds) { return start + milliseconds * kTicksPerMillisecond; };
  for (auto next = burst.begin(); next != burst.end() || Engine::Instance().Elapsed() <= time(until); game.Step()) {
    for (; next != burst.end() && time(*next) <= Engine::Instance().Elapsed(); ++next) {
      Click(point + drift * static_cast<float>(next - burst.begin()), time(*next));
    }
  }
}

/// Clicks in a burst and lets the game run as long for every burst. Each time is a new game in a new data folder.
Outcome Play(const Place& place, const Burst& burst, Vec2 drift = {}) {
  constexpr int kLongest = 1600;
  Driver game;
  place.reach(game);
  Node& button = Target(game, place.button);
  const auto point = [&] { return Driver::CentreOf(button) + place.offset; };
  game.WaitUntil([&] { return Driver::CanTap(button) && Input::WouldTake(point()); });
  const size_t before = game.Peer().Commands().size();
  ClickBurst(game, point(), burst, kLongest, drift);
  game.Settle();
  std::vector<std::string> commands = game.Peer().Commands();
  commands.erase(commands.begin(), commands.begin() + static_cast<std::ptrdiff_t>(before));
  return {Driver::Scene(), game.VisibleTexts(), commands};
}

/// The requests of an outcome that spend or cannot be undone.
std::vector<std::string> Spent(const Outcome& outcome) {
  static const std::set<std::string> kSpending{
      "boss/get_boss_and_deck", "gacha/exec",       "gacha/exec_aura",    "god/call",
      "product/buy_item",       "purchase/payment", "trade/exec",         "uni/exec_evolution",
      "uni/level_up",           "user/remove_gods", "user/remove_ticket", "user/upgrade_extract"};
  std::vector<std::string> spent = outcome.commands;
  std::erase_if(spent, [](const std::string& command) { return !kSpending.contains(command); });
  return spent;
}

using DoubleClickTest = ::testing::TestWithParam<Place>;

// A double click, and a burst of clicks while a page is coming, leave the same scene, screen and requests as one
// click. Before clicks were taken so, the god store's second click called a god, the lowest boss row's started a
// battle, a hire was paid twice, and cards, pickers, news and help pages opened under the pointer; and when the
// window of a double click still counted from the first click, the third click of a burst did the same.
//
// A burst that goes on past a double click's time may reach what the first click brought once the player has seen
// it that long, if it spends nothing: it closes a notice, opens a news item, takes the next present. It sends what
// one click sends all the same, and spends nothing more.
TEST_P(DoubleClickTest, ActsAsOneClick) {
  const Outcome once = Play(GetParam(), {0});
  for (const Burst& burst : {Burst{0, 0}, Burst{0, 17}, Burst{0, 33}, Burst{0, 100}, Burst{0, 200}, Burst{0, 200, 400},
                             Burst{0, 133, 267, 400}, Burst{0, 83, 167, 250, 333, 417}}) {
    EXPECT_EQ(Play(GetParam(), burst), once) << "clicks at " << fmt::format("{}", fmt::join(burst, " ")) << " ms";
  }
  if (GetParam().takesEachClick) return;
  for (const Burst& burst : {Burst{0, 250, 500}, Burst{0, 150, 300, 450}, TenClicks()}) {
    const Outcome outcome = Play(GetParam(), burst);
    EXPECT_EQ(outcome.scene, once.scene) << "clicks at " << fmt::format("{}", fmt::join(burst, " ")) << " ms";
    EXPECT_EQ(Spent(outcome), Spent(once)) << "clicks at " << fmt::format("{}", fmt::join(burst, " ")) << " ms";
  }
}

using ClickPaceTest = GameTest;

// A click after a double click's time without a press is deliberate: a second hire 450 ms after the first hires
// again, and so does one 450 ms after the last click of a burst, which itself hired once.
TEST_F(ClickPaceTest, AHireADoubleClicksTimeAfterTheLastClickHiresAgain) {
  StartAtHome(Someone());
  OpenHomeMenu(*this, "GodButton");
  Tap("EntrustButton");
  ClickBurst(*this, CentreOf(Find("ExecuteButton")), {0, 450, 1000, 1150, 1300, 1750}, 1750);
  Settle();
  EXPECT_EQ(Peer().Sent("god/call").size(), 4u);
  EXPECT_TRUE(TextOf("GodKami/RestText").starts_with("11:59:"));
}

// Clicks that move a little from one to the next are each a series of their own, and the in-process server answers
// before the next: a burst of them once hired three times, levelled up three times, called a god from the store and
// started a battle from the chooser that opened under the pointer, upgraded the extract with the button beneath its
// dialog, and bought from the store's sheet as it slid up under the closing notice. What spends takes a click only
// once the player has seen it for a double click's time, and after it has acted, only a double click's time after its
// request ended.
TEST_F(ClickPaceTest, ADriftingBurstSpendsOnceOrNotAtAll) {
  // The burst begins on the notice where the store's button to buy will come.
  const auto notice = [](Driver& game) {
    In("Heaven", {"ShopButton", "PaymentButton"})(game);
    game.Tap(game.FindAll("ShopPaymentList").front()->Find("Button"));
  };
  const Burst tenClicks{0, 83, 167, 250, 333, 417, 500, 583, 667, 750};
  const std::tuple<Place, Burst, std::vector<std::string>> cases[] = {
      {{"GodHire", Home({"GodButton", "EntrustButton"}), "GodKami/ExecuteButton"}, {0, 83, 167}, {"god/call"}},
      {{"GodStore", Home({"GodButton"}), "GodsButton"}, {0, 83, 167, 250, 333}, {}},
      {{"BossRow5", In("Boss", {}, Someone().WithBossesBeaten(2)), "BossTopList#5", {0, -40}}, {0, 83}, {}},
      {{"UniLevelUp", Home({"UniButton", "TrainingButton", "UniTrainingList#0"}, Someone().WithUni(1, 1, 1, 100)),
        "LevelUpButton"},
       {0, 83, 167},
       {"uni/level_up"}},
      {{"ExUpgrade", Home({"ExButton", "UpgradeButton"}), "ExecuteButton"}, tenClicks, {"user/upgrade_extract"}},
      {{"PurchaseNotice", notice, "Button", {60, -460}}, tenClicks, {}},
  };
  for (const auto& [place, burst, spent] : cases) {
    EXPECT_EQ(Spent(Play(place, burst, {15, 0})), spent) << place.name;
  }
}

// A gift row takes a click for each present that comes into it, and never asks for one present twice.
TEST_F(ClickPaceTest, ClicksOnAGiftRowTakeOnePresentAfterAnother) {
  StartAtHome(Player().WithPresents(5));
  OpenHomeMenu(*this, "PresentButton");
  Node& row = *FindAll("GetButton").at(0);
  ClickBurst(*this, CentreOf(row), {0, 300, 600, 900, 1200}, 1200);
  Settle();
  std::set<std::string> presents;
  for (const auto& sent : Peer().Sent("present/add")) {
    EXPECT_TRUE(presents.insert(sent.at("id")).second) << sent.at("id");
  }
  EXPECT_GT(presents.size(), 1u);
}

/// Taps the middle of the screen every `pace` milliseconds until the condition holds, for at most that many
/// milliseconds, and gives how long it took, or none.
std::optional<int> TapSteadilyUntil(Driver& game, int pace, int longest, const std::function<bool()>& condition) {
  const int64_t start = Engine::Instance().Elapsed();
  for (int64_t next = start; !condition(); game.Step()) {
    const int64_t now = Engine::Instance().Elapsed();
    if (now - start > longest * kTicksPerMillisecond) return {};
    if (now < next) continue;
    Click({}, now);
    next += pace * kTicksPerMillisecond;
  }
  return static_cast<int>((Engine::Instance().Elapsed() - start) / kTicksPerMillisecond);
}

// Taps a few a second from the first frame are each meant: the title, which takes taps once it has faded in, is
// left within a second of it, and the story runs a step at each tap up to the name. Taken as one series, they once
// left the game on the title for good.
TEST_F(ClickPaceTest, SteadyTapsLeaveTheTitleAndRunTheStory) {
  for (const int pace : {150, 250, 350}) {
    Boot();
    const int64_t start = Engine::Instance().Elapsed();
    std::optional<int> reachable;
    // The title goes behind its falling cover.
    const std::optional<int> left = TapSteadilyUntil(*this, pace, 5000, [&] {
      if (!reachable && CanTap("TapArea")) {
        reachable = static_cast<int>((Engine::Instance().Elapsed() - start) / kTicksPerMillisecond);
      }
      return !FindAll("Filter/BlackFall").empty();
    });
    ASSERT_TRUE(left && reachable) << pace;
    EXPECT_LE(*left - *reachable, 1000) << pace;
  }
  for (const int pace : {200, 300}) {
    Boot();
    EXPECT_TRUE(TapSteadilyUntil(*this, pace, 8000, [&] { return Visible("NameField"); })) << pace;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryButton, DoubleClickTest, ::testing::ValuesIn(Places()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace urchin::test
