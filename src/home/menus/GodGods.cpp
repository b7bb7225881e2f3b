/*
 * Lists the gods and festivals the player holds and calls the one on the current page. The reply
 * to Init's request is kept in godsData, in the same order as the rows, so the swipe's page number
 * finds the entry. A call first has the server remove the entry; when that succeeds, GrowthInfo
 * carries out the call and the whole menu closes.
 */
#include "home/menus/GodGods.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/data/DBManager.h"
#include "framework/sound/SocialSound.h"
#include "framework/ui/Alert.h"
#include "framework/ui/PrefabManager.h"
#include "framework/ui/QlSwipe.h"
#include "framework/ui/RarityStars.h"
#include "home/state/GrowthInfo.h"

namespace urchin {
namespace {

constexpr float kStarStep = -24;

// Festivals share the list with the gods and are told apart by an id of zero or less.
bool IsFestival(const JsonValue& entry) { return entry["gods_id"].Int() <= 0; }

}  // namespace

URCHIN_COMPONENT(GodGods);

void GodGods::Bind(Binder<GodGods>& bind) {
  bind.Inherit<HostedPage>()
      .Field("swipe", &GodGods::swipe)
      .Field("callButton", &GodGods::callButton)
      .Field("emptyNote", &GodGods::emptyNote)
      .Handler("OnClickCallButton", &GodGods::OnClickCallButton);
}

void GodGods::Init(Action _onCompleteLoadPage, Action _onReturn, Action _onClose) {
  onClose = std::move(_onClose);
  Fetch("user/get_gods", Callback(this, &GodGods::OnSuccessGetGods), std::move(_onCompleteLoadPage),
        std::move(_onReturn));
}

void GodGods::OnSuccessGetGods(const JsonValue& _result) {
  godsData = _result["gods"];
  std::vector<Ref<Node>> list;
  for (const JsonValue& entry : godsData) list.emplace_back(MakeRow(entry));
  emptyNote->SetActive(list.empty());
  swipe->node().SetActive(!list.empty());
  // With no entries there is no page to look up, so the button must not reach OnClickCallButton.
  callButton->interactable = !list.empty();
  // Moves the list away, so the checks for an empty one have to come before it.
  swipe->Init(std::move(list));
  pictures.Start();
}

Node& GodGods::MakeRow(const JsonValue& entry) {
  Node& row = Instantiate(PrefabManager::GodGodsList(), node());
  row.Find<Text>("NameText").SetText(entry["name"].Text());
  row.Find<Text>("DescriptionText").SetText(entry["description"].Text());
  row.Find<Text>("CountText").SetText("×" + entry["count"].Text());
  RarityStars::Place(row.Find("Rare"), entry["rare"].Int(), PrefabManager::GodGodsRareStar(), kStarStep);
  pictures.Add(row.Find<ImageLoader>("Image"), entry["filename"].Text(), &RawImage::SetNativeSize);
  return row;
}

void GodGods::OnClickCallButton() {
  const JsonValue entry = godsData[swipe->Page()];
  // A festival needs no species of its own, so it skips the check that a god must pass.
  if (IsFestival(entry) || IsEnabledGods(entry["gods_id"].Int())) return ExecuteCall(entry);
  SocialSound::Instance().PlaySe("failed");
  Alert::Show("はやまるでない！時をまたんかい下民の下民の下民の下民よ");
}

bool GodGods::IsEnabledGods(int _gods_id) {
  const GrowthInfo& growth = GrowthInfo::Instance();
  const int hour = SocialInfo::Instance().GetDateTime().Hour();
  // The start hour is included and the end hour is not: a species from 6 to 18 can appear at 17
  // but not at 18. A span that lasts until midnight needs an end of 24.
  const std::vector<DataRow> species = DBManager::Get(
      "SELECT necessary, necessary_count FROM BaseUni WHERE gods = ? AND ex <= ? AND start_time <= ? AND end_time > ?",
      {_gods_id, growth.exlevel, hour, hour});
  return std::ranges::any_of(species, [&growth](const DataRow& row) {
    const int necessary = row["necessary"].Int();
    // A necessary of 0 sets no condition. Otherwise the player must own enough of that species: 4
    // where 5 are needed is refused. A god with no matching rows is refused too.
    return necessary == 0 || growth.OwnedCount(necessary) >= row["necessary_count"].Int();
  });
}

void GodGods::ExecuteCall(const JsonValue& entry) {
  // The entry travels with the callback, so the one chosen at the click is called, whatever page
  // the swipe shows by then.
  SocialInfo::Instance().ServiceWithLoading("user/remove_gods", {{"gods_id", entry["gods_id"].Text()}},
                                            Callback(this, &GodGods::OnSuccessRemoveGods, entry));
}

void GodGods::OnSuccessRemoveGods(const JsonValue& entry, const JsonValue&) {
  const GrowthInfo& growth = GrowthInfo::Instance();
  IsFestival(entry) ? growth.CallMaturi(entry) : growth.CallGods(entry);
  onClose();
}

}  // namespace urchin
