/*
 * Builds a book of all species, three to a page. The server's reply gives the ranks and series
 * names, the local database gives the species, and GrowthInfo tells which are owned. Pages are
 * built in full before the swipe control takes them, and only then do the pictures start to load.
 * A tap on a species opens its card with the rank from the reply.
 */
#include "collection/books/UniBook.h"

#include "collection/Records.h"
#include "collection/books/UniBookDetail.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "framework/data/DBManager.h"
#include "framework/ui/PrefabManager.h"
#include "framework/ui/QlSwipe.h"
#include "framework/util/Util.h"
#include "home/state/GrowthInfo.h"

namespace urchin {
namespace {

constexpr size_t kSpeciesPerPage = 3;
constexpr int kCompleteSeries = 3;  // Species owned.

bool IsOwned(const DataRow& species) { return GrowthInfo::Instance().uniOwn[species["uni_id"].Int()] > 0; }

}  // namespace

URCHIN_COMPONENT(UniBook);

void UniBook::Bind(Binder<UniBook>& bind) { bind.Inherit<HostedPage>().Field("swipe", &UniBook::swipe); }

void UniBook::Init(Action _onCompleteLoadPage, Action _onReturn) {
  Fetch("uni/get_serieses", Callback(this, &UniBook::OnSuccessGetUnis), std::move(_onCompleteLoadPage),
        std::move(_onReturn));
}

void UniBook::OnSuccessGetUnis(const JsonValue& result) {
  // Both tables are filled before the layout, which reads the series names at once; the ranks are
  // read on a tap.
  for (const UniRankRecord& entry : result["ranks"]) ranks[entry["uni_id"].Int()] = entry["rank"].Int();
  for (const SeriesRecord& entry : result["serieses"]) seriesesData[entry["series_id"].Int()] = entry["name"].Text();
  LayOutPages(DBManager::Get(
      "SELECT uni_id, name, series, type, ex, reward, attribute, necessary, necessary_count, filename, description "
      "FROM BaseUni"));
  pictures.Start();
}

void UniBook::LayOutPages(const std::vector<DataRow>& unisData) {
  // Counted over all species beforehand, because a page's prefab is chosen at its first slot. A
  // series with none owned reads as 0.
  std::map<int, int> seriesComp;  // Species owned, by series.
  for (const DataRow& species : unisData) {
    if (IsOwned(species)) ++seriesComp[species["series"].Int()];
  }

  std::vector<Ref<Node>> list;
  for (size_t i = 0; i < unisData.size(); ++i) {
    const int series = unisData[i]["series"].Int();
    // Species 4 falls on the second page, in slot 1.
    const size_t slot = i % kSpeciesPerPage;
    if (slot == 0) {
      const bool isComplete = seriesComp[series] >= kCompleteSeries;
      list.emplace_back(
          Instantiate(isComplete ? PrefabManager::UniBookListComp() : PrefabManager::UniBookList(), node()));
    }
    list.back()->Find<Text>("SeriesText").SetText(seriesesData[series]);
    FillSlot(*list.back(), slot, unisData[i]);
  }
  swipe->Init(std::move(list));
}

void UniBook::FillSlot(Node& page, size_t slot, const DataRow& species) {
  const std::string digit = std::to_string(slot);
  const bool isOwned = IsOwned(species);
  page.Find<Text>("NameText" + digit).SetText(isOwned ? species["name"].Text() : "???");
  // The mark needs an unowned species within reach: at `exlevel` 2, an `ex` of 2 shows it and an
  // `ex` of 3 does not.
  page.Find("Chance" + digit).SetActive(!isOwned && GrowthInfo::Instance().exlevel >= species["ex"].Int());

  Node& shell = page.Find("Shell" + digit);
  shell.SetActive(true);
  shell.Get<RawImage>().texture = PrefabManager::GetUniShellTexture(species["type"].Int());
  if (!isOwned) shell.Find<RawImage>("Image").color = Color::Black();
  // The book shows the picture of rank 1, whatever rank the player has reached.
  pictures.Add(shell.Find<ImageLoader>("Image"), Util::GetUniImage(species["filename"].Text(), 1));
  Util::AddQlButtonEvent(shell.Get<Button>(), Callback(this, &UniBook::OnClickUni, species));
}

void UniBook::OnClickUni(const DataRow& species) {
  auto& detail = Instantiate<UniBookDetail>(PrefabManager::UniBookDetail(), *SocialInfo::Instance().frontCanvas);
  detail.Init(species, ranks[species["uni_id"].Int()], {});
  detail.FadeIn();
}

}  // namespace urchin
