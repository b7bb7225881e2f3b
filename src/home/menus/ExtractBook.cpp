/*
 * Builds a page for each extract grade that the server lists. Init sends the request, and its
 * reply makes the rows, hands them to the swipe and then starts loading the pictures that MakeRow
 * has queued.
 */
#include "home/menus/ExtractBook.h"

#include "engine/scene/Binder.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/ui/PrefabManager.h"
#include "framework/ui/QlSwipe.h"
#include "home/state/GrowthInfo.h"

namespace urchin {

URCHIN_COMPONENT(ExtractBook);

void ExtractBook::Bind(Binder<ExtractBook>& bind) { bind.Inherit<HostedPage>().Field("swipe", &ExtractBook::swipe); }

void ExtractBook::Init(Action _onCompleteLoadPage, Action _onReturn) {
  Fetch("extract/gets", Callback(this, &ExtractBook::OnSuccessGetUnis), std::move(_onCompleteLoadPage),
        std::move(_onReturn));
}

void ExtractBook::OnSuccessGetUnis(const JsonValue& _result) {
  const JsonValue extractsData = _result["extracts"];
  std::vector<Ref<Node>> list;
  for (const JsonValue& grade : extractsData) list.emplace_back(MakeRow(grade));
  swipe->Init(std::move(list));
  pictures.Start();
}

Node& ExtractBook::MakeRow(const JsonValue& grade) {
  // The player's own grade counts as known. At level 3, grades 1 to 3 are shown in full, while 4
  // and above hide price and description.
  const bool isKnown = grade["ex_id"].Int() <= GrowthInfo::Instance().exlevel;
  Node& row = Instantiate(PrefabManager::ExtractBookList(), node());
  row.Find<Text>("NameText").SetText(grade["name"].Text());
  row.Find<Text>("CostText").SetText(isKnown ? "価格：" + grade["cost"].Text() + "えん" : "価格：？？？えん");
  row.Find<Text>("DescriptionText").SetText(isKnown ? grade["description"].Text() : "？？？");
  // Tinted black, the picture shows as a silhouette; it is still loaded like the others.
  if (!isKnown) row.Find<RawImage>("Image").color = Color::Black();
  pictures.Add(row.Find<ImageLoader>("Image"), grade["filename"].Text(), &RawImage::SetNativeSize);
  return row;
}

}  // namespace urchin
