/*
 * Lists the presents that the server returns and lets the player take one or all. Init requests
 * the list, OnSuccess keeps it in datas, and SetList builds a row for each entry. Taking one
 * present removes it from datas and rebuilds the rows, while taking all asks the server for the
 * list again. Every way out goes through Leave, which updates the shared present count.
 */
#include "home/menus/PresentBox.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/scenes/PageManager.h"
#include "framework/shell/SocialInfo.h"
#include "framework/sound/SocialSound.h"
#include "framework/ui/Alert.h"
#include "framework/ui/PrefabManager.h"
#include "framework/util/Converter.h"
#include "framework/util/Util.h"
#include "home/state/GrowthInfo.h"

namespace urchin {
namespace {

constexpr float kPresentSize = 86;
constexpr const char* kEmptyMessage = "プレゼントボックスがカラだじょー";

}  // namespace

URCHIN_COMPONENT(PresentBox);

void PresentBox::Bind(Binder<PresentBox>& bind) {
  bind.Field("scroll", &PresentBox::scroll)
      .Handler("OnClickGetsButton", &PresentBox::OnClickGetsButton)
      .Handler("OnClickReturnButton", &PresentBox::OnClickReturnButton);
}

void PresentBox::Init(Action _onCompleteLoad, Action _onReturn) {
  onCompleteLoad = std::move(_onCompleteLoad);
  onReturn = std::move(_onReturn);
  SocialInfo::Instance().ServiceWithLoading("present/gets", {}, Callback(this, &PresentBox::OnSuccess),
                                            Callback(this, &PresentBox::OnAbort));
}

void PresentBox::OnSuccess(const JsonValue& _result) {
  datas = _result["presents"].Elements();
  if (datas.empty()) {
    // There are no rows to show, so the page leaves with a count of 0 and skips both the ad and
    // the load callback.
    Alert::Show(kEmptyMessage);
    Leave(0);
    node().Destroy();
    return;
  }
  SetList();
  SocialInfo::Instance().ShowMyAd();
  onCompleteLoad();
}

void PresentBox::OnAbort() {
  // Nothing was learnt about the box, so the count known so far is passed back and stays as it
  // was.
  Leave(SocialInfo::Instance().PresentCount);
  node().Destroy();
}

void PresentBox::SetList() {
  for (int i = 0; i < std::ssize(datas); ++i) SetPresentList(datas[i], i);
  pictures.Start();
  // True after the last present has been taken singly; OnSuccess has already dealt with a list
  // that arrives empty.
  if (datas.empty()) {
    Alert::Show(kEmptyMessage);
    OnClickReturnButton();
  }
}

void PresentBox::SetPresentList(const JsonValue& present, int index) {
  const int64_t rest =
      Converter::GetDateTime(present["limit"].Text()).ticks - SocialInfo::Instance().GetDateTime().ticks;

  Node& row = Instantiate(PrefabManager::PresentBoxList(), *scroll);
  row.Find<Text>("NameText").SetText(present["name"].Text());
  row.Find<Text>("CountText").SetText("×" + present["val"].Text());
  row.Find<Text>("DescriptionText").SetText(present["description"].Text());
  row.Find<Text>("LimitText").SetText("期限" + Converter::GetRestD(rest));
  pictures.Add(row.Find<ImageLoader>("Image"), present["filename"].Text(),
               [](RawImage& image) { image.FitLongerSide(kPresentSize); });
  // The row is tied to its index in datas, not to the present's id. This holds only while rows and
  // datas match, so each removal must rebuild the list: once entry 0 of three is taken, the former
  // entry 1 is entry 0.
  Util::AddQlButtonEvent(row.Find<Button>("GetButton"), Callback(this, &PresentBox::OnClickGetButton, index));
}

void PresentBox::Dispose() {
  // The picture chain was given loaders that belong to the rows, so it is cleared before they are
  // destroyed.
  pictures.Clear();
  scroll->DestroyChildren();
}

void PresentBox::OnClickGetButton(int index) {
  SocialInfo::Instance().ServiceWithLoading("present/add", {{"id", datas.at(index)["present_id"].Text()}},
                                            Callback(this, &PresentBox::OnSuccessGet, index));
}

void PresentBox::OnSuccessGet(int index, const JsonValue& /*_result*/) {
  datas.erase(datas.begin() + index);
  Dispose();
  SetList();
  SocialSound::Instance().PlaySe("get");
}

void PresentBox::OnClickGetsButton() {
  SocialInfo::Instance().ServiceWithLoading("present/adds", {}, Callback(this, &PresentBox::OnSuccessGets));
}

void PresentBox::OnSuccessGets(const JsonValue& /*_result*/) {
  SocialSound::Instance().PlaySe("get");
  Dispose();
  // The list is loaded anew, so presents that the server still holds are shown again. Init takes
  // its actions by value, so passing the member onReturn hands over a copy that Init can move back
  // into it.
  Init({}, onReturn);
}

void PresentBox::OnClickReturnButton() {
  Leave(static_cast<int>(datas.size()));
  PageManager::Instance().HidePage(node());
}

void PresentBox::Leave(int presentsLeft) {
  SocialInfo::Instance().HideMyAd();
  onReturn();
  // The count is stored before setPresent runs, so whoever reads it there finds the new number;
  // onReturn above still sees the old one.
  SocialInfo::Instance().PresentCount = presentsLeft;
  GrowthInfo::Instance().setPresent();
}

}  // namespace urchin
