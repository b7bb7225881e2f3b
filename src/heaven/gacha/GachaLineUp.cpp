/*
 * Builds a carousel item for each summon and aura and keeps its texts in step with the slide show.
 * Init adds the items, hands them to the slide show and starts the pictures. On each turn
 * OnChangePage moves the texts to the new middle page, and a click on the detail opens the card
 * for the page the slide show is on.
 */
#include "heaven/gacha/GachaLineUp.h"

#include <fmt/format.h>

#include "collection/books/SummonDetail.h"
#include "collection/books/UniAuraDetail.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "framework/shell/SocialInfo.h"
#include "framework/ui/PrefabManager.h"
#include "framework/util/Converter.h"
#include "heaven/gacha/AutoSlideShow.h"
#include "heaven/gacha/StarRow.h"

namespace urchin {
namespace {

constexpr float kStarSpacing = 64;

// Goes through all kMostStars star nodes, so the item needs every one from "Star0" on. Those
// beyond the places that StarRow gives are hidden.
void ShowStars(Node& item, int rare) {
  const std::vector<float> places = StarRow(rare, kStarSpacing);
  for (size_t i = 0; i < kMostStars; ++i) {
    Node& star = item.Find(fmt::format("Star{}", i));
    star.SetActive(i < places.size());
    star.position.x = star.IsActive() ? places[i] : 0;
  }
}

}  // namespace

URCHIN_COMPONENT(GachaLineUp);

void GachaLineUp::Bind(Binder<GachaLineUp>& bind) {
  bind.Field("slideshow", &GachaLineUp::slideshow)
      .Field("controls", &GachaLineUp::controls)
      .Field("emptyNote", &GachaLineUp::emptyNote)
      .Handler("OnClickLeftButton", &GachaLineUp::OnClickLeftButton)
      .Handler("OnClickRightButton", &GachaLineUp::OnClickRightButton)
      .Handler("OnClickDetail", &GachaLineUp::OnClickDetail);
}

void GachaLineUp::Init(const JsonValue& result) {
  for (const JsonValue& summon : result["summons"]) {
    // OnClickDetail reads this mark to choose the card, so it is set before AddItem stores the
    // entry.
    summon.Set("type", "summon");
    Node& item = AddItem(summon, fmt::format("攻撃力 {}V", summon["atk"].Text()), "");
    // A summon has no defence text, so its attack text moves into that place.
    item.Find("AtkText").position = item.Find("DefText").position;
  }
  for (const JsonValue& aura : result["auras"]) {
    aura.Set("type", "aura");
    // Converted before AddItem, which queues the picture under this name.
    aura.Set("filename", Converter::GetBaseAuraFilename(aura["filename"].Text()));
    AddItem(aura, fmt::format("攻撃力 +{}%", aura["atk"].Text()), fmt::format("守備力 +{}%", aura["def"].Text()));
  }
  // With nothing to show, the empty note and the controls stay as they were and the slide show is
  // never started.
  if (list.empty()) return;
  emptyNote->SetActive(false);
  controls->SetActive(true);
  // Needed here because the slide show starts on page 0 without calling OnChangePage.
  ShowTexts(0, true);
  slideshow->Init(list, Callback(this, &GachaLineUp::OnChangePage));
  pictures.Start();
}

Node& GachaLineUp::AddItem(const JsonValue& entry, std::string atkText, std::string defText) {
  Node& item = Instantiate(PrefabManager::GachaItem(), slideshow->node());
  item.Find<Text>("NameText").SetText(entry["name"].Text());
  item.Find<Text>("AtkText").SetText(std::move(atkText));
  item.Find<Text>("DefText").SetText(std::move(defText));
  ShowStars(item, entry["rare"].Int());
  pictures.Add(item.Find<ImageLoader>("Image"), entry["filename"].Text());
  // `list` and `datas` grow together, so the slide show's page number is also the index of the
  // entry.
  list.emplace_back(item);
  datas.push_back(entry);
  return item;
}

void GachaLineUp::ShowTexts(int index, bool isShown) {
  for (const char* name : {"NameText", "AtkText", "DefText"}) list[index]->Find(name).SetActive(isShown);
}

// With two pages, prePage and nextPage are the same one, and hiding it twice does no harm. The new
// middle page always differs from both.
void GachaLineUp::OnChangePage(int prePage, int page, int nextPage) {
  ShowTexts(prePage, false);
  ShowTexts(nextPage, false);
  ShowTexts(page, true);
}

void GachaLineUp::OnClickLeftButton() { slideshow->MoveLeft(); }

void GachaLineUp::OnClickRightButton() { slideshow->MoveRight(); }

void GachaLineUp::OnClickDetail() {
  constexpr bool kIsVisible = false;  // The card gives a silhouette only.
  const JsonValue& entry = datas.at(slideshow->Page());
  Node& canvas = *SocialInfo::Instance().frontCanvas;
  // Anything not marked "aura" opens the summon card.
  if (entry["type"].Text() == "aura") {
    detail = Instantiate(PrefabManager::UniAuraDetail(), canvas);
    detail->Get<UniAuraDetail>().Init(entry, {}, kIsVisible);
  } else {
    detail = Instantiate(PrefabManager::SummonDetail(), canvas);
    detail->Get<SummonDetail>().Init(entry, {}, kIsVisible);
  }
}

}  // namespace urchin
