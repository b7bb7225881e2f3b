#include <fmt/format.h>

#include "bench/Bench.h"

namespace urchin::bench {
namespace {

constexpr int kRounds = 5;
constexpr int kReferenceFrames = 30;
constexpr double kSlowestOpening = 8;

using Opener = std::function<void(const std::string& page, std::string_view button)>;

/// Walks to every page in each round, and reports for each page the worst frame of its opening, from the tap until
/// the page has settled with its pictures: the median over the rounds, of which only the first has to download them,
/// in reference frames drawn just before each opening.
void MeasureOpenings(Bench& bench, const std::function<void(const Opener& open)>& walk) {
  struct Openings {
    Samples worst, logic, reference;
  };
  std::vector<std::string> pages;
  std::map<std::string, Openings> openings;
  const Opener open = [&](const std::string& page, std::string_view button) {
    if (!openings.contains(page)) pages.push_back(page);
    Openings& times = openings[page];
    times.reference.push_back(bench.ReferenceFrame(kReferenceFrames));
    const Bench::Frames frames = bench.Record([&] { bench.Tap(button); });
    const auto worst = std::ranges::max_element(frames.whole);
    times.worst.push_back(*worst);
    times.logic.push_back(frames.logic.at(worst - frames.whole.begin()));
  };
  // Every frame is drawn, so that what lies beneath a page has reached the screen before the page is opened.
  bench.Record([&] { bench.Step(); });
  for (int round = 0; round < kRounds; ++round) {
    bench.Record([&] { walk(open); });
  }
  for (const std::string& page : pages) {
    const Openings& times = openings[page];
    bench.Report(
        fmt::format("opening {}, worst frame in reference frames", page), Median(times.worst) / Median(times.reference),
        kSlowestOpening,
        fmt::format("{:.1f} ms, {:.1f} of it not drawing, at most {:.1f}, against {:.2f} ms", Median(times.worst),
                    Median(times.logic), std::ranges::max(times.worst), Median(times.reference)));
  }
}

}  // namespace

BENCH(CollectionPages) {
  StartAtHome(test::Player().WithEverything());
  Shell().firstPage = false;
  MeasureOpenings(*this, [this](const Opener& open) {
    open("the sea-urchin menu", "UniButton");
    open("training", "TrainingButton");
    Tap(*FindAll("UniTrainingList").front());
    open("evolution", "EvolveButton");
    Tap("Return");
    Tap("Return");
    Tap("Return");
    open("the urchin book", "BookButton");
    Tap("Return");
    open("the item book", "ItemBookButton");
    Tap("Return");
    open("the aura list", "EquipmentButton");
    Tap("Return");
    open("the party editor", "DeckButton");
    open("the urchin picker", "Uni1");
    open("the aura picker", "AuraButton");
    Tap("Return");
    open("the item picker", "Item1Button");
    Tap("Return");
    open("the summon picker", "Summon1Button");
    Tap("Return");
    Tap("UniDeck/CloseButton");
    open("the summon menu", "SummonButton");
    open("the summon book", "BookButton");
    Tap("Return");
    Tap("Close");
  });
}

BENCH(HeavenPages) {
  StartAtHome(test::Player().WithEverything());
  MeasureOpenings(*this, [this](const Opener& open) {
    open("the shop hub", "ShopButton");
    if (Shows("管理ページは")) CloseDialog();
    open("the gacha", "GachaButton");
    Tap("ShopGacha/Return");
    open("the item shop", "ItemShopButton");
    Tap("ShopItemShop/Return");
    open("the can packs", "PaymentButton");
    Tap("ShopPayment/Return");
    Tap("ShopPage/Top/Return");
    open("the heaven scene", "HeavenButton");
    open("trade", "TradeButton");
    Tap("Return");
    open("share", "ShareButton");
    Tap("Return");
    open("the lab", "LabButton");
    open("help", "HelpButton");
    Tap("Return");
    open("news", "NewsButton");
    Tap("Return");
    open("staff", "StaffButton");
    Tap("Return");
    Tap("Return");
    Tap("Return");
  });
}

}  // namespace urchin::bench
