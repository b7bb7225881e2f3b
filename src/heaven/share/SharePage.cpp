/*
 * Turns a reward record into a message, offers it to Twitter or LINE through a link, and claims
 * the reward from the server. Either button leads to Confirm, which shows the message, then to
 * Tweet or Line, and both of these end in OpenLink, which schedules the claim. Init has to run
 * first, as it builds msg and stores the return delegate. hasShare turns true on the server's
 * reply and is what the opener learns on return.
 */
#include "heaven/share/SharePage.h"

#include <fmt/format.h>

#include "engine/net/Form.h"
#include "engine/scene/Binder.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/data/ImageLoader.h"
#include "framework/scenes/PageManager.h"
#include "framework/shell/SocialConfig.h"
#include "framework/shell/SocialInfo.h"
#include "framework/ui/Alert.h"
#include "framework/ui/QlButton.h"
#include "framework/util/Converter.h"
#include "platform/Platform.h"

namespace urchin {
namespace {

constexpr float kRewardSize = 240;
constexpr float kClaimDelay = 0.1f;  // Seconds.

}  // namespace

URCHIN_COMPONENT(SharePage);

void SharePage::Bind(Binder<SharePage>& bind) {
  bind.Field("image", &SharePage::image)
      .Field("nameText", &SharePage::nameText)
      .Field("claimedMark", &SharePage::claimedMark)
      .Field("twitterButton", &SharePage::twitterButton)
      .Field("lineButton", &SharePage::lineButton)
      .Handler("OnClickTwitterButton", &SharePage::OnClickTwitterButton)
      .Handler("OnClickLineButton", &SharePage::OnClickLineButton)
      .Handler("OnClickReturnButton", &SharePage::OnClickReturnButton);
}

void SharePage::Init(const JsonValue& _shareData, Delegate<bool> _onReturn) {
  onReturn = std::move(_onReturn);
  // A reward of type "coin" is named by its amount, other types by the record's name. A count of
  // 500 becomes GetJpNumeric(500) followed by えん.
  const std::string reward = _shareData["type"].Text() == "coin"
                                 ? Converter::GetJpNumeric(_shareData["count"].Int()) + "えん"
                                 : _shareData["name"].Text();
  nameText->SetText(reward);
  msg = reward + "ゲットだぜ！";
  image->Load(_shareData["filename"].Text(), [](RawImage& picture) { picture.FitLongerSide(kRewardSize); });
  SocialInfo::Instance().ShowMyAd();
}

void SharePage::OnClickTwitterButton() { Confirm(Callback(this, &SharePage::Tweet)); }

void SharePage::OnClickLineButton() { Confirm(Callback(this, &SharePage::Line)); }

void SharePage::Confirm(Action post) {
  Alert::ShowConfirm(fmt::format("<size=30>以下の文章が投降されます。</size>\n\n<size=28>{}</size>", msg), "OK",
                     "CANCEL", std::move(post));
}

void SharePage::Tweet() {
  std::string_view site = SocialConfig::Instance().shareUrl;
  // The format below adds its own slash, so a shareUrl with a trailing slash and one without it
  // both give a single slash before the query.
  if (site.ends_with('/')) site.remove_suffix(1);
  OpenLink(fmt::format("{}/?status={}", site, EscapeUrl(msg)));
}

// The message holds Japanese text, so it has to be escaped to stand in a URL, here as in Tweet.
void SharePage::Line() { OpenLink("line://msg/text/" + EscapeUrl(msg)); }

void SharePage::OpenLink(const std::string& url) {
  Platform::Instance().urls->Open(url);
  CallAfter(kClaimDelay, Callback(this, &SharePage::AddSharePresent));
}

void SharePage::AddSharePresent() {
  SocialInfo::Instance().ServiceWithLoading("user/add_share", {}, Callback(this, &SharePage::OnSuccessShare));
}

// One claim covers both services, so both buttons go dead whichever of them was used.
void SharePage::OnSuccessShare(const JsonValue& /*_result*/) {
  hasShare = true;
  image->node().SetActive(false);
  claimedMark->SetActive(true);
  nameText->SetText("シェア済み");
  twitterButton->SetEnabled(false);
  lineButton->SetEnabled(false);
}

void SharePage::OnClickReturnButton() {
  SocialInfo::Instance().HideMyAd();
  onReturn(hasShare);
  PageManager::Instance().HidePage(node());
}

}  // namespace urchin
