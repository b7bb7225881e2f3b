/*
 * Runs the title screen from the local player row and the "top/title" reply. Initialize reads the
 * row and GetTitle sends the request; either outcome lifts the cover and ends in SetConnected. The
 * flag set there, together with IsNewUser, decides whether a tap retries the request, plays the
 * opening or enters the "Growth" scene. Registration is a separate path that writes the row and
 * then asks for the title again.
 */
#include "framework/scenes/TitleController.h"

#include "engine/scene/Binder.h"
#include "framework/data/DBManager.h"
#include "framework/data/PatientWrite.h"
#include "framework/data/PictureCache.h"
#include "framework/scenes/PageFilter.h"
#include "framework/scenes/PageManager.h"
#include "framework/shell/SocialInfo.h"
#include "framework/sound/SocialSound.h"
#include "framework/ui/Alert.h"
#include "framework/ui/PrefabManager.h"
#include "framework/util/Converter.h"
#include "heaven/purchase/PaymentRule.h"

namespace urchin {

URCHIN_COMPONENT(TitleController);

void TitleController::Bind(Binder<TitleController>& bind) {
  bind.Inherit<BaseController>()
      .Field("filter", &TitleController::filter)
      .Field("storyButton", &TitleController::storyButton)
      .Field("startPrompt", &TitleController::startPrompt)
      .Field("retryPrompt", &TitleController::retryPrompt)
      .Handler("OnClickTitle", &TitleController::OnClickTitle)
      .Handler("OnClickOpButton", &TitleController::OnClickOpButton)
      .Handler("OnClickDeleteCacheButton", &TitleController::OnClickDeleteCacheButton)
      .Handler("onClickRuleButton", &TitleController::onClickRuleButton);
}

void TitleController::Initialize() {
  // No row means a new player: user_id then stays empty, and the title request is sent with it as
  // it is.
  const auto rows = DBManager::Get("SELECT user_id FROM User");
  SocialInfo::Instance().IsNewUser = rows.empty();
  if (!rows.empty()) user_id = rows.front()["user_id"].Text();
  storyButton->SetActive(!rows.empty());
  // After a return from another scene, that scene's last request may still be under way.
  SocialInfo::Instance().WhenRoadIsFree(Callback(this, &TitleController::GetTitle));
}

void TitleController::GetTitle() {
  SocialInfo::Instance().ServiceWithLoading("top/title", {{"user_id", user_id}},
                                            Callback(this, &TitleController::OnSuccessGetTitle),
                                            Callback(this, &TitleController::OnAbortGetTitle));
}

void TitleController::OnSuccessGetTitle(const JsonValue& result) {
  SocialInfo& shell = SocialInfo::Instance();
  shell.InitMyAd(result["ads"]);
  SocialSound::Instance().Play("top");
  PageManager::Instance().ExecuteEndChangeScene();
  // From here on the shell's clock runs on from the server's time. Each further title reply sets
  // it anew.
  shell.StartTime(Converter::Instance().GetDateTime(result["now"].Text()).ticks);
  if (!result["name"].Text().empty()) shell.UserName = result["name"].Text();
  SetConnected(true);
}

void TitleController::OnAbortGetTitle() {
  // The cover has to go on failure too, or it would hide the retry prompt.
  PageManager::Instance().ExecuteEndChangeScene();
  SetConnected(false);
}

void TitleController::SetConnected(bool connected) {
  isConnected = connected;
  startPrompt->SetActive(connected);
  retryPrompt->SetActive(!connected);
}

void TitleController::OnClickTitle() {
  // A returning player who is connected goes straight to "Growth". A new player, or anyone without
  // a connection, falls through to OnClickOpButton, which tells those two apart.
  if (isConnected && !SocialInfo::Instance().IsNewUser) {
    PageManager::Instance().ChangeScene("Growth", Cover::Black);
  } else {
    OnClickOpButton();
  }
}

void TitleController::OnClickOpButton() {
  if (!isConnected) return GetTitle();
  // The filter's fade-out covers the screen and its fade-in uncovers it, so the opening is built
  // in the callback, out of sight.
  filter->StartFadeOut(Callback(this, &TitleController::OnCompleteFadeOut));
  SocialInfo::Instance().HideMyAd();
}

void TitleController::OnCompleteFadeOut() {
  opening = Instantiate(PrefabManager::Instance().Opening(), *canvas);
  // The opening was added to the canvas after the filter, which must be in front again to hide it
  // until the fade-in.
  filter->node().MoveToFront();
  filter->StartFadeIn({});
}

void TitleController::OnClickDeleteCacheButton() {
  Alert::ShowConfirm("本当にキャッシュを削除するのか？", "はい", "いいえ",
                     Callback(this, &TitleController::ExecuteDeleteCache));
}

void TitleController::ExecuteDeleteCache() { DeleteDirectory(PictureCache::Folder()); }

// Removes the folder itself along with its contents. A folder that does not exist is no error, but
// a failed removal throws.
void TitleController::DeleteDirectory(const std::filesystem::path& folder) { std::filesystem::remove_all(folder); }

void TitleController::onClickRuleButton() {
  rule = Instantiate(PrefabManager::Instance().ServiceRule(), *SocialInfo::Instance().frontCanvas);
  rule->Get<PaymentRule>().Init(Callback(this, &TitleController::OnReturnFromRule));
}

void TitleController::Register() {
  SocialInfo::Instance().ServiceWithLoading("top/register", {{"name", "うに"}},
                                            Callback(this, &TitleController::OnSuccessRegister));
}

void TitleController::OnSuccessRegister(const JsonValue& result) {
  InsertUser(result, Callback(this, &TitleController::GetTitle));
}

void TitleController::InsertUser(const JsonValue& result, Action then) {
  const DateTime now = Converter::Instance().GetDateTime(result["now"].Text());
  // Copied out of the reply and captured by value, since the write may run after this call has
  // returned. The date is stored as the tick count in text form.
  const std::vector<SqlValue> row = {result["user_id"].Text(), std::to_string(now.ticks)};
  PatientWrite::Run(
      "The registration", [row] { DBManager::Set("INSERT INTO User (user_id, date) VALUES (?, ?)", row); },
      [then = std::move(then)] {
        // Stopped before `then` runs, because `then` may raise the indicator for a request of its
        // own, as GetTitle does, and that one must stay.
        SocialInfo::Instance().StopLoading();
        then();
      });
  // Only a write that could not finish at once gets the indicator.
  if (PatientWrite::IsWaiting()) SocialInfo::Instance().StartLoading();
}

}  // namespace urchin
