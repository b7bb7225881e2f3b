// Plays a new player's game to the ending by pointer and keys alone, three short visits a day, and tells when each
// milestone fell. The bot decides from what the screen shows: texts, and the nodes that a finger can reach.

#include <fmt/format.h>

#include <chrono>
#include <ranges>

#include "engine/ui/Text.h"
#include "soak/Soak.h"
#include "support/Driver.h"

namespace urchin::test {
namespace {

constexpr int kVisitHours[] = {8, 12, 20};
constexpr int64_t kVisitTicks = 5 * kTicksPerMinute;
constexpr int64_t kFieldTicks = 3 * kTicksPerMinute;  // Of a visit; the menus and a battle take the rest.
constexpr const char* kName = "うに太郎";

/// Where the bot could not go on.
class Stuck : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

int NumberIn(std::string_view text) {
  int value = 0;
  bool any = false;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      value = value * 10 + (c - '0');
      any = true;
    } else if (c != ',' && any) {
      break;
    }
  }
  return value;
}

class Bot : public Driver {
 public:
  explicit Bot(uint64_t seed, int days) : lastDay(days) {
    options.seed = seed;
    options.start = DateTime::Of(2026, 4, 1, kVisitHours[0]);
    firstMorning = options.start;
  }

  /// Visits until the ending has been played, or throws Stuck.
  void Play() {
    for (day = 1; day <= lastDay && !sawEnding; ++day) {
      for (const int hour : kVisitHours) {
        if (sawEnding) break;
        const DateTime at = DateTime{firstMorning.ticks + (day - 1) * kTicksPerDay +
                                     (hour - kVisitHours[0]) * kTicksPerHour};
        if (Now().ticks < at.ticks) SkipTime(at.ticks - Now().ticks);
        Visit();
      }
    }
    if (!sawEnding) throw Stuck(fmt::format("the ending was not reached in {} days", lastDay));
  }

  struct Milestone {
    std::string what;
    std::string when;
  };
  std::vector<Milestone> milestones;

 private:
  // --- Time --------------------------------------------------------------------------------------------------------

  int64_t PlayedTicks() { return played + (inVisit ? Now().ticks - visitStart : 0); }
  bool VisitOver() { return Now().ticks - visitStart >= kVisitTicks; }

  void Mark(const std::string& what) {
    const int64_t since = Now().ticks - firstMorning.ticks + kVisitHours[0] * kTicksPerHour;
    const int64_t minutes = since / kTicksPerMinute;
    const std::string when = fmt::format("day {:2} {:02}:{:02}, {:5.1f} min of play", minutes / (24 * 60) + 1,
                                         minutes / 60 % 24, minutes % 60,
                                         static_cast<double>(PlayedTicks()) / kTicksPerMinute);
    fmt::print("{}  {}\n", when, what);
    std::fflush(stdout);
    milestones.push_back({what, when});
  }
  void MarkOnce(const std::string& what) {
    if (std::ranges::none_of(milestones, [&](const Milestone& m) { return m.what == what; })) Mark(what);
  }

  // --- Looking -----------------------------------------------------------------------------------------------------

  std::string Screen() const { return fmt::format("{}", fmt::join(VisibleTexts(), " | ")); }
  [[noreturn]] void GiveUp(const std::string& where) const {
    throw Stuck(fmt::format("stuck {} ({}); the screen shows: {}", where, Scene(), Screen()));
  }

  /// The reachable node of that path, front-most first.
  Node* Reachable(std::string_view path) const {
    for (Node* node : std::views::reverse(FindAll(path))) {
      if (Visible(*node) && CanTap(*node)) return node;
    }
    return nullptr;
  }
  bool TryTap(std::string_view path) {
    Node* node = Reachable(path);
    if (node) Tap(*node);
    return node != nullptr;
  }
  /// Waits up to a few seconds for the node to be reachable, then taps it.
  void Press(std::string_view path, float seconds = 5) {
    for (int frame = 0; frame < seconds * 60; ++frame, Step()) {
      if (TryTap(path)) return;
    }
    GiveUp(fmt::format("waiting to tap {}", path));
  }
  static bool IsUnder(const Node& node, std::string_view ancestor) {
    for (const Node* above = node.Parent(); above; above = above->Parent()) {
      if (above->name == ancestor) return true;
    }
    return false;
  }
  static std::string TextIn(const Node& node) {
    const Text* text = node.TryGet<Text>();
    return text ? text->GetText() : "";
  }
  /// The text of a button, which sits on it or on a child.
  static std::string Caption(const Node& node) {
    if (const std::string own = TextIn(node); !own.empty()) return own;
    for (const auto& child : node.Children()) {
      if (const std::string text = TextIn(*child); !text.empty()) return text;
    }
    return "";
  }
  Node* ReachableWithCaption(std::string_view path, std::string_view caption) const {
    for (Node* node : std::views::reverse(FindAll(path))) {
      if (Visible(*node) && CanTap(*node) && Caption(*node) == caption) return node;
    }
    return nullptr;
  }
  /// The dialog that a tap anywhere closes.
  Node* Dialog() const {
    for (Node* node : std::views::reverse(FindAll("Button"))) {
      if (node->size.x >= 600 && node->size.y >= 1000 && CanTap(*node)) return node;
    }
    return nullptr;
  }
  bool AtHome() const { return Scene() == "Growth" && CanTap("QuestButton") && CanTap("SplayButton"); }

  // --- Whatever comes up -------------------------------------------------------------------------------------------

  /// Answers a question with its second, "no" button, unless told otherwise.
  bool Answer(bool yes) {
    for (const auto& [first, second] : {std::pair{"Button1", "Button2"}, {"YesButton", "NoButton"}}) {
      Node* one = Reachable(first);
      Node* two = Reachable(second);
      if (!one || !two) continue;
      const std::string a = Caption(*one);
      const bool firstIsYes = a == "はい" || a == "みる" || a == "OK" || std::string_view(first) == "YesButton";
      Tap(yes == firstIsYes ? *one : *two);
      return true;
    }
    return false;
  }

  /// Deals with one thing that stands in the way, and says whether there was one.
  bool Clear() {
    if (Reachable("Button1") || Reachable("NoButton")) return Answer(false);
    if (Node* dialog = Dialog()) {
      Tap(*dialog);
      return true;
    }
    for (const char* page : {"NewsContent/Return", "GachaInfo/Return", "WorkingOfGod/Return"}) {
      if (TryTap(page)) return true;
    }
    if (TryTap("LoginBonusRoulette/GetButton")) return true;
    if (Visible("LoginBonus") || Visible("BossAppear") || Visible("GachaAnimation")) {
      Wait(0.5f);
      return true;
    }
    return false;
  }
  /// Clears until nothing more stands in the way.
  void ClearAll() {
    for (int round = 0; round < 200; ++round) {
      if (!Clear()) return;
    }
    GiveUp("behind endless dialogs");
  }

  // --- A visit -----------------------------------------------------------------------------------------------------

  void Visit() {
    visitStart = Now().ticks;
    inVisit = true;
    Start();
    Press("TapArea", 20);
    if (Visible("Opening") || Reachable("DecideButton")) Opening();
    for (int frame = 0; !AtHome(); ++frame) {
      if (!Clear()) Step();
      if (frame > 60 * 60) GiveUp("on the way home");
    }
    ClearAll();
    Field(kFieldTicks);
    Quit();
    played += Now().ticks - visitStart;
    inVisit = false;
  }

  void Opening() {
    for (int tap = 0; Scene() != "Growth"; ++tap) {
      if (tap > 200) GiveUp("in the opening");
      if (Node* decide = Reachable("DecideButton")) {
        Type(kName);
        Tap(*decide);
        if (Shows(std::string(kName) + "だよ")) Mark("registration");
        continue;
      }
      if (Node* dialog = Dialog()) {
        Tap(*dialog);
        continue;
      }
      TapAt({});
      Wait(1);
    }
    Settle();
  }

  // --- The field ---------------------------------------------------------------------------------------------------

  int SpraysLeft() const { return NumberIn(TextOf("SplayButton/RestText")); }

  /// Ripe sea urchins and materials, in one slide's order.
  std::vector<Vec2> Ripe() const {
    std::vector<Vec2> points;
    for (Node* node : FindAll("Button")) {
      const bool isRipe = node->Parent() && node->Parent()->name == "Shell" && IsUnder(*node, "UniStage");
      const bool isMaterial = node->Parent() && node->Parent()->TryGet<Text>() == nullptr &&
                              node->Parent()->TryFind("Bubble") && IsUnder(*node, "UniStage");
      if ((isRipe || isMaterial) && Visible(*node)) points.push_back(CentreOf(*node));
    }
    // Row by row, in a snake.
    std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.y != b.y ? a.y > b.y : a.x < b.x; });
    return points;
  }

  std::vector<Node*> Enemies() const {
    std::vector<Node*> enemies;
    for (Node* node : FindAll("Image")) {
      if (node->TryFind("Turn") && IsUnder(*node, "EnemyStage") && Visible(*node)) enemies.push_back(node);
    }
    return enemies;
  }

  void Field(int64_t ticks) {
    const int64_t until = std::min(Now().ticks + ticks, visitStart + kVisitTicks);
    while (Now().ticks < until) {
      if (Clear()) continue;
      if (const std::vector<Node*> enemies = Enemies(); !enemies.empty()) {
        FightEnemy(*enemies.front());
        continue;
      }
      if (const std::vector<Vec2> ripe = Ripe(); !ripe.empty()) {
        Slide(ripe);
        continue;
      }
      if (CanTap("SplayButton") && SpraysLeft() > 0) {
        Spray(2);
        continue;
      }
      Wait(0.5f);
    }
  }

  void Spray(float seconds) {
    EngineDriver::Press(CentreOf(Find("SplayButton")));
    for (int frame = 0; frame < seconds * 60 && SpraysLeft() > 0; ++frame) Step();
    Release();
  }

  void Slide(const std::vector<Vec2>& points) {
    const int coinBefore = NumberIn(TextOf("CoinStage/Text"));
    EngineDriver::Press(points.front());
    for (const Vec2 point : points) MoveTo(point);
    Release();
    Step(30);
    if (NumberIn(TextOf("CoinStage/Text")) > coinBefore) MarkOnce("first harvest");
  }

  void FightEnemy(Node& picture) {
    const Ref<Node> enemy = picture;
    for (int tap = 0; tap < 200 && enemy && Visible(*enemy); ++tap) {
      if (Clear()) continue;
      if (enemy->Find("Burst").IsActive()) {
        MarkOnce("first enemy beaten");
        break;
      }
      TapAt(CentreOf(*enemy));
    }
    Wait(2);
  }

  int lastDay;
  int day = 0;
  DateTime firstMorning;
  int64_t visitStart = 0;
  int64_t played = 0;
  bool inVisit = false;
  bool sawEnding = false;
};

}  // namespace

Tally RunPlaythrough(uint64_t seed, int days) {
  const auto began = std::chrono::steady_clock::now();
  Tally tally;
  Bot bot(seed, days);
  try {
    bot.Play();
    ++tally.passed;
  } catch (const std::exception& error) {
    fmt::print(stderr, "playthrough: {}\n", error.what());
    ++tally.failed;
  }
  const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  fmt::print("played in {:.0f} s\n", seconds);
  return tally;
}

}  // namespace urchin::test
