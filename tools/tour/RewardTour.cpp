/*
 * Shows the reward dialogs and the adverts directly over the title, with no play needed to reach
 * them. The reward tour feeds made-up data to one dialog at a time, and shootAndClose takes its
 * picture and closes it before the next one opens. The advert tour goes by the clock instead.
 */
#include <fmt/format.h>

#include "framework/data/DBManager.h"
#include "framework/ui/Alert.h"
#include "home/state/GrowthInfo.h"
#include "tour/Tour.h"

namespace urchin::test {

TOUR(RewardDialogs) {
  const std::string description = "夜な夜なトマトジュースをすする貴族。にんにくじょうゆだけは勘弁してほしい。";
  const auto record = [&](const char* name, const char* filename, int rare) {
    return JsonValue::MakeObject(
        {{"name", name}, {"filename", filename}, {"description", description}, {"rare", rare}});
  };
  // Waits a second for the dialog to open fully. The video question has two choices, so it passes
  // Button2 in place of the default.
  const auto shootAndClose = [this](std::string_view name, std::string_view button = "Button") {
    Wait(1);
    Shot(fmt::format("reward-{}", name));
    Tap(button);
  };
  Start();
  Shell().ShowBanner();
  // The expression 24 + 5 * type picks uni024, uni029 and uni034 for types 0, 1 and 2.
  for (int type = 0; type < 3; ++type) {
    Alert::ShowGetUni(type, "かきごおりうに", "1500000", description, fmt::format("/uni/uni0{}", 24 + 5 * type), {});
    shootAndClose(fmt::format("uni{}", type));
  }
  Alert::ShowGetMaterial("にじいろ真珠", description, "/material/material07.png", {});
  shootAndClose("material");
  Alert::ShowGetGods(record("えびす様", "/gods/gods01.png", 0), {});
  shootAndClose("god");
  Alert::ShowGetGods(record("びしゃもん様", "/gods/gods04.png", 2), {});
  shootAndClose("rare-god");
  Alert::ShowCallGods(record("乙姫様", "/gods/gods00.png", 0), {});
  shootAndClose("called-god");
  Alert::ShowUpgradeExtract(record("あごだしエキス", "/extract/extract04.png", 0), {});
  shootAndClose("extract");
  // Set before ShowSeries, because the rows below carry series 1 and this entry names it.
  GrowthInfo::Instance().seriesNames[1] = "てんじょうかい";
  // The columns of a bare VALUES list are called column1 onwards, so the aliases give them usable
  // names, and no table is read.
  Alert::ShowSeries(
      DBManager::Get("SELECT 1 AS series, column1 AS type, column2 AS name, column3 AS filename FROM (VALUES "
                     "(0, 'ながれぼしうに', '/uni/uni037'), (1, 'エイリアンうに', '/uni/uni039'), "
                     "(2, 'かきごおりうに', '/uni/uni024'))"),
      {});
  shootAndClose("series");
  Alert::ShowMovieUni("動画をみるとだなーお金を\nくれてやるぞよ。みとくか？", "みる", "みない", {}, {});
  shootAndClose("video-question", "Button2");
}

TOUR(Adverts) {
  Start();
  Shell().ShowBanner();
  Shell().ShowMyAd();
  // Pictures fall at about 3, 9 and 15 seconds, in the middle of six-second spans.
  for (int slogan = 0; slogan < 3; ++slogan) {
    Wait(3);
    Shot(fmt::format("ad-banners{}", slogan));
    Wait(3);
  }
  Shell().ShowInterstitial();
  Wait(1);
  Shot("ad-interstitial");
  Tap("CloseButton");
  Shell().ShowVideoAd({});
  for (int shot = 0; shot < 3; ++shot) {
    Wait(1.3f);
    Shot(fmt::format("ad-video{}", shot));
  }
}

}  // namespace urchin::test
