// Plays the game at random while its requests, videos and purchases fail, and sees that it can always be led home by
// taps and that no harvest is lost or made up on the way.

#include <fmt/format.h>

#include <chrono>
#include <deque>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <set>

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Files.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/scenes/PageManager.h"
#include "home/field/Enemy.h"
#include "home/field/Uni.h"
#include "home/state/GrowthInfo.h"
#include "platform/DesktopAdNetwork.h"
#include "platform/DesktopStore.h"
#include "platform/DesktopVideo.h"
#include "platform/Platform.h"
#include "soak/Soak.h"
#include "support/FieldSteps.h"

namespace urchin::test {
namespace {

/// Frames between two checks that the way home is open.
constexpr int kCheckEvery = 3000;
/// Frames that one player is played for before the next one starts.
constexpr int64_t kLongestRun = 60'000;
/// Taps, slides and battle gestures that the way home may take.
constexpr int kWayHome = 80;
/// A held request is answered before the game's time-out of ten seconds, so that it never gives up on it.
constexpr int kPromptAnswer = 480;
constexpr int kLateAnswer = 900;
/// Seconds that a minimised window may stay away.
constexpr int kLongestAway = 8 * 3600;
constexpr size_t kActionsShown = 24;

enum class Origin { New, Middling, Finished };
constexpr const char* kOriginNames[] = {"a new player", "a middling player", "a finished player"};

PlayerSeed PlayerFor(Origin origin) {
  if (origin == Origin::Finished) return Player().WithEverything();
  return Player()
      .WithCoin(30'000)
      .WithMoney(40)
      .WithExtract(3)
      .WithBossesBeaten(2)
      .WithItem(1, 3)
      .WithItem(3, 2)
      .WithSummon(1)
      .WithMaterial(1, 4)
      .WithDeck(1, {1, 2, 3, 4, 5}, {1}, {1})
      .WithPresents(2)
      .WithDeeds("harvest", 250)
      .WithStartupDialogs();
}

/// Stands in for the browser, which must not open.
struct NoBrowser : UrlOpener {
  void Open(const std::string&) override {}
};

/// Chooses, on the peer's thread, what becomes of each request.
class Faults {
 public:
  explicit Faults(uint64_t seed) : random(seed) {}

  /// `reachingServer` allows the faults that come after the server has acted.
  void Start(bool reachingServer, int _percent) {
    const std::lock_guard lock(mutex);
    isOn = true;
    percent = _percent;
    isClean = !reachingServer;
  }
  void Stop() {
    const std::lock_guard lock(mutex);
    isOn = false;
  }
  bool IsClean() const {
    const std::lock_guard lock(mutex);
    return isClean;
  }

  Answer Choose(const std::string& command) {
    const std::lock_guard lock(mutex);
    if (!isOn || random.Range(0, 100) >= percent) return {.reachesServer = true};
    // A picture has no keys to lose.
    const bool isPicture = command.starts_with("data/");
    const int kind = random.Range(0, isClean ? 6 : isPicture ? 8 : 9);
    static constexpr const char* kNames[] = {
        "cut off",      "404", "501", "502", "garbage", "delay", "cut off after the server", "garbage after the server",
        "a key missing"};
    ++done[fmt::format("{} ({})", kNames[kind], isPicture ? "picture" : "request")];
    switch (kind) {
      case 0: return Answer::CutOff();
      case 1: return Answer::Status(404, "<html>Not Found</html>");
      case 2: return Answer::Refusal("神は今、いそがしいのだ。");
      case 3: return Answer::Status(502, "<p>ただいま点検中だ。</p>");
      case 4: return Answer::Garbage();
      case 5: return Answer::Held();
      case 6: return Answer::CutOffAfterServer();
      case 7: return Answer::GarbageAfterServer();
      default: return Answer::WithoutKeyAt(random.Next());
    }
  }

  std::map<std::string, int> Done() const {
    const std::lock_guard lock(mutex);
    return done;
  }

 private:
  mutable std::mutex mutex;
  Random random;
  bool isOn = false;
  bool isClean = true;
  int percent = 0;
  std::map<std::string, int> done;
};

bool IsTarget(const Node& node) {
  return std::ranges::any_of(node.Components(), [](const auto& component) { return component->AsPointerHandler(); });
}

const Node* FindButtonOf(const Node& node) {
  if (node.name == "Button" && node.Parent() && node.Parent()->name == "Shell") return &node;
  for (const auto& child : node.Children()) {
    if (const Node* found = FindButtonOf(*child)) return found;
  }
  return nullptr;
}

/// The monkey's record of the sea urchins that a finger took, for comparing with the server's count.
struct Ledger {
  /// Called after every frame.
  void Watch() {
    if (Driver::Scene() != "Growth") return;
    std::erase_if(taken, [](const Ref<Uni>& uni) { return !uni; });
    for (const Ref<Uni>& uni : GrowthInfo::Instance().unis) {
      if (!uni || uni->kind != UniKind::Urchin || !uni->isHarvested) continue;
      // An enemy's victim keeps its button; a harvest switches it off.
      const Node* button = FindButtonOf(uni->node());
      if (!button || button->IsActive() || std::ranges::find(taken, uni) != taken.end()) continue;
      taken.push_back(uni);
      ++harvests;
    }
  }

  /// The game gives up, with a line in its log, the harvests that the server refused twice.
  void Read(std::string_view line) {
    if (!line.starts_with("Giving up the gains that the server refused twice:")) return;
    // "…, urchins 12,3:40,1, materials …": species and count.
    constexpr std::string_view kUrchins = "urchins ";
    const size_t from = line.find(kUrchins) + kUrchins.size();
    for (const std::string_view pair : Split(line.substr(from, line.find(", materials") - from), ":")) {
      if (!pair.empty()) givenUp += std::stoll(std::string(pair.substr(pair.find(',') + 1)));
    }
  }

  std::vector<Ref<Uni>> taken;
  int64_t harvests = 0;  ///< Since `base` was read.
  int64_t givenUp = 0;   ///< Of those, what the game gave up.
  int64_t base = 0;      ///< The server's count of harvests.
};

/// The total quest that counts harvests.
int HarvestQuest() {
  std::ifstream file(InstallFolder() / "content" / "tables" / "quests.json");
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  for (const JsonValue& chain : JsonValue::Parse(text)["total"]) {
    for (const JsonValue& quest : chain) {
      if (quest["deed"].Text() == "harvest") return quest["id"].Int();
    }
  }
  throw Error("no total quest counts harvests");
}

class Monkey : public Driver {
 public:
  Monkey(uint64_t seed, int _harvestQuest)
      : random(seed), faultsShared(std::make_shared<Faults>(seed)), faults(*faultsShared), harvestQuest(_harvestQuest) {
    options.seed = seed;
    afterFrame = [this] {
      ++frames;
      ++sceneFrames[Scene()];
      ledger.Watch();
      AnswerHeld();
    };
    onLog = [this](std::string_view line) { ledger.Read(line); };
  }

  /// Plays from `origin` for about that many frames. Throws at the first fault.
  void Play(Origin origin, int64_t length) {
    // The peer's threads may ask a little longer than the monkey lives.
    Peer().Otherwise([shared = faultsShared](const std::string& command) { return shared->Choose(command); });
    if (origin == Origin::New) {
      Start();
    } else {
      StartAtHome(PlayerFor(origin));
      ledger.base = HarvestsOnServer();
    }
    Prepare();
    BeginStretch();
    for (int64_t next = frames + kCheckEvery; frames < length;) {
      Act();
      if (frames < next) continue;
      Check();
      ++checks;
      next = frames + kCheckEvery;
      BeginStretch();
    }
    Check();
    ++checks;
  }

  /// What the screen shows, and the monkey's last moves.
  std::string Where() {
    std::string where = fmt::format("in the scene \"{}\" at frame {}{}{}; the screen shows: {}", Scene(), frames,
                                    Shell().IsLoading() ? ", loading" : "", Shell().IsSending() ? ", sending" : "",
                                    fmt::join(VisibleTexts(), " | "));
    return where + fmt::format("\n  last moves: {}", fmt::join(actions, ", "));
  }

  int64_t frames = 0;
  std::map<std::string, int64_t> sceneFrames;
  std::set<std::string> tapped;
  int checks = 0;
  int64_t harvestsChecked = 0;
  std::map<std::string, int> FaultsDone() const { return faults.Done(); }

 private:
  void Prepare() {
    Platform::Instance().urls = std::make_unique<NoBrowser>();
    PlatformWorks();
  }

  static DesktopStore& Store() { return dynamic_cast<DesktopStore&>(*Platform::Instance().store); }
  static DesktopVideo& Video() { return dynamic_cast<DesktopVideo&>(*Platform::Instance().video); }
  static DesktopAdNetwork& Ads() { return dynamic_cast<DesktopAdNetwork&>(*Platform::Instance().ads); }

  static void PlatformWorks() {
    Store().initFailure.reset();
    Store().purchaseFailure.reset();
    Video().fails = false;
    Video().hasVideo = true;
    Ads().fails = false;
  }

  void BeginStretch() {
    const bool reachingServer = random.Range(0, 2) == 1;
    faults.Start(reachingServer, random.Range(5, 50));
    Note(reachingServer ? "[faults of all kinds]" : "[faults before the server]");
    if (random.Range(0, 3) == 0) Store().initFailure = static_cast<StoreFailure>(random.Range(0, 3));
    if (random.Range(0, 3) == 0) Store().purchaseFailure = static_cast<PurchaseFailure>(random.Range(0, 8));
    Video().fails = random.Range(0, 3) == 0;
    Video().hasVideo = random.Range(0, 4) != 0;
    Ads().fails = random.Range(0, 3) == 0;
  }

  /// Answers a held request a while later, or cuts it off.
  void AnswerHeld() {
    const int held = Peer().HeldCount();
    if (held == 0) {
      heldSince.reset();
      return;
    }
    if (!heldSince) {
      heldSince = frames;
      heldFor = random.Range(1, faults.IsClean() ? kPromptAnswer : kLateAnswer);
    }
    if (frames - *heldSince < heldFor) return;
    // Where the game has let go of one of them, its answer would reach the server behind the game's back.
    if (!faults.IsClean() || HttpClient::Instance().ActiveCount() == held) {
      Peer().Release();
    } else {
      Peer().DropHeld();
    }
    heldSince.reset();
  }

  void Note(std::string action) {
    actions.push_back(std::move(action));
    if (actions.size() > kActionsShown) actions.pop_front();
  }

  Vec2 RandomPoint() {
    return {random.Between(-kCanvasSize.x / 2, kCanvasSize.x / 2),
            random.Between(-kCanvasSize.y / 2, kCanvasSize.y / 2)};
  }

  static std::vector<Node*> Tappable() {
    std::vector<Node*> nodes = ActiveNodes();
    std::erase_if(nodes, [](const Node* node) { return !IsTarget(*node) || !Visible(*node) || !CanTap(*node); });
    return nodes;
  }

  static std::vector<Node*> InputFields() {
    std::vector<Node*> nodes = ActiveNodes();
    std::erase_if(nodes, [](const Node* node) { return !node->TryGet<InputField>() || !CanTap(*node); });
    return nodes;
  }

  void Act() {
    const int roll = random.Range(0, 100);
    if (roll < 50 && random.Range(0, 2) == 0 && TapEnemy()) return;
    if (roll < 50) {
      const std::vector<Node*> nodes = Tappable();
      if (nodes.empty()) return Act();
      Node& node = *nodes[random.Index(nodes.size())];
      // Some taps come twice, as an impatient finger's do.
      const int times = random.Range(0, 6) == 0 ? 2 : 1;
      Note(fmt::format("tap {}{}", node.Path(), times == 2 ? " twice" : ""));
      tapped.insert(node.Path());
      const Vec2 centre = CentreOf(node);  // The first tap may close it.
      for (int tap = 0; tap < times; ++tap) TapAt(centre);
    } else if (roll < 56) {
      const Vec2 point = RandomPoint();
      Note(fmt::format("tap ({:.0f}, {:.0f})", point.x, point.y));
      TapAt(point);
    } else if (roll < 66) {
      if (Scene() != "Growth") return Act();
      std::vector<Vec2> path;
      for (int i = random.Range(2, 9); i > 0; --i) path.push_back(PlaceOfSlot(random.Range(0, kFieldSlots)));
      Note(fmt::format("slide over {} slots", path.size()));
      Press(path.front());
      for (size_t i = 1; i < path.size(); ++i) {
        for (int step = 1; step <= 3; ++step) MoveTo(Lerp(path[i - 1], path[i], static_cast<float>(step) / 3));
      }
      Release();
    } else if (roll < 74) {
      const std::vector<Node*> nodes = Tappable();
      const Vec2 from =
          nodes.empty() || random.Range(0, 2) == 0 ? RandomPoint() : CentreOf(*nodes[random.Index(nodes.size())]);
      const Vec2 to = RandomPoint();
      const int length = random.Range(1, 30);
      Note(fmt::format("drag ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) in {}", from.x, from.y, to.x, to.y, length));
      Drag(from, to, length);
    } else if (roll < 78) {
      const std::vector<Node*> nodes = Tappable();
      if (nodes.empty()) return Act();
      Node& node = *nodes[random.Index(nodes.size())];
      const int length = random.Range(10, 300);
      Note(fmt::format("hold {} for {}", node.Path(), length));
      Press(CentreOf(node));
      Step(length);
      Release();
    } else if (roll < 81) {
      const Vec2 point = RandomPoint();
      const float notches = random.Between(-6, 6);
      Note(fmt::format("wheel {:.1f}", notches));
      Wheel(point, notches);
    } else if (roll < 85) {
      const std::vector<Node*> fields = InputFields();
      if (fields.empty()) return Act();
      static constexpr const char* kTyped[] = {"げみん",
                                               "うに 太郎",
                                               "x",
                                               "",
                                               "ＡＢＣ１２３",
                                               "🦔🦔🦔",
                                               "とても長い名前をつけてしまったうにの神さま",
                                               "'; DROP TABLE--"};
      const char* typed = kTyped[random.Index(std::size(kTyped))];
      Note(fmt::format("type \"{}\" into {}", typed, fields.back()->Path()));
      TapAt(CentreOf(*fields.back()));
      if (random.Range(0, 3) == 0) Input::Instance().PressKey(Key::Backspace);
      Type(typed);
      if (random.Range(0, 3) == 0) Input::Instance().PressKey(Key::Enter);
    } else if (roll < 88) {
      // Now and then the window stays minimised for a while, and the reef grows meanwhile.
      const int length = random.Range(1, 400);
      const int64_t away = random.Range(0, 3) == 0 ? random.Range(1, kLongestAway) : 0;
      Note(fmt::format("pause for {} and {} s", length, away));
      Pause();
      Step(length);
      SkipTime(away * kTicksPerSecond);
      Resume();
    } else {
      const int length = random.Range(1, 120);
      Note(fmt::format("wait {}", length));
      Step(length);
    }
  }

  /// An enemy stops all harvests, so a player would soon tap it.
  bool TapEnemy() {
    std::vector<Node*> nodes = Tappable();
    std::erase_if(nodes, [](const Node* node) {
      return std::ranges::none_of(GrowthInfo::Instance().enemies,
                                  [&](const Ref<Enemy>& enemy) { return enemy && node->IsWithin(enemy->node()); });
    });
    if (nodes.empty()) return false;
    const Node& node = *nodes[random.Index(nodes.size())];
    const int taps = random.Range(1, 9);
    Note(fmt::format("tap {} {} times", node.Path(), taps));
    const Vec2 centre = CentreOf(node);
    for (int tap = 0; tap < taps; ++tap) TapAt(centre);
    return true;
  }

  /// Stops the faults, goes home by taps and sees that the field runs and holds with the server.
  void Check() {
    const bool wasClean = faults.IsClean();
    faults.Stop();
    Peer().DropHeld();
    PlatformWorks();
    Resume();
    Release();
    Note("[check]");
    // A dialog may still come up by itself, such as a god that an enemy has left.
    for (int moves = 0, round = 0;; ++round) {
      if (round == kWayHome) throw DriverError("the home field keeps stopping");
      GoHome(moves);
      const DateTime before = GrowthInfo::Instance().preDate;
      Wait(3);
      if (!HomeRuns()) continue;
      if (!(GrowthInfo::Instance().preDate > before)) throw DriverError("the home field stands still");
      break;
    }

    // A pause flushes the harvests.
    Pause();
    for (int frame = 0; frame < 600 && Shell().IsSending(); ++frame) Step();
    Resume();
    Settle();
    if (GrowthInfo::Instance().HasGains()) throw DriverError("the harvests were not flushed");
    const int64_t onServer = HarvestsOnServer();
    if (wasClean && onServer != ledger.base + ledger.harvests - ledger.givenUp) {
      throw DriverError(fmt::format("{} harvests were taken and {} of them given up, and the server holds {}",
                                    ledger.harvests, ledger.givenUp, onServer - ledger.base));
    }
    if (wasClean) harvestsChecked += ledger.harvests - ledger.givenUp;
    ledger.base = onServer;
    ledger.harvests = 0;
    ledger.givenUp = 0;
  }

  bool HomeRuns() const {
    const GrowthInfo& growth = GrowthInfo::Instance();
    return Scene() == "Growth" && growth.isInitialized && growth.isGrowth && !growth.theWorld && !Shell().IsLoading() &&
           !PageManager::Instance().IsCovered() && !Shell().IsShowingError();
  }

  /// Counts its moves in `moves`, and throws once they are too many.
  void GoHome(int& moves) {
    static constexpr const char* kWaysOut[] = {"SkipButton",  "TitleButton", "Return",       "Close",
                                               "CloseButton", "TapArea",     "DecideButton", "Opening"};
    static constexpr const char* kWordsOut[] = {"いいえ", "みない", "もどる", "とじる", "閉じる", "OK", "はい"};
    // What has been tried often in vain is left for other ways.
    std::map<std::string, int> tried;
    const auto fresh = [&](const Node& node) { return tried[node.Path()] < 3; };
    const std::function<bool(const Node&)> ways[] = {
        [&](const Node& node) {
          return fresh(node) && std::ranges::any_of(kWaysOut, [&](const char* name) { return node.name == name; });
        },
        [&](const Node& node) {
          const Text* text = node.TryGet<Text>();
          return fresh(node) && text &&
                 std::ranges::any_of(kWordsOut, [&](const char* word) { return text->GetText() == word; });
        },
        [&](const Node& node) { return fresh(node) && node.name == "Button" && IsTarget(node); },
    };
    for (;; ++moves) {
      Settle();
      if (HomeRuns()) return;
      if (moves >= kWayHome) throw DriverError(fmt::format("no way home after {} moves", kWayHome));
      if (TryName() || TryBattle()) continue;
      const Node* way = nullptr;
      for (const auto& passes : ways) {
        way = FrontMost(passes);
        if (way) break;
      }
      if (way) {
        Note("home: tap " + way->Path());
        ++tried[way->Path()];
        TapAt(CentreOf(*way));
        continue;
      }
      const std::vector<Node*> nodes = Tappable();
      const Vec2 point = nodes.empty() ? Vec2{} : CentreOf(*nodes[random.Index(nodes.size())]);
      Note(fmt::format("home: tap ({:.0f}, {:.0f})", point.x, point.y));
      TapAt(point);
    }
  }

  /// The front-most node that a finger can reach and that passes.
  static const Node* FrontMost(const std::function<bool(const Node&)>& passes) {
    const std::vector<Node*> nodes = ActiveNodes();
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
      if (passes(**node) && Visible(**node) && CanTap(**node)) return *node;
    }
    return nullptr;
  }

  /// A name field gets a name that it takes.
  bool TryName() {
    static constexpr std::string_view kName = "げみん";
    for (Node* node : InputFields()) {
      const std::string& text = node->Get<InputField>().GetText();
      if (text == kName) continue;
      Note("home: give a name");
      TapAt(CentreOf(*node));
      for (size_t i = 0; i < text.size(); ++i) Input::Instance().PressKey(Key::Backspace);
      Type(std::string(kName));
      return true;
    }
    return false;
  }

  /// A battle goes on until it is won or lost.
  bool TryBattle() {
    if (!CanTap("BossBattle/Stage")) return false;
    Note("home: shoot");
    constexpr Vec2 kCentre{0, -170};
    Press(kCentre);
    for (int frame = 0; frame < 600 && CanTap("BossBattle/Stage"); ++frame) {
      MoveTo(kCentre + Direction(static_cast<float>(frame * 7)) * Vec2{240, 60});
    }
    Release();
    return true;
  }

  int64_t HarvestsOnServer() {
    for (const JsonValue& chain : AskServer("quest/get_total")["quests"]) {
      for (const JsonValue& quest : chain["list"]) {
        if (quest["quest_id"].Int() == harvestQuest) return quest["val"].Long();
      }
    }
    throw DriverError("the server lists no quest of harvests");
  }

  Random random;
  std::shared_ptr<Faults> faultsShared;
  Faults& faults;
  int harvestQuest;
  Ledger ledger;
  std::optional<int64_t> heldSince;
  int heldFor = 0;
  std::deque<std::string> actions;
};

}  // namespace

Tally RunMonkey(uint64_t seed, int64_t frames, std::optional<int64_t> onlyRun) {
  const auto began = std::chrono::steady_clock::now();
  const int harvestQuest = HarvestQuest();
  std::map<std::string, int> faultsDone;
  Tally tally;
  int64_t played = 0;
  int64_t harvests = 0;
  const int64_t runs = std::max<int64_t>(3, (frames + kLongestRun - 1) / kLongestRun);
  if (onlyRun && *onlyRun >= runs) throw Error(fmt::format("{} frames make only {} runs", frames, runs));
  for (int64_t run = 0; run < runs; ++run) {
    if (onlyRun && run != *onlyRun) continue;
    const auto origin = static_cast<Origin>((seed + static_cast<uint64_t>(run)) % 3);
    Monkey monkey(seed * 1000 + static_cast<uint64_t>(run), harvestQuest);
    try {
      monkey.Play(origin, frames * (run + 1) / runs - frames * run / runs);
    } catch (const std::exception& error) {
      fmt::print(stderr, "FAILED seed {} run {}, from {}: {}\n  {}\n  alone: monkey --seed {} --frames {} --run {}\n",
                 seed, run, kOriginNames[static_cast<int>(origin)], error.what(), monkey.Where(), seed, frames, run);
      ++tally.failed;
    }
    tally.passed += monkey.checks;
    played += monkey.frames;
    harvests += monkey.harvestsChecked;
    for (const auto& [what, count] : monkey.FaultsDone()) faultsDone[what] += count;
    std::vector<std::string> scenes;
    for (const auto& [scene, count] : monkey.sceneFrames) scenes.push_back(fmt::format("{} {}", scene, count));
    fmt::print("run {} from {}: {} frames ({}), {} checks, {} different things tapped\n", run,
               kOriginNames[static_cast<int>(origin)], monkey.frames, fmt::join(scenes, ", "), monkey.checks,
               monkey.tapped.size());
    std::fflush(stdout);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  for (const auto& [what, count] : faultsDone) fmt::print("{:6} {}\n", count, what);
  fmt::print("{} frames in {:.0f} s ({:.0f} s a million), {} harvests matched the server\n", played, seconds,
             seconds * 1e6 / static_cast<double>(std::max<int64_t>(played, 1)), harvests);
  return tally;
}

}  // namespace urchin::test
