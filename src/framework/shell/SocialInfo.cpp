/*
 * Holds what outlives a scene change: the camera, the canvases, the connection, the server clock,
 * the loading indicator and the switches for advertising. OnCreate sets these up once, for the
 * first instance only, and OnStart hooks up the ad callbacks. After that, OnUpdate drives the
 * clock and sends queued requests while no other is under way. Two flags track interstitials:
 * enabledInterstitial permits them, and existInterstitial tells that one is on screen.
 */
#include "framework/shell/SocialInfo.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "framework/ads/AdManager.h"
#include "framework/shell/NetConnection.h"
#include "framework/shell/SocialConfig.h"
#include "home/state/GrowthInfo.h"
#include "platform/AdNetwork.h"
#include "platform/Platform.h"
#include "platform/RewardedVideo.h"

namespace urchin {
namespace {

constexpr int kInterstitialShown = 0;
constexpr float kInterstitialNoticeDelay = 0.1f;

}  // namespace

URCHIN_COMPONENT(SocialInfo);

void SocialInfo::Bind(Binder<SocialInfo>& bind) {
  bind.Field("mainCamera", &SocialInfo::mainCamera)
      .Field("mainStage", &SocialInfo::mainStage)
      .Field("frontCanvas", &SocialInfo::frontCanvas)
      .Field("headCanvas", &SocialInfo::headCanvas)
      .Field("loadingCanvas", &SocialInfo::loadingCanvas)
      .Field("alertCanvas", &SocialInfo::alertCanvas)
      .Field("loadingPrefab", &SocialInfo::loadingPrefab)
      .Field("unwritableSavePrefab", &SocialInfo::unwritableSavePrefab)
      .Field("damagedSavePrefab", &SocialInfo::damagedSavePrefab)
      .Field("adManager", &SocialInfo::adManager)
      .Field("menuAdBanner", &SocialInfo::menuAdBanner)
      .Optional("demoText", &SocialInfo::demoText);
}

void SocialInfo::OnCreate() {
  // A duplicate from a reloaded scene must leave before it touches the configuration or builds a
  // second connection.
  if (!TakeCharge()) return;
  SocialConfig& config = SocialConfig::Instance();
  // Has to be settled before net->Init below, which is handed the base once.
  config.baseUrl = config.isDemo ? config.demoUrl : config.liveUrl;
  if (demoText) {
    demoText->node().SetActive(config.isDemo);
    if (config.isDemo) demoText->SetText("デモサーバー");
  }
  Engine::Instance().targetFrameRate = SocialConfig::fps;
  for (const Ref<Node>& kept : {mainStage, frontCanvas, headCanvas, alertCanvas, loadingCanvas}) kept->MakePersistent();
  Instantiate(Resources::Instance().LoadPrefab("Prefabs/PrefabManager"), SceneTree::Instance().Root());
  net = node().Add<NetConnection>();
  net->Init(config.baseUrl);
  SetIsEnabledAd(true);
}

void SocialInfo::OnStart() {
  mainCamera->node().MakePersistent();
  AdNetwork& ads = *Platform::Instance().ads;
  ads.onInterstitialShown = Callback(this, &SocialInfo::OnInterstitialShown);
  ads.onInterstitialClicked = Callback(this, &SocialInfo::OnInterstitialClicked);
  ReachedQuest = {{"begginer", false}, {"daily", false}, {"total", false}};
}

void SocialInfo::OnUpdate() {
  CalculateTime();
  // The condition is tested again after each send: as soon as one sets isConnecting, the rest wait
  // for a later frame. Each action leaves the queue before it runs, so it may queue another
  // without being run twice.
  while (!isConnecting && !waiting.empty()) {
    const Action send = std::move(waiting.front());
    waiting.pop_front();
    send();
  }
}

void SocialInfo::OnPause(bool isPaused) {
  // Coming back to the foreground is the moment for an interstitial; going to the background is
  // the moment to save.
  if (!isPaused) return ShowInterstitial();
  // A running field saves itself. One that was left after a failure may still owe the server its gains.
  if (GrowthInfo& growth = GrowthInfo::Instance(); !growth.enabled && growth.HasGains()) growth.SaveInfo();
}

void SocialInfo::StartLoading() {
  // Calls are not counted: however often loading was started, there is one indicator, and a single
  // StopLoading removes it.
  if (!loading) loading = Instantiate(loadingPrefab, *loadingCanvas);
}

void SocialInfo::StopLoading() {
  if (loading) std::exchange(loading, nullptr)->Destroy();
}

void SocialInfo::ClearScreen() {
  DeclineOffers();
  StopLoading();
  // headCanvas is left out because the cover that hides this clearing hangs there.
  for (const Ref<Node>& canvas : {frontCanvas, loadingCanvas, alertCanvas}) canvas->DestroyChildren();
  HideBanner();
  HideMyAd();
  SetIsEnabledAd(true);
}

void SocialInfo::StartTime(int64_t _datetime) {
  // The server's time is the base, and only differences of the local clock are added to it, so a
  // device set to the wrong hour does no harm. Calling this again simply starts from the new time.
  datetime = _datetime;
  preTime = Engine::Instance().Now().ticks;
  isStartedTime = true;
}

void SocialInfo::CalculateTime() {
  if (!isStartedTime) return;
  const int64_t now = Engine::Instance().Now().ticks;
  // The exchange returns the old preTime and stores the new one. With datetime 1000, preTime 50
  // and now 80, datetime becomes 1030 and preTime 80, so no span is counted twice.
  datetime += now - std::exchange(preTime, now);
}

void SocialInfo::ShowBanner() { adManager->ShowBanner(); }
void SocialInfo::HideBanner() { adManager->HideBanner(); }
void SocialInfo::ShowMyAd() { menuAdBanner->Show(); }
void SocialInfo::HideMyAd() { menuAdBanner->Hide(); }
// The title's list of house ads is accepted, but no screen has a place for them.
void SocialInfo::InitMyAd(const JsonValue& /*adsData*/) {}
bool SocialInfo::IsEnabledAd() const { return adManager->isEnabled; }
void SocialInfo::SetIsEnabledAd(bool isEnabled) { adManager->isEnabled = isEnabled; }
bool SocialInfo::IsVideoAdReady() const { return Platform::Instance().video->IsReady(); }

void SocialInfo::ShowInterstitial() {
  if (!enabledInterstitial) return;
  Log("ShowInterstitial");
  adManager->ShowInterstitial();
}

void SocialInfo::OnInterstitialShown(int result) {
  if (result != kInterstitialShown) return;
  // The handle is kept so that a click within the delay can still cancel the notice.
  detayEvent = CallAfter(kInterstitialNoticeDelay, Callback(this, &SocialInfo::DetayEvent));
}

void SocialInfo::DetayEvent() { existInterstitial = true; }

void SocialInfo::OnInterstitialClicked(int /*kind*/) {
  // Closed within the delay, it would otherwise count as on screen for good.
  detayEvent.Stop();
  existInterstitial = false;
}

void SocialInfo::ShowVideoAd(Action onComplete, Action onFailed) {
  // Neither callback runs in this case, so a caller that waits for one has to ask IsVideoAdReady
  // first.
  if (!IsVideoAdReady()) return;
  // Keeps a resume during the video from putting an interstitial on top. It is set before Show,
  // since OnVideoResult switches it back on.
  enabledInterstitial = false;
  Platform::Instance().video->Show(
      Callback(this, &SocialInfo::OnVideoResult, std::move(onComplete), std::move(onFailed)));
}

void SocialInfo::OnVideoResult(const Action& onComplete, const Action& onFailed, VideoResult result) {
  // Any result other than Failed counts as completed. Interstitials stay off until the callback
  // has run.
  Guarded("the end of a video", result == VideoResult::Failed ? onFailed : onComplete);
  enabledInterstitial = true;
}

void SocialInfo::AddDebugText(std::string_view msg) {
  // Appends to whatever the label holds, so the first message follows the demo server's name on
  // the same line. OnCreate activates the label only with isDemo, and SetDemoText writes only with
  // isDebug, so messages need both to be seen.
  if (demoText) SetDemoText(fmt::format("{}{}\n", demoText->GetText(), msg));
}

void SocialInfo::ClearDebugText() { SetDemoText(""); }

void SocialInfo::SetDemoText(std::string msg) {
  if (SocialConfig::Instance().isDebug && demoText) demoText->SetText(std::move(msg));
}

void SocialInfo::DebugLog(std::string_view str) const {
  if (SocialConfig::Instance().isDebug) Log(str);
}

}  // namespace urchin
