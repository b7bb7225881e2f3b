/*
 * Carries one command at a time to the game server and turns its answer, fault or timeout into an
 * ending for the caller. Send completes the form and Post puts it in flight, with `request` and
 * `isConnecting` as the shared state. An ending takes the request out through Release, which frees
 * the road, before it runs the caller's callbacks, because those may send again. A good reply goes
 * to Deliver and a failure to GiveUp. A timeout or an unexpected status leaves an offer to resend,
 * which keeps its own copy of the request until it is answered or DeclineOffers gives it up.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "framework/data/DBManager.h"
#include "framework/scenes/PageManager.h"
#include "framework/shell/Dump.h"
#include "framework/shell/HttpStatus.h"
#include "framework/shell/NetConnection.h"
#include "framework/shell/RequestKey.h"
#include "framework/shell/SocialConfig.h"
#include "framework/shell/SocialInfo.h"
#include "framework/sound/SocialSound.h"
#include "framework/ui/Alert.h"
#include "framework/ui/PrefabManager.h"
#include "framework/util/Util.h"
#include "home/state/GrowthInfo.h"

namespace urchin {
namespace {

// Seconds that a request may stay in flight before a resend is offered.
constexpr float timeOutCount = 10;

/// The server's message for the player, which stands between the first paragraph markers.
std::string MessageIn(std::string_view body, std::string_view fallBack) {
  constexpr std::string_view kOpen = "<p>";
  const size_t start = body.find(kOpen);
  const size_t end = body.find("</p>");
  // The order check keeps the length below from wrapping. In "x<p>Hi</p>" start is 1 and end is 6,
  // so 6 - 1 - 3 = 2 characters are taken.
  if (start == std::string_view::npos || end == std::string_view::npos || end < start) return std::string(fallBack);
  return std::string(body.substr(start + kOpen.size(), end - start - kOpen.size()));
}

/// Empty for a missing key and for a value that is no text, number or boolean.
std::string_view TextAt(const JsonValue& object, std::string_view key) {
  if (!object.Has(key) || object[key].IsObject() || object[key].IsArray()) return {};
  return object[key].Text();
}

// An empty optional tells the callers to leave the value that they hold as it is.
std::optional<int> IntegerAt(const JsonValue& object, std::string_view key) {
  return ParseNumber<int>(TextAt(object, key));
}

JsonValue UserIn(const JsonValue& result) { return result.Has("user") ? result["user"] : JsonValue(); }

/// Quest flags count only as a whole: a list that lacks a kind says nothing about it.
bool HasEveryKind(const JsonValue& flags, const std::map<std::string, bool>& kinds) {
  // Kinds that only the reply knows are ignored, and with no kinds at all any object passes.
  return flags.IsObject() && std::ranges::all_of(kinds, [&](const auto& kind) { return flags.Has(kind.first); });
}

// Send calls this after it has added the session and the request key, so those values pass through
// Dump::Loggable too.
void Trace(const std::string& command, const Form& args) {
  std::string trace = fmt::format("Execute Service ::command : {}\nArgs => ", command);
  for (const auto& [key, value] : args) trace += fmt::format("\n{} : {}", key, Dump::Loggable(key, value));
  Log(trace);
}

}  // namespace

void SocialInfo::Service(std::string command, Form args, ReplyAction onSuccess, Action onAbort, FaultAction onFault,
                         bool timeout, Action onRefused) {
  // IsLoading is read at this moment, so a caller that wants the request to own the indicator must
  // call StartLoading before Service.
  Send({std::move(command), std::move(args), std::move(onSuccess), std::move(onAbort), std::move(onFault), timeout,
        IsLoading(), std::move(onRefused)});
}

void SocialInfo::ServiceInBackground(std::string command, Form args, ReplyAction onSuccess, Action onAbort,
                                     Action onRefused) {
  Send({std::move(command),
        std::move(args),
        std::move(onSuccess),
        std::move(onAbort),
        {},
        true,
        false,
        std::move(onRefused)});
}

void SocialInfo::Send(Request next) {
  if (isConnecting) {
    // The dropped request's indicator has nobody left to remove it. If the request in flight has
    // one too, it stays, because a single StopLoading would take it from both.
    if (next.hasIndicator && !request.hasIndicator) StopLoading();
    // Next frame, so that the caller has finished setting up what it is to undo.
    Engine::Instance().Post(std::move(next.onAbort));
    return;
  }
  // A session or key that the caller put into `args` wins over the ones given here.
  if (!Session_id.empty() && !next.argsTemp.Has("session_id")) next.argsTemp.Set("session_id", Session_id);
  // Given here once, so that the offer to resend sends the same key.
  if (!next.argsTemp.Has("request_key")) next.argsTemp.Set("request_key", NewRequestKey());
  if (SocialConfig::Instance().isDebug) Trace(next.commandTemp, next.argsTemp);
  PrefabManager::Instance().dispose();
  Post(std::move(next));
}

void SocialInfo::ServiceWithLoading(std::string command, Form args, ReplyAction onSuccess, Action onAbort) {
  StartLoading();
  // The indicator goes first, so that one raised by `onSuccess` for a following request stays. The
  // callback is bound to this object and not to the caller's page, so the indicator is removed
  // even if that page has gone.
  const auto uncover = [this, onSuccess = std::move(onSuccess)](const JsonValue& result) {
    StopLoading();
    onSuccess(result);
  };
  Service(std::move(command), std::move(args), Callback(this, uncover), std::move(onAbort));
}

void SocialInfo::ServiceForScene(std::string command, Form args, ReplyAction onSuccess) {
  WhenRoadIsFree(
      Callback(this, [command = std::move(command), args = std::move(args), onSuccess = std::move(onSuccess), this] {
        // The scene may have gone while this waited for the road; then nothing is sent and no
        // indicator is raised.
        if (!onSuccess) return;
        StartLoading();
        Service(command, args, onSuccess, Callback(&PageManager::Instance(), &PageManager::ReturnToTitle));
      }));
}

void SocialInfo::WhenRoadIsFree(Action send) {
  // Only the request in flight decides. On a free road `send` runs at once, even ahead of actions
  // that still stand in `waiting`.
  if (isConnecting) {
    waiting.push_back(std::move(send));
  } else {
    send();
  }
}

void SocialInfo::Post(Request next) {
  // The state is complete before the net is called, so that its callbacks find the request that
  // they end. A resend comes through here as well and gets a full timeout of its own.
  request = std::move(next);
  isConnecting = true;
  ++postCount;
  if (request.timeout) timeOutCounter = StartRoutine(TimeOutCounter());
  net->Service(request.commandTemp, request.argsTemp, Callback(this, &SocialInfo::OnSuccessServiceFilter),
               Callback(this, &SocialInfo::OnFaultServiceFilter));
}

SocialInfo::Request SocialInfo::Release() {
  isConnecting = false;
  // Requests end in the order in which they were posted, since one runs at a time. A caller that
  // noted a PostCount of 5 finds HasEnded(5) true after the fifth Release.
  ++endCount;
  timeOutCounter.Stop();
  // The member is left blank and the caller gets the old request by value, so a callback can post
  // a new one without overwriting what is still being ended.
  return std::exchange(request, {});
}

Routine SocialInfo::TimeOutCounter() {
  co_await Seconds(timeOutCount);
  if (isConnecting) TimeOutEvent();
}

// Runs for any answer that has a status, not just for a good one. Maintenance and refusal end the
// request for good, while an unknown status leads to an offer to resend.
void SocialInfo::OnSuccessServiceFilter(int64_t status, const JsonValue& result) {
  if (status == kStatusOk) {
    const Request answered = Release();
    if (SocialConfig::Instance().isDebug) Dump::DumpJsonData(result);
    Deliver(answered, result);
  } else if (status == kStatusMaintenance) {
    SetMaintenance(result.Text());
    GiveUp(Release());
  } else if (status == kStatusRefused) {
    NoteError(Alert::ShowError(MessageIn(result.Text(), "エラーが発生しました。")));
    SocialSound::Instance().PlaySe("failed");
    Log(Dump::MaskSecrets(result.Text()));
    const Request refused = Release();
    // Comes before GiveUp, so `onRefused` still sees what `onAbort` is about to undo.
    Guarded("the refusal of " + refused.commandTemp, refused.onRefused);
    GiveUp(refused);
  } else {
    Log(fmt::format("Error : {}", status));
    UnexpectedErrorEvent(status);
  }
}

void SocialInfo::OnFaultServiceFilter(const std::string& error) {
  // A fault without a request in flight has nothing to end. Going on would raise `endCount` past
  // `postCount` and give up a blank request.
  if (!isConnecting) return;
  const Request failed = Release();
  NoteError(Alert::ShowError("ネットワークエラーが発生致しました。\n通信状況をご確認ください。"));
  GiveUp(failed);
  // Runs after `onAbort`, with the road free, so it may send a request of its own, which then
  // stands in `request`.
  failed.onFaultService(error);
  // A request that the fault callback sends gets no fault callback of its own, so that it is resent only once.
  request.onFaultService = nullptr;
}

void SocialInfo::Deliver(const Request& answered, const JsonValue& result) {
  // A page that has gone cannot remove the indicator that it showed.
  if (!answered.onSuccessService && answered.hasIndicator) StopLoading();
  try {
    // The shared values come first, so that `onSuccess` already sees the new session, money and
    // quest flags.
    TakeSharedKeys(result);
    answered.onSuccessService(result);
    return;
  } catch (const JsonError& error) {
    LogError(fmt::format("Bad reply to {}: {}", answered.commandTemp, error.what()));
  } catch (const std::exception& error) {
    ReportError("the reply to " + answered.commandTemp, error);
  }
  // Reached only after an exception. Shared values taken before it stay taken; `onAbort` undoes
  // just what the caller set.
  NoteError(Alert::ShowError("サーバーからの応答が\n正しくありません。"));
  GiveUp(answered);
}

void SocialInfo::TakeSharedKeys(const JsonValue& result) {
  if (const std::string_view session_id = TextAt(result, "session_id"); !session_id.empty()) Session_id = session_id;

  GrowthInfo& growth = GrowthInfo::Instance();
  TakeCoin(result);
  if (const auto money = IntegerAt(UserIn(result), "money")) Money = *money;

  // The flags are taken only while `setQuest` is set; otherwise the old ones stay, even if the
  // reply carries new ones.
  if (growth.setQuest && result.Has("reached_quest") && HasEveryKind(result["reached_quest"], ReachedQuest)) {
    // Cleared first, because the loop can only raise it: flags of "0" and "1" give true, and "0"
    // and "0" give false.
    HasReachedQuest = false;
    for (auto& [kind, isReached] : ReachedQuest) {
      isReached = TextAt(result["reached_quest"], kind) == "1";
      HasReachedQuest |= isReached;
    }
    growth.setQuest();
  }
  // The test is for presence, so a count of 0 is taken as well and can clear the old one.
  if (const auto count = IntegerAt(result, "present_count"); count && growth.setPresent) {
    PresentCount = *count;
    growth.setPresent();
  }
  if (const auto count = IntegerAt(result, "mamushi")) growth.setMamushi(*count);
}

void SocialInfo::TakeCoin(const JsonValue& result) {
  // Money harvested since the last flush is the player's too, though the server does not know of it yet.
  if (const auto coin = IntegerAt(UserIn(result), "coin")) {
    // The sum replaces Coin and is not added to it: 100 from the server and 30 unheard give 130.
    // It is formed in 64 bits, so that it cannot overflow before it is brought into the range of
    // int.
    Coin = Saturate<int>(int64_t{*coin} + GrowthInfo::Instance().UnheardCoin());
  }
}

void SocialInfo::SetMaintenance(const std::string& body) {
  // A second maintenance reply replaces the panel, so that two never stand on top of each other.
  if (maintenance) maintenance->Destroy();
  maintenance = Instantiate(PrefabManager::Instance().Maintenance(), *loadingCanvas);
  NoteError(*maintenance);
  Text& text = maintenance->Find<Text>("Content/ScrollView/Content/Text");
  text.SetText(MessageIn(body, "ただいまメンテナンス中です。"));
  text.FitHeight();
  Util::AddQlButtonEvent(maintenance->Find<Button>("TitleButton"),
                         Callback(this, &SocialInfo::OnClickMaintenanceButton));
}

void SocialInfo::ShowUnwritableSave() { NoteError(ShowStop(unwritableSavePrefab)); }

// Unlike the unwritable save, this panel is not noted, so IsShowingError does not count it.
void SocialInfo::ShowDamagedSave() { ShowStop(damagedSavePrefab); }

Node& SocialInfo::ShowStop(const Prefab& prefab) {
  Node& panel = Instantiate(prefab, *alertCanvas);
  const std::string file = DBManager::File().string();
  Util::FitPath(panel.Find<Text>("Content/File"), DBManager::File());
  // The panel's words in one line, for the terminal.
  const std::string words = ReplaceAll(panel.Find<Text>("Content/Text").GetText(), "\n", "");
  // The reason is held by value, because the button, the keys and OnLeaving use it after this
  // method has returned.
  const auto stop = [reason = fmt::format("{}（{}）", words, file)] { Engine::Instance().Stop(reason); };
  Util::AddQlButtonEvent(panel.Find<Button>("CloseButton"), Callback(&panel, stop));
  Input::Instance().onKey = Callback(&panel, [stop](Key key) {
    if (key == Key::Enter || key == Key::Escape) stop();
  });
  stopOnLeaving = Callback(&panel, stop);
  // Comes last, when the panel is fully wired. `isLeaving` covers a panel that appears after
  // OnLeaving has already run.
  if (Engine::Instance().GetWindow().IsUnseen() || isLeaving) stop();
  return panel;
}

void SocialInfo::OnLeaving() {
  isLeaving = true;
  stopOnLeaving();
}

void SocialInfo::OnClickMaintenanceButton() {
  maintenance->Destroy();
  PageManager::Instance().ReturnToTitle();
}

void SocialInfo::UnexpectedErrorEvent(int64_t status) {
  OfferResend(fmt::format("予期せぬエラーが発生しました。\nエラーコード : {}\n再接続しますか？", status));
}

void SocialInfo::TimeOutEvent() { OfferResend("接続がタイムアウトしたぞ！\nチミは、再接続するのか？"); }

void SocialInfo::OfferResend(const std::string& question) {
  net->Dispose();
  // The dialog keeps its own request, because the road is free for others while it stands.
  const Request failed = Release();
  // A "yes" goes through WhenRoadIsFree, because another request may be in flight by the time the
  // player answers.
  const Action resend = Callback(this, &SocialInfo::Resend, failed);
  Node& offer = Alert::ShowErrorConfirm(question, Callback(this, &SocialInfo::WhenRoadIsFree, resend),
                                        Callback(this, &SocialInfo::GiveUp, failed));
  NoteError(offer);
  // Drops the offers that were answered or have gone, so that the list does not keep their
  // requests.
  std::erase_if(offers, [](const auto& standing) { return !standing.first || standing.first->IsDoomed(); });
  offers.emplace_back(offer, failed);
}

void SocialInfo::DeclineOffers() {
  // An answered offer is doomed at once; one that is not must still undo what its request carries, such as gains.
  for (const auto& [offer, failed] : std::exchange(offers, {})) {
    if (offer && !offer->IsDoomed()) GiveUp(failed);
  }
}

void SocialInfo::Resend(const Request& failed) {
  // Another request may have removed the indicator while the offer stood.
  if (failed.hasIndicator) StartLoading();
  // Goes past Send, so the form keeps its first `request_key`. The road must be free here, as Post
  // would overwrite a request in flight.
  Post(failed);
}

void SocialInfo::GiveUp(const Request& failed) {
  // The order counts: the indicator goes, then the screen reacts, and the request's own undoing
  // has the last word.
  StopLoading();
  Guarded("the error reaction", [this] { ErrorEvent(); });
  Guarded("undoing " + failed.commandTemp, failed.onAbort);
}

// Replaces all three together. They stay set after an error and act again on the next one, until
// another call replaces them.
void SocialInfo::SetErrorEvent(Ref<Node> _p, Ref<Node> _c, Action _errorEvent) {
  p = std::move(_p);
  c = std::move(_c);
  errorEvent = std::move(_errorEvent);
}

void SocialInfo::ErrorEvent() {
  if (p) p->SetActive(true);
  if (c) c->Destroy();
  errorEvent();
}

void SocialInfo::NoteError(Node& notice) {
  std::erase(errorNotices, nullptr);
  errorNotices.emplace_back(notice);
}

bool SocialInfo::IsShowingError() const {
  // A doomed notice may still exist for a moment, but it no longer counts as showing.
  return std::ranges::any_of(errorNotices, [](const Ref<Node>& notice) { return notice && !notice->IsDoomed(); });
}

}  // namespace urchin
