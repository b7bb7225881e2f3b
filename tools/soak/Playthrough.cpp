// Plays a new player's game to the ending by pointer and keys alone, three short visits a day, and tells when each
// milestone fell. The bot decides from what the screen shows: texts, pictures, and the nodes that a finger can reach.

#include <fmt/format.h>

#include <array>
#include <chrono>
#include <cmath>
#include <map>
#include <ranges>
#include <set>

#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/data/ImageLoader.h"
#include "soak/Soak.h"
#include "support/Driver.h"

namespace urchin::test {
namespace {

constexpr int kVisitHours[] = {8, 12, 20};
constexpr int64_t kVisitTicks = 5 * kTicksPerMinute;
constexpr int64_t kFieldTicks = 3 * kTicksPerMinute;  // At most, before the menus and a battle.
constexpr int64_t kLeastFieldTicks = kTicksPerMinute;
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

/// "1234", "1.2万" or "50億", as the cards show figures.
double FigureIn(std::string_view text) {
  const double base = std::strtod(std::string(text).c_str(), nullptr);
  if (text.find("億") != text.npos) return base * 1e8;
  if (text.find("万") != text.npos) return base * 1e4;
  return base;
}

/// Materials that an evolution worth making lacks, by their picture.
struct Want {
  std::string picture;
  int count = 0;
};

/// An urchin as the party's picker shows it.
struct Member {
  std::string picture;
  std::string name;
  int level = 1;
  double attack = 0;
  double evolved = 0;  ///< Roughly, once evolved.
  int attribute = -1;
};

class Bot : public Driver {
 public:
  Bot(uint64_t seed, int days, bool _verbose) : verbose(_verbose), lastDay(days) {
    options.seed = seed;
    options.start = DateTime::Of(2026, 4, 1, kVisitHours[0]);
    firstMorning = options.start;
  }

  /// Visits until the ending has been played, or throws Stuck.
  void Play() {
    for (day = 1; day <= lastDay && !sawEnding; ++day) {
      for (const int hour : kVisitHours) {
        if (sawEnding) break;
        const DateTime at =
            DateTime{firstMorning.ticks + (day - 1) * kTicksPerDay + (hour - kVisitHours[0]) * kTicksPerHour};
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
    const std::string when =
        fmt::format("day {:2} {:02}:{:02}, {:5.1f} min of play", minutes / (24 * 60) + 1, minutes / 60 % 24,
                    minutes % 60, static_cast<double>(PlayedTicks()) / kTicksPerMinute);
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
    for (int frame = 0; static_cast<float>(frame) < seconds * 60; ++frame, Step()) {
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
  /// The attribute that an icon shows, by its picture: 0 to 4, or -1 for none.
  static int AttributeOf(Node& icon) {
    const RawImage* image = icon.TryGet<RawImage>();
    if (!image || !image->texture) return -1;
    const std::string& name = image->texture->Name();
    const size_t digits = name.find_last_not_of("0123456789") + 1;
    return digits < name.size() && name.find("Attribute/Icon") != name.npos ? std::stoi(name.substr(digits)) : -1;
  }
  /// As the help shows it: an attribute deals one and a half times the damage to the one it beats, half to the one
  /// that beats it.
  static double Compatibility(int attacker, int defender) {
    constexpr int kBeats[] = {2, 0, 1, 4, 3};
    if (attacker < 0 || defender < 0) return 1;
    if (kBeats[attacker] == defender) return 1.5;
    if (kBeats[defender] == attacker && attacker < 3) return 0.5;
    return 1;
  }

  /// The picture on a cell of urchins, which tells one from another.
  static std::string PictureOf(Node* cell) { return PictureIn(cell, "Mask/Image"); }
  static std::string PictureIn(Node* cell, std::string_view path) {
    Node* image = cell->TryFind(path);
    const ImageLoader* loader = image ? image->TryGet<ImageLoader>() : nullptr;
    return loader ? loader->FileName() : "";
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
    if (Node* advert = ReachableWithCaption("CloseButton", "とじる")) {
      Tap(*advert);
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
    CallGod();
    // The field first, for what the menus are likely to leave of the five minutes; then the menus; then the field again
    // if time is left.
    const int64_t menus = lastMenuTicks > 0 ? lastMenuTicks : kVisitTicks - kFieldTicks;
    Field(std::clamp(kVisitTicks - (Now().ticks - visitStart) - menus, kLeastFieldTicks, kFieldTicks));
    const int64_t menusBegan = Now().ticks;
    for (const auto menu : {&Bot::TakePresents, &Bot::TakeQuests, &Bot::UpgradeExtract, &Bot::Train, &Bot::FormParty,
                            &Bot::FightBoss, &Bot::DrawGacha, &Bot::Trade, &Bot::HireGod}) {
      if (sawEnding) break;
      if (!AtHome()) GoHome();
      (this->*menu)();
      ClearAll();
    }
    lastMenuTicks = Now().ticks - menusBegan;
    if (!sawEnding) {
      if (!AtHome()) GoHome();
      if (!Visible("GodsStage")) CallGod();
      if (verbose)
        fmt::print("day {} field for {} s more\n", day, (visitStart + kVisitTicks - Now().ticks) / kTicksPerSecond);
      Field(kVisitTicks);
      NoteExtract();
    }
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

  /// Back out of whatever page is open.
  void GoHome() {
    for (int round = 0; round < 60 && !AtHome(); ++round) {
      if (Clear()) continue;
      if (TryTap("Close") || TryTap("UniDeck/CloseButton") || TryTap("Return")) continue;
      Wait(0.5f);
    }
    if (!AtHome()) GiveUp("on the way back home");
  }

  /// Opens a menu of the home screen, past the hint that the first one of a run brings.
  void OpenMenu(std::string_view button) {
    Press(button);
    ClearAll();
  }

  void NoteExtract() {
    if (!AtHome()) return;
    const std::string grade = TextOf("SplayButton/NameBoard/Text");
    if (grade != extract) {
      if (!extract.empty()) Mark("extract: " + grade);
      extract = grade;
    }
  }

  // --- Menus -------------------------------------------------------------------------------------------------------

  void TakePresents() {
    if (!Visible("PresentButton/Count")) return;
    OpenMenu("PresentButton");
    if (TryTap("GetsButton")) ClearAll();
    if (!AtHome()) GoHome();
  }

  void TakeQuests() {
    if (!Visible("QuestButton/Reached")) return;
    OpenMenu("QuestButton");
    for (const char* kind : {"BegginerButton", "DailyButton", "TotalButton"}) {
      if (!Visible(std::string(kind) + "/Reached")) continue;
      Press(kind);
      for (int take = 0; take < 50 && TryTap("QuestList/GetButton"); ++take) ClearAll();
      Press("Return");
    }
    GoHome();
  }

  void UpgradeExtract() {
    NoteExtract();
    int coin = NumberIn(TextOf("CoinStage/Text"));
    OpenMenu("ExButton");
    Press("UpgradeButton");
    nextExtractCost = 0;
    for (int grade = 0; grade < 8 && Reachable("ExecuteButton") && Visible("Cost/Text"); ++grade) {
      nextExtractCost = NumberIn(TextOf("Cost/Text"));
      if (nextExtractCost > coin) break;
      coin -= nextExtractCost;
      Press("ExecuteButton");
      ClearAll();
      nextExtractCost = 0;
    }
    GoHome();
    NoteExtract();
  }

  /// The name on the god's card in the middle of the page.
  std::string GodShown() const {
    std::string name;
    float nearest = 1e9f;
    for (Node* node : FindAll("NameText")) {
      if (!Visible(*node) || !IsUnder(*node, "GodGods")) continue;
      const float off = std::abs(CentreOf(*node).x);
      if (off < nearest) nearest = off, name = TextIn(*node);
    }
    return name;
  }

  /// Calls the god that has been called least, of those who would bring something now.
  void CallGod() {
    if (!AtHome()) return;
    OpenMenu("GodButton");
    Press("GodsButton");
    Wait(0.5f);
    std::vector<std::string> names;
    if (!Shows("ひとりもおらん")) {
      for (int page = 0; page < 12; ++page) {
        const std::string name = GodShown();
        if (name.empty() || std::ranges::find(names, name) != names.end() || !Reachable("RightArrow")) {
          if (!name.empty() && std::ranges::find(names, name) == names.end()) names.push_back(name);
          break;
        }
        names.push_back(name);
        Tap(*Reachable("RightArrow"));
        Wait(0.5f);
      }
    }
    if (verbose) fmt::print("day {} gods: {}\n", day, fmt::join(names, ", "));
    std::set<std::string> refused;
    while (!names.empty() && refused.size() < names.size()) {
      std::string best;
      for (const std::string& name : names) {
        if (!refused.contains(name) && (best.empty() || godCalls[name] < godCalls[best])) best = name;
      }
      const auto at = [&] { return std::ranges::find(names, GodShown()) - std::ranges::find(names, best); };
      for (int turn = 0; turn < 12 && at() != 0; ++turn) {
        Node* arrow = Reachable(at() > 0 ? "LeftArrow" : "RightArrow");
        if (!arrow) break;
        Tap(*arrow);
        Wait(0.5f);
      }
      if (GodShown() != best || !Reachable("CallButton")) break;
      Press("CallButton");
      if (Shows("はやまるでない")) {
        refused.insert(best);
        ClearAll();
        continue;
      }
      ClearAll();
      ++godCalls[best];
      MarkOnce("first god called");
      break;
    }
    if (!AtHome()) GoHome();
  }

  /// Hires the god to mind the field until the next visit, with money to spare: once, for a tenth of what is on hand
  /// at most, while a better extract is still to be bought, and as often as needed after.
  void HireGod() {
    const int hour = Now().Hour();
    const int nextVisit = hour < kVisitHours[1]   ? kVisitHours[1]
                          : hour < kVisitHours[2] ? kVisitHours[2]
                                                  : kVisitHours[0] + 24;
    const int away = nextVisit - hour;
    OpenMenu("GodButton");
    Press("EntrustButton");
    Wait(0.5f);
    for (int hire = 0; hire < 4 && Reachable("ExecuteButton"); ++hire) {
      const int hoursLeft = Visible("GodKami/RestText") ? NumberIn(TextOf("GodKami/RestText")) + 1 : 0;
      const int coin = NumberIn(TextOf("GodKami/Coin/Text"));
      const int cost = NumberIn(TextOf("GodKami/Cost/Text"));
      const bool spare = nextExtractCost == 0 ? cost <= coin : hire == 0 && 10 * cost <= coin;
      if (hoursLeft >= away || cost <= 0 || !spare) break;
      Press("ExecuteButton");
      for (int frame = 0; frame < 300 && NumberIn(TextOf("GodKami/Coin/Text")) == coin; ++frame) Step();
      ClearAll();
      Wait(0.5f);
      MarkOnce("first god hired");
      if (verbose) fmt::print("day {} {}:00 hired the god for {}, {} h left\n", day, hour, cost, hoursLeft);
    }
    if (!AtHome()) GoHome();
  }

  /// Evolves first the urchins that are in the party, or would be once evolved, strongest first while the materials
  /// last; then levels every species that can rise. The first time, with no party yet, anything evolves.
  void Train() {
    OpenMenu("UniButton");
    Press("TrainingButton");
    wants.clear();
    std::set<int> seen;
    for (const Member& member : WorthEvolving()) {
      const std::vector<Node*> cells = FindAll("UniTrainingList");
      const auto at = std::ranges::find(cells, member.picture, PictureOf);
      if (at == cells.end() || !ScrollTo(**at)) continue;
      const int cell = static_cast<int>(at - cells.begin());
      Tap(**at);
      Wait(0.5f);
      if (TextOf("Card/Name/Text") == member.name) {
        Evolve(/*isWanted=*/true);
        LevelUp();
        seen.insert(cell);
      }
      Press("Return");
      ClearAll();
    }
    for (int cell = 0;; ++cell) {
      const std::vector<Node*> cells = FindAll("UniTrainingList");
      if (cell >= std::ssize(cells)) break;
      Node& node = *cells[cell];
      const bool canRise = node.Find("Reached").IsActive();
      if (seen.contains(cell) || (!canRise && !evolveAll)) continue;
      if (!ScrollTo(node)) continue;
      Tap(node);
      if (evolveAll) Evolve();
      LevelUp();
      Press("Return");
      ClearAll();
    }
    evolveAll = false;
    GoHome();
  }

  /// Of the urchins read when the party was last formed, those that are in it or that evolution would put there,
  /// by the attack they would have. Evolution starts a rank at level 1, six times the last rank's level 1.
  std::vector<Member> WorthEvolving() const {
    std::vector<Member> worth = roster;
    for (Member& member : worth) member.evolved = member.attack * 6 / std::pow(1.2, std::max(member.level - 1, 0));
    std::vector<double> attacks;
    for (const Member& member : roster) attacks.push_back(member.attack);
    std::ranges::sort(attacks, std::greater<>());
    const double fifth = attacks.size() >= 5 ? attacks[4] : 0;
    std::erase_if(worth, [&](const Member& member) { return member.attack < fifth && member.evolved < fifth; });
    std::ranges::sort(worth, std::greater<>(), &Member::evolved);
    return worth;
  }

  /// Scrolls the grid until the cell can be tapped.
  bool ScrollTo(Node& cell) {
    const Ref<Node> target = cell;
    for (int turn = 0; turn < 40 && target && !CanTap(*target); ++turn) {
      Wheel({0, 0}, CentreOf(*target).y < 0 ? -2 : 2);
      Wait(0.3f);
    }
    return target && CanTap(*target);
  }

  void LevelUp() {
    for (int rise = 0; rise < 20; ++rise) {
      if (!Visible("LevelUpButton") || !Visible("Harvest/Text")) return;
      const std::string shown = TextOf("Harvest/Text");  // "必要収穫数  10/3"
      const size_t slash = shown.rfind('/');
      if (slash == shown.npos) return;
      const int have = NumberIn(shown.substr(shown.rfind(' ', slash) + 1));
      const int need = NumberIn(shown.substr(slash + 1));
      if (have < need) return;
      Press("LevelUpButton");
      ClearAll();
    }
  }

  /// Evolves the urchin on view if its materials are all there. For one worth it, notes what is missing.
  void Evolve(bool isWanted = false) {
    if (!Reachable("EvolveButton")) return;
    Press("EvolveButton");
    ClearAll();
    bool hasAll = Visible("Frame0/Text");
    std::vector<Want> missing;
    for (int frame = 0; frame < 3; ++frame) {
      const std::string path = fmt::format("Frame{}/Text", frame);
      if (!Visible(path)) continue;
      const std::string shown = TextOf(path);  // "own/need"
      const size_t slash = shown.find('/');
      const int own = NumberIn(shown);
      const int need = slash == shown.npos ? 0 : NumberIn(shown.substr(slash + 1));
      hasAll &= slash != shown.npos && own >= need;
      const std::vector<Node*> images = FindAll(fmt::format("Frame{}/Image", frame));
      const ImageLoader* loader = images.empty() ? nullptr : images.back()->TryGet<ImageLoader>();
      if (own < need && loader) missing.push_back({loader->FileName(), need - own});
    }
    if (!hasAll) {
      if (verbose)
        fmt::print("day {} cannot evolve {}: {} kinds short\n", day, TextOf("Card/Name/Text"), missing.size());
      if (isWanted) wants.insert(wants.end(), missing.begin(), missing.end());
      Press("UniTrainingEvolveConfirm/Return");
      return;
    }
    Press("UniTrainingEvolveConfirm/ExecuteButton");
    for (int frame = 0; frame < 600 && !Reachable("CompleteButton"); ++frame) Step();
    Press("CompleteButton");
    ClearAll();
    MarkOnce("first evolution");
    if (verbose) fmt::print("day {} evolved {}\n", day, TextOf("Card/Name/Text"));
  }

  /// Party 1 gets the five that hit the next boss hardest, its attribute counted, two items and two summons.
  void FormParty() {
    OpenMenu("UniButton");
    Press("DeckButton");
    Wait(1);
    ReadRoster();
    std::vector<Member> strongest = roster;
    std::ranges::sort(strongest, std::greater<>(), [&](const Member& member) {
      return member.attack * Compatibility(member.attribute, bossAttribute);
    });
    if (strongest.size() > 5) strongest.resize(5);
    if (verbose) {
      std::string party;
      for (const Member& member : strongest)
        party += fmt::format(" {}({}, {:.0f})", member.name, member.attribute, member.attack);
      fmt::print("day {} party against attribute {}:{}\n", day, bossAttribute, party);
    }
    const auto isWanted = [&](const std::string& name) {
      return std::ranges::find(strongest, name, &Member::name) != strongest.end();
    };
    // Who stays where they are, and who comes in for the others.
    std::vector<const Member*> coming;
    for (const Member& member : strongest) {
      if (std::ranges::find(slotNames, member.name) == slotNames.end()) coming.push_back(&member);
    }
    for (int slot = 0; slot < 5; ++slot) {
      Press(fmt::format("Uni{}", slot + 1));
      Wait(0.5f);
      const bool stays = isWanted(slotNames[slot]);
      if (!stays && !coming.empty()) {
        const std::vector<Node*> cells = FindAll("UniDeckSelectList");
        const auto cell = std::ranges::find(cells, coming.front()->picture, PictureOf);
        if (cell != cells.end() && ScrollTo(**cell)) {
          Tap(**cell);
          slotNames[slot] = coming.front()->name;
        }
        coming.erase(coming.begin());
      }
      if (Visible("Detail/Main/Atk")) WearBestAura();
      Press("Return");
      ClearAll();
    }
    for (const auto& [slot, list] : {std::pair{"Item1Button", "UniDeckItemList"},
                                     {"Item2Button", "UniDeckItemList"},
                                     {"Summon1Button", "UniDeckSummonList"},
                                     {"Summon2Button", "UniDeckSummonList"}}) {
      Press(slot);
      ClearAll();
      if (Node* choice = Reachable(list)) Tap(*choice);
      TryTap("Return");
      ClearAll();
    }
    Press("UniDeck/Return");
    ClearAll();
    GoHome();
  }

  /// Reads every urchin from the picker's card, and who sits in each slot now. An urchin in another slot cannot be
  /// picked, so each one shows in the picker of its own slot; the card there shows it to begin with.
  void ReadRoster() {
    roster.clear();
    std::set<std::string> read;
    for (int slot = 0; slot < 5; ++slot) {
      Press(fmt::format("Uni{}", slot + 1));
      Wait(0.5f);
      slotNames[slot] = Visible("Detail/Main/Atk") ? TextOf("Detail/Main/NameText") : "";
      const std::vector<Node*> cells = FindAll("UniDeckSelectList");
      for (Node* cell : cells) {
        const std::string picture = PictureOf(cell);
        if (read.contains(picture) || Shown(*cell, "Filter") || !ScrollTo(*cell)) continue;
        TapAt(CentreOf(*cell));
        Step(2);
        if (!Visible("Detail/Main/Atk")) continue;
        read.insert(picture);
        roster.push_back({picture, TextOf("Detail/Main/NameText"), NumberIn(TextOf("Detail/Main/LevelText")),
                          AttackShown(), 0, AttributeOf(Find("Detail/Main/AttrIcon"))});
      }
      // The slot keeps whom it had: its own cell is the only one of its members that can be picked here.
      if (!slotNames[slot].empty()) {
        const auto own = std::ranges::find(roster, slotNames[slot], &Member::name);
        const std::vector<Node*> now = FindAll("UniDeckSelectList");
        const auto cell = own == roster.end() ? now.end() : std::ranges::find(now, own->picture, PictureOf);
        if (cell != now.end() && ScrollTo(**cell)) {
          TapAt(CentreOf(**cell));
          Step(2);
        }
      }
      slotNames[slot] = Visible("Detail/Main/Atk") ? TextOf("Detail/Main/NameText") : "";
      Press("Return");
      ClearAll();
    }
  }

  /// Takes off the chosen urchin's aura, then tries on each free one and keeps the one that adds most attack.
  void WearBestAura() {
    if (!Reachable("AuraButton")) return;
    Tap(*Reachable("AuraButton"));
    ClearAll();
    if (Node* none = Reachable("UniDeckAuraListEmpty")) Tap(*none);
    double best = 0;
    int bestCell = -1;
    const std::vector<Node*> cells = FindAll("UniDeckAuraList");
    for (int cell = 0; cell < std::ssize(cells); ++cell) {
      if (Shown(*cells[cell], "Filter") || !ScrollTo(*cells[cell])) continue;
      TapAt(CentreOf(*cells[cell]));
      Step(2);
      ClearAll();
      const double added = Visible("Aura/Atk/Text") ? NumberIn(TextOf("Aura/Atk/Text")) : 0;
      if (added > best) best = added, bestCell = cell;
    }
    if (verbose) fmt::print("day {} aura of {} cells: +{}%\n", day, cells.size(), best);
    const std::vector<Node*> now = FindAll("UniDeckAuraList");
    if (bestCell >= 0 && bestCell < std::ssize(now) && ScrollTo(*now[bestCell])) {
      TapAt(CentreOf(*now[bestCell]));
      Step(2);
      ClearAll();
    }
  }

  double AttackShown() const {
    for (Node* node : FindAll("Detail/Main/Atk")) {
      for (const auto& child : node->Children()) {
        if (const std::string text = TextIn(*child); !text.empty()) return FigureIn(text);
      }
    }
    return 0;
  }

  // --- Bosses ------------------------------------------------------------------------------------------------------

  bool OnTheList() const { return Reachable("BossTopList") != nullptr; }
  static bool Shown(Node& row, std::string_view child) {
    Node* node = row.TryFind(child);
    return node && node->IsActive();
  }

  /// The next open boss that has not fallen; one just lost to waits while another is open. Its attribute is kept for
  /// the party of the next visit.
  Node* ChooseBoss() {
    Node* choice = nullptr;
    for (Node* row : FindAll("BossTopList")) {
      if (Shown(*row, "Lock") || Shown(*row, "Defeat")) continue;
      const std::string name = TextIn(row->Find("Text"));
      if (!choice || (lastLost == TextIn(choice->Find("Text")) && name != lastLost)) choice = row;
      if (name != lastLost) break;
    }
    bossAttribute = choice ? AttributeOf(choice->Find("Icon")) : -1;
    return choice;
  }

  void FightBoss() {
    Press("BossButton");
    for (int frame = 0; frame < 1200 && !OnTheList(); ++frame) {
      if (!Clear()) Step();
    }
    if (!OnTheList()) GiveUp("waiting for the boss list");
    if (verbose) {
      std::string rows;
      for (Node* row : FindAll("BossTopList"))
        rows += TextIn(row->Find("Text")) + (Shown(*row, "Lock")     ? "(locked) "
                                             : Shown(*row, "Defeat") ? "(beaten) "
                                                                     : " ");
      fmt::print("day {} list: {}\n", day, rows);
    }
    Node* choice = ChooseBoss();
    if (choice) {
      const std::string name = TextIn(choice->Find("Text"));
      if (ScrollTo(*choice)) {
        Tap(*choice);
        ClearAll();
        if (Reachable("TryButton")) {
          Tap(*Reachable("TryButton"));
          Battle(name);
        }
      }
    }
    if (OnTheList()) ChooseBoss();
    for (int round = 0; round < 60 && Scene() != "Growth"; ++round) {
      if (Clear()) continue;
      if (!TryTap("Return")) Wait(0.5f);
    }
    for (int frame = 0; frame < 1200 && !AtHome(); ++frame) {
      if (!Clear()) Step();
    }
  }

  /// The member whose bar is shortest, if it has lost half.
  Node* HurtMember() const {
    Node* hurt = nullptr;
    float least = 0.5f;
    for (int slot = 1; slot <= 5; ++slot) {
      const std::string path = fmt::format("BossBattle/Uni{}/Meter", slot);
      if (!Visible(path)) continue;
      Node& meter = Find(path);
      const float left = meter.size.x / 124;
      if (left > 0 && left < least) least = left, hurt = meter.Parent();
    }
    return hurt;
  }

  void Battle(const std::string& boss) {
    constexpr Vec2 kCentre{0, -170};
    for (int frame = 0; frame < 600 && !Visible("BossBattle/Boss"); ++frame) Step();
    std::set<std::string> summoned;
    for (int round = 0; round < 400 && !Reachable("BossBattleEnd/Return"); ++round) {
      if (Clear()) continue;
      if (Node* hurt = HurtMember()) {
        for (const char* item : {"BossBattle/Item1", "BossBattle/Item2"}) {
          if (!Reachable(item)) continue;
          Drag(CentreOf(Find(item)), CentreOf(*hurt), 3);
          break;
        }
      }
      for (const char* summon : {"BossBattle/Summon1", "BossBattle/Summon2"}) {
        if (summoned.contains(summon) || !Reachable(summon) || !Visible("BossBattle/Boss")) continue;
        Drag(CentreOf(Find(summon)), CentreOf(Find("BossBattle/Boss")), 3);
        summoned.insert(summon);
        break;
      }
      EngineDriver::Press(kCentre);
      for (int step = 0; step < 40; ++step) MoveTo(kCentre + Direction(static_cast<float>(step * 7)) * Vec2{240, 60});
      Release();
    }
    for (int frame = 0; frame < 1200 && !Reachable("BossBattleEnd/Return"); ++frame) Step();
    if (!Reachable("BossBattleEnd/Return")) GiveUp("in the battle against " + boss);
    const bool won = Shows("大勝利");
    Press("BossBattleEnd/Return");
    lastLost = won ? "" : boss;
    if (verbose) fmt::print("day {} {} {}\n", day, won ? "beat" : "lost to", boss);
    if (!won) return;
    Mark("boss beaten: " + boss);
    bool isEnding = false;
    for (int tap = 0; tap < 400 && !OnTheList(); ++tap) {
      isEnding |= Shows("竜王は倒れた");
      if (!Clear()) {
        TapAt({});
        Wait(1.2f);
      }
    }
    if (!OnTheList()) GiveUp("in the story after " + boss);
    if (isEnding) {
      Mark("the ending");
      sawEnding = true;
    }
  }

  // --- The gacha -------------------------------------------------------------------------------------------------

  void DrawGacha() {
    OpenMenu("ShopButton");
    Press("GachaButton");
    Wait(1);
    for (int draw = 0; draw < 20; ++draw) {
      ClearAll();
      if (!Visible("Money/Text")) break;
      const int cans = NumberIn(TextOf("Money/Text"));
      const char* button = cans >= 45 ? "Gacha10Button" : cans >= 5 ? "ShopGacha/GachaButton" : nullptr;
      if (!button || !Reachable(button)) break;
      Press(button);
      for (int frame = 0; frame < 1200 && !FindAll("GachaAnimation").empty(); ++frame) Step();
      MarkOnce("first gacha draw");
      drewSinceTrade = true;
      ClearAll();
      for (int frame = 0; frame < 300; ++frame, Step()) {
        if (TryTap("GachaResult/Return") || TryTap("GachaResult10/Return")) break;
        Clear();
      }
    }
    GoHome();
  }

  /// Trades the tickets that duplicate summons bring for the materials that the party's evolutions lack.
  void Trade() {
    // Tickets come from the gacha's repeats and from presents: another look is worth it after a draw, or each morning.
    if (wants.empty() || (ticketsSeen == 0 && !drewSinceTrade && Now().Hour() != kVisitHours[0])) return;
    drewSinceTrade = false;
    Press("HeavenButton");
    for (int frame = 0; frame < 1200 && !Reachable("TradeButton"); ++frame) {
      if (!Clear()) Step();
    }
    Press("TradeButton");
    Wait(1);
    ClearAll();
    int tickets = Visible("Notes/Text") ? NumberIn(TextOf("Notes/Text")) : 0;
    for (Want& want : wants) {
      for (Node* row : FindAll("TradeList")) {
        if (PictureIn(row, "Image") != want.picture) continue;
        const int price = NumberIn(TextIn(row->Find("Button/PriceText")));
        const Ref<Node> button = row->Find("Button");
        while (price > 0 && tickets >= price && want.count > 0 && button && ScrollTo(*button)) {
          Tap(*button);
          for (int frame = 0; frame < 300 && !Answer(true); ++frame) Step();
          ClearAll();
          tickets -= price;
          --want.count;
          if (verbose) fmt::print("day {} traded {} tickets for {}\n", day, price, want.picture);
        }
        break;
      }
    }
    ticketsSeen = tickets;
    GoHome();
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
    for (int frame = 0; static_cast<float>(frame) < seconds * 60 && SpraysLeft() > 0; ++frame) Step();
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

  bool verbose;
  int lastDay;
  int day = 0;
  DateTime firstMorning;
  int64_t visitStart = 0;
  int64_t played = 0;
  int64_t lastMenuTicks = 0;  ///< How long the menus took on the last visit.
  bool inVisit = false;
  bool sawEnding = false;
  bool evolveAll = true;
  std::string lastLost;
  std::map<std::string, int> godCalls;
  std::string extract;
  std::vector<Member> roster;            ///< Every urchin, as the party's picker showed it.
  std::array<std::string, 5> slotNames;  ///< Who sits in each slot of party 1.
  int nextExtractCost = 0;               ///< Of the next grade; 0 at the top.
  std::vector<Want> wants;               ///< The materials lacking, most wanted first.
  int ticketsSeen = -1;                  ///< On the trade page, when last there.
  bool drewSinceTrade = false;
  int bossAttribute = -1;  ///< Of the boss to fight next, if known.
};

}  // namespace

Tally RunPlaythrough(uint64_t seed, int days, bool verbose) {
  const auto began = std::chrono::steady_clock::now();
  Tally tally;
  Bot bot(seed, days, verbose);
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
