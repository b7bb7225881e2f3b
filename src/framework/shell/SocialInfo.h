#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/JsonValue.h"
#include "engine/net/Form.h"
#include "framework/shell/SceneSingleton.h"

namespace urchin {

class AdBanner;
class AdManager;
class Camera;
class NetConnection;
class Text;
enum class VideoResult;

using ReplyAction = Delegate<const JsonValue&>;

/// The application shell. It lives for the whole run and holds the persistent canvases, the player values that every
/// screen shows, the server clock, the ads and the one road to the game server (SocialInfoRequests.cpp).
class SocialInfo : public SceneSingleton<SocialInfo> {
 public:
  using FaultAction = Delegate<const std::string&>;

  static void Bind(Binder<SocialInfo>& bind);

  /// Sends a command. One request runs at a time: a call made while another is in flight is dropped.
  ///
  /// Every request carries a `request_key` of its own (or the one in `args`), the same for each of its resends, so
  /// that a server that has already acted on it answers a resend without acting again.
  ///
  /// `onSuccess` runs in a later frame, with the road free again. `onAbort` undoes what was set for the request, and
  /// runs when it ends in any other way: refused, unreachable, resend declined, dropped, or with a reply in which
  /// `onSuccess` missed something. The road shows the error and removes the indicator itself. Without an `onAbort`
  /// the screen must be usable as it stands. `onRefused` runs just before `onAbort` when the server has refused it.
  void Service(std::string command, Form args, ReplyAction onSuccess, Action onAbort = {}, FaultAction onFault = {},
               bool timeout = true, Action onRefused = {});
  /// For what the game sends of itself, such as a save. The request takes no indicator as its own, not even one that
  /// shows for another, so that its resend raises none that nobody would remove.
  void ServiceInBackground(std::string command, Form args, ReplyAction onSuccess, Action onAbort = {},
                           Action onRefused = {});
  /// For a request that the player started: behind the indicator, which is gone when `onSuccess` runs.
  void ServiceWithLoading(std::string command, Form args, ReplyAction onSuccess, Action onAbort = {});
  /// For the request without which a scene cannot begin. It waits for a free road, shows the indicator (which the
  /// scene removes) and leads back to the title if it fails.
  void ServiceForScene(std::string command, Form args, ReplyAction onSuccess);
  /// Runs `send` now or as soon as no request is in flight, for what must not be dropped.
  void WhenRoadIsFree(Action send);
  /// Takes the player's money out of a reply that carries it, with what the server has not heard of yet.
  void TakeCoin(const JsonValue& result);
  bool IsConnecting() const { return isConnecting; }
  /// Counts the requests posted so far, resends too.
  uint64_t PostCount() const { return postCount; }
  /// The requests up to that count have ended.
  bool HasEnded(uint64_t count) const { return endCount >= count; }
  /// A request is in flight or waiting for its turn.
  bool IsSending() const { return isConnecting || !waiting.empty(); }
  /// An error dialog or the maintenance panel is waiting for the player.
  bool IsShowingError() const;
  /// The panel that tells that the save data cannot be written. It stays, and keeps the game from the title.
  void ShowUnwritableSave();
  /// The panel that tells that the save data is damaged, which the game leaves as it is.
  void ShowDamagedSave();
  /// Shows a panel that has stopped the game for good, naming the save file. Its とじる button, Enter and Esc end the
  /// game, and so does closing the window; where no one could see the panel, the game ends at once, as if one of them
  /// had been pressed.
  Node& ShowStop(const Prefab& prefab);
  /// The window is being closed. A panel that stops the game takes it as its とじる, and so does one that comes while
  /// the game waits for what it writes and sends before it leaves.
  void OnLeaving();
  /// On every terminal error: `p` is shown, `c` is destroyed and `errorEvent` runs, each if given.
  void SetErrorEvent(Ref<Node> _p, Ref<Node> _c, Action _errorEvent);

  /// There is no count: one StopLoading undoes any number of StartLoading.
  void StartLoading();
  void StopLoading();
  bool IsLoading() const { return static_cast<bool>(loading); }

  /// Removes all pages, dialogs and banners from the persistent canvases.
  void ClearScreen();

  void StartTime(int64_t _datetime);
  /// The server clock; the start of the year 1 until StartTime.
  DateTime GetDateTime() const { return {datetime}; }

  void ShowBanner();
  void HideBanner();
  void ShowMyAd();
  void HideMyAd();
  void InitMyAd(const JsonValue& adsData);
  void ShowInterstitial();
  bool IsEnabledAd() const;
  void SetIsEnabledAd(bool isEnabled);
  bool IsVideoAdReady() const;
  /// With no video ready, neither callback ever runs. A skipped video counts as complete.
  void ShowVideoAd(Action onComplete, Action onFailed = {});

  // These do something only while the debug switch is on.
  void AddDebugText(std::string_view msg);
  void ClearDebugText();
  void SetDemoText(std::string msg);
  void DebugLog(std::string_view str) const;

  Ref<Camera> mainCamera;
  Ref<Node> mainStage;
  Ref<Node> frontCanvas;
  Ref<Node> headCanvas;
  Ref<Node> loadingCanvas;
  Ref<Node> alertCanvas;
  Ref<AdBanner> menuAdBanner;

  int Coin = 0;   ///< えん
  int Money = 0;  ///< うに缶
  int PresentCount = 0;
  bool IsNewUser = false;
  bool HasReachedQuest = false;
  std::map<std::string, bool> ReachedQuest;
  std::string UserName;
  std::string Session_id;
  JsonValue currEx;
  JsonValue nextEx;

  // Hints that are given once a run.
  bool firstEx = true;
  bool firstPage = true;
  bool firstBattle = true;

  bool enabledInterstitial = true;
  bool existInterstitial = false;

 private:
  struct Request {
    std::string commandTemp;
    Form argsTemp;
    ReplyAction onSuccessService;
    Action onAbort;
    FaultAction onFaultService;
    bool timeout = false;
    /// The indicator showed when it was sent, and its caller removes it.
    bool hasIndicator = false;
    Action onRefused;
  };

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnPause(bool isPaused) override;
  void CalculateTime();

  void OnInterstitialShown(int result);
  void DetayEvent();
  void OnInterstitialClicked(int kind);
  void OnVideoResult(const Action& onComplete, const Action& onFailed, VideoResult result);

  void Send(Request next);
  void Post(Request next);
  Request Release();
  Routine TimeOutCounter();
  void OnSuccessServiceFilter(int64_t status, const JsonValue& result);
  void OnFaultServiceFilter(const std::string& error);
  void TakeSharedKeys(const JsonValue& result);
  void Deliver(const Request& answered, const JsonValue& result);
  void SetMaintenance(const std::string& body);
  void OnClickMaintenanceButton();
  void UnexpectedErrorEvent(int64_t status);
  void TimeOutEvent();
  void OfferResend(const std::string& question);
  /// Gives up the requests of the offers that still stand, as their "no" would.
  void DeclineOffers();
  void Resend(const Request& failed);
  void GiveUp(const Request& failed);
  void ErrorEvent();
  void NoteError(Node& notice);

  Prefab loadingPrefab;
  Prefab unwritableSavePrefab;  ///< Shown when the save data cannot be written, at start or in play.
  Prefab damagedSavePrefab;     ///< Shown when the save data cannot be read at the start.
  Action stopOnLeaving;         ///< What closing the window does while a panel stops the game.
  bool isLeaving = false;
  Ref<Node> loading;
  Ref<Text> demoText;
  Ref<AdManager> adManager;
  RoutineHandle detayEvent;

  bool isStartedTime = false;
  int64_t preTime = 0;
  int64_t datetime = 0;

  Ref<NetConnection> net;
  bool isConnecting = false;
  uint64_t postCount = 0;
  uint64_t endCount = 0;
  Request request;
  RoutineHandle timeOutCounter;
  std::deque<Action> waiting;
  std::vector<Ref<Node>> errorNotices;
  /// The offers to resend that stand, each with the request that it keeps.
  std::vector<std::pair<Ref<Node>, Request>> offers;
  Ref<Node> maintenance;
  Ref<Node> p;
  Ref<Node> c;
  Action errorEvent;
};

}  // namespace urchin
