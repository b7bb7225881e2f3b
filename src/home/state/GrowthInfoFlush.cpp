#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "framework/data/DBManager.h"
#include "framework/shell/RequestKey.h"
#include "framework/shell/SocialInfo.h"
#include "home/state/GrowthInfo.h"

namespace urchin {
namespace {

using Counts = std::map<int, int>;
using Kept = std::shared_ptr<KeptGains>;

/// Such as "12,3:40,1".
std::string GainsText(const Counts& counts) {
  std::string text;
  for (const auto& [id, count] : counts) {
    if (count > 0) text += fmt::format("{}{},{}", text.empty() ? "" : ":", id, count);
  }
  return text;
}

int Total(const Counts& counts) {
  return std::accumulate(counts.begin(), counts.end(), 0,
                         [](int sum, const auto& entry) { return Saturate<int>(int64_t{sum} + entry.second); });
}

bool HasAny(const Counts& counts) {
  return std::ranges::any_of(counts, [](const auto& entry) { return entry.second > 0; });
}

bool HasRows(const KeptGains& gains) { return HasAny(gains.coin) || HasAny(gains.unis) || HasAny(gains.materials); }

Counts ZeroFor(Counts counts) {
  for (auto& [id, count] : counts) count = 0;
  return counts;
}

void FallBack(std::map<int, int>& counts, int id, int count) { counts[id] = std::max(0, counts[id] - count); }

bool IsKept(const Kept& gains) {
  return std::ranges::find(GrowthInfo::Instance().outbox, gains) != GrowthInfo::Instance().outbox.end();
}

void Forget(const Kept& gains) { std::erase(GrowthInfo::Instance().outbox, gains); }

/// The pending gains, which become kept gains with a key of their own. Kept only if there are any.
Kept TakePending(std::string command, Form args) {
  GrowthInfo& growth = GrowthInfo::Instance();
  const auto gains = std::make_shared<KeptGains>(KeptGains{.key = NewRequestKey(),
                                                           .command = std::move(command),
                                                           .args = std::move(args),
                                                           .coin = std::exchange(growth.addCoin, {}),
                                                           .unis = growth.uniAdd,
                                                           .materials = growth.materialAdd});
  growth.ResetUniAdd();
  growth.ResetMaterialAdd();
  if (HasRows(*gains)) growth.outbox.push_back(gains);
  return gains;
}

/// What each harvest of the species pays.
int RewardOf(int id) {
  const std::vector<DataRow> rows = DBManager::Get("SELECT reward FROM BaseUni WHERE uni_id = ?", {id});
  return rows.empty() ? 0 : rows[0]["reward"].Int();
}

/// Refused gains in pieces that go alone, so that only what is refused again is given up: each species with the
/// money that it earned, and the materials. Money that no known species earned rides with the species whose
/// worth leaves room for it, since the server takes no more money than the harvests beside it are worth.
std::vector<Kept> Apart(const KeptGains& refused) {
  std::vector<Kept> pieces;
  const auto piece = [&](Counts coin, Counts unis, Counts materials) {
    pieces.push_back(std::make_shared<KeptGains>(KeptGains{.key = NewRequestKey(),
                                                           .command = "user/save",
                                                           .coin = std::move(coin),
                                                           .unis = std::move(unis),
                                                           .materials = std::move(materials),
                                                           .refusals = refused.refusals + 1}));
  };
  int stray = 0;
  for (const auto& [id, coin] : refused.coin) {
    if (!refused.unis.contains(id) || refused.unis.at(id) <= 0) stray = Saturate<int>(int64_t{stray} + coin);
  }
  for (const auto& [id, count] : refused.unis) {
    if (count <= 0) continue;
    int coin = refused.coin.contains(id) ? refused.coin.at(id) : 0;
    const int room = std::max(0, Saturate<int>(int64_t{RewardOf(id)} * count) - coin);
    const int added = std::min(stray, room);
    stray -= added;
    coin += added;
    piece({{id, coin}}, {{id, count}}, {});
  }
  if (stray > 0) piece({{0, stray}}, {}, {});
  if (HasAny(refused.materials)) piece({}, {}, refused.materials);
  return pieces;
}

/// The counts shown fall back by what the server will never have.
void GiveUp(const KeptGains& gains) {
  LogError(fmt::format("Giving up the gains that the server refused twice: coin {}, urchins {}, materials {}",
                       Total(gains.coin), GainsText(gains.unis), GainsText(gains.materials)));
  GrowthInfo& growth = GrowthInfo::Instance();
  for (const auto& [id, count] : gains.unis) {
    FallBack(growth.uniOwn, id, count);
    FallBack(growth.uniHarvest, id, count);
  }
  for (const auto& [id, count] : gains.materials) FallBack(growth.materialOwn, id, count);
  SocialInfo& shell = SocialInfo::Instance();
  shell.Coin = std::max(0, Saturate<int>(int64_t{shell.Coin} - Total(gains.coin)));
}

/// After a request that carried the gains has ended without their success. Unless the server refused them they stay
/// as they are, key and all, for the next flush.
void Settle(const Kept& gains) {
  gains->isSending = false;
  if (gains->isAnswered || !std::exchange(gains->isRefused, false)) return;
  Forget(gains);
  if (gains->refusals == 0) {
    for (const Kept& piece : Apart(*gains)) GrowthInfo::Instance().outbox.push_back(piece);
  } else {
    GiveUp(*gains);
  }
  GrowthInfo::Instance().SaveLocally();
}

/// The request that carries the gains, for the road. Without a completion the flush is the game's own, and an indicator
/// that shows meanwhile belongs to someone else.
Action Carry(const Kept& gains, ReplyAction onCompleteSendUserInfo, Action onAbort) {
  Form args = gains->args;
  args.Set("request_key", gains->key);
  args.Set("add_coin", Total(gains->coin));
  args.Set("add_unis", GainsText(gains->unis));
  args.Set("add_materials", GainsText(gains->materials));

  const bool hadCompletion = static_cast<bool>(onCompleteSendUserInfo);
  ReplyAction onSuccess = [gains, hadCompletion,
                           onCompleteSendUserInfo = std::move(onCompleteSendUserInfo)](const JsonValue& result) {
    // The server has them now, whatever its completion makes of the reply.
    gains->isAnswered = true;
    if (IsKept(gains)) {
      Forget(gains);
      // Or the next start would send them again, to a server that may by then have forgotten their key.
      GrowthInfo::Instance().SaveLocally();
    }
    // The money of the reply was taken while they still counted as unheard of.
    SocialInfo::Instance().TakeCoin(result);
    if (hadCompletion && !onCompleteSendUserInfo) SocialInfo::Instance().StopLoading();
    onCompleteSendUserInfo(result);
  };
  Action settle = [gains, onAbort = std::move(onAbort)] {
    Settle(gains);
    onAbort();
  };
  Action onRefused = [gains] { gains->isRefused = true; };
  return [gains, command = gains->command, args = std::move(args), onSuccess = std::move(onSuccess),
          settle = std::move(settle), onRefused = std::move(onRefused), hadCompletion] {
    gains->isSending = true;
    SocialInfo& shell = SocialInfo::Instance();
    if (hadCompletion) {
      shell.Service(command, args, onSuccess, settle, {}, true, onRefused);
    } else {
      shell.ServiceInBackground(command, args, onSuccess, settle, onRefused);
    }
  };
}

/// The kept gains that no request carries, each as it was first sent. They are in the local save already.
void SendWaiting(const Kept& fresh) {
  for (const Kept& gains : GrowthInfo::Instance().outbox) {
    if (gains == fresh || gains->isSending) continue;
    SocialInfo::Instance().WhenRoadIsFree([gains] {
      if (!gains->isSending && IsKept(gains) && !GrowthInfo::Instance().cannotSave) Carry(gains, {}, {})();
    });
  }
}

void SendGains(std::string command, Form args, ReplyAction onCompleteSendUserInfo, Action onAbort) {
  const Kept gains = TakePending(std::move(command), std::move(args));
  const bool hadCompletion = static_cast<bool>(onCompleteSendUserInfo);
  gains->isSending = true;
  Action orElse = [gains, hadCompletion, onAbort] {
    gains->isSending = false;
    if (hadCompletion) SocialInfo::Instance().StopLoading();
    Engine::Instance().Post(onAbort);
  };
  // Older ones first, so that the money of the last reply is the server's of now: the answer to a resent key is the
  // one that the server gave when it acted.
  SendWaiting(gains);
  GrowthInfo::Instance().AfterSave(
      [carry = Carry(gains, std::move(onCompleteSendUserInfo), std::move(onAbort))] {
        SocialInfo::Instance().WhenRoadIsFree(carry);
      },
      std::move(orElse));
}

}  // namespace

void GrowthInfo::SendUserInfo(ReplyAction onComplete, Action onAbort) {
  SendGains("user/save", {}, std::move(onComplete), std::move(onAbort));
}

void GrowthInfo::SendKept() { SendWaiting(nullptr); }

void GrowthInfo::ExecuteGetGods(ReplyAction onComplete, bool otohime, Action onAbort) {
  SocialInfo::Instance().WhenRoadIsFree([onComplete = std::move(onComplete), otohime, onAbort = std::move(onAbort)] {
    SendGains("user/add_gods", otohime ? Form{{"otohime", 1}} : Form(), onComplete, onAbort);
  });
}

void GrowthInfo::SaveInfo(ReplyAction onComplete, Action onAbort) {
  // Now, since the road may stay busy until the window has gone.
  SaveLocally();
  SocialInfo::Instance().WhenRoadIsFree([onComplete = std::move(onComplete), onAbort = std::move(onAbort)] {
    Instance().SendUserInfo(onComplete, onAbort);
  });
}

int GrowthInfo::UnheardCoin() const {
  int64_t coin = Total(addCoin);
  for (const Kept& gains : outbox) coin += Total(gains->coin);
  return Saturate<int>(coin);
}

bool GrowthInfo::HasGains() const {
  return HasAny(addCoin) || HasAny(uniAdd) || HasAny(materialAdd) ||
         std::ranges::any_of(outbox, [](const Kept& gains) { return !gains->isSending; });
}

void GrowthInfo::ResetUniAdd() { uniAdd = ZeroFor(uniOwn); }
void GrowthInfo::ResetMaterialAdd() { materialAdd = ZeroFor(materialOwn); }

}  // namespace urchin
