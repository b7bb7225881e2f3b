#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/PerRun.h"
#include "framework/shell/SocialInfo.h"
#include "home/state/GrowthInfo.h"

namespace urchin {
namespace {

using Counts = std::map<int, int>;

/// The gains that one request carries.
struct Gains {
  int coin = 0;
  Counts unis;
  Counts materials;
  bool isHeld = false;  ///< An offer to resend keeps them, and so does the local save.
  int refusals = 0;
  bool isRefused = false;  ///< The server has just refused them.
};

/// Gains that the server has refused once. Each goes again on its own with the next flush, so that it cannot take
/// the harvests after it down with it, and is given up if it is refused again. The local save does not keep them.
struct SetAside : PerRun<SetAside> {
  std::vector<std::shared_ptr<Gains>> batches;
};

/// Such as "12,3:40,1".
std::string GainsText(const Counts& counts) {
  std::string text;
  for (const auto& [id, count] : counts) {
    if (count > 0) text += fmt::format("{}{},{}", text.empty() ? "" : ":", id, count);
  }
  return text;
}

Counts ZeroFor(Counts counts) {
  for (auto& [id, count] : counts) count = 0;
  return counts;
}

void Hold(Gains& gains, bool isHeld) {
  if (std::exchange(gains.isHeld, isHeld) == isHeld) return;
  GrowthInfo& growth = GrowthInfo::Instance();
  const int sign = isHeld ? 1 : -1;
  growth.heldCoin += sign * gains.coin;
  for (const auto& [id, count] : gains.unis) growth.uniHeld[id] += sign * count;
  for (const auto& [id, count] : gains.materials) growth.materialHeld[id] += sign * count;
}

void PutBack(const std::shared_ptr<Gains>& gains) {
  GrowthInfo& growth = GrowthInfo::Instance();
  Hold(*gains, false);
  if (std::exchange(gains->isRefused, false) && ++gains->refusals > 1) {
    LogError(fmt::format("Giving up the gains that the server refused twice: coin {}, urchins {}, materials {}",
                         gains->coin, GainsText(gains->unis), GainsText(gains->materials)));
    growth.sendingCoin -= gains->coin;
    SocialInfo& shell = SocialInfo::Instance();
    shell.Coin = Saturate<int>(int64_t{shell.Coin} - gains->coin);
    return;
  }
  // Their money still counts as on its way while they wait.
  if (gains->refusals > 0) return SetAside::Instance().batches.push_back(gains);
  growth.sendingCoin -= gains->coin;
  growth.addCoin = Saturate<int>(int64_t{growth.addCoin} + gains->coin);
  for (const auto& [id, count] : gains->unis) growth.uniAdd[id] += count;
  for (const auto& [id, count] : gains->materials) growth.materialAdd[id] += count;
}

void Turn(Gains& gains, SocialInfo::Turn turn) {
  if (turn == SocialInfo::Turn::Refused) {
    gains.isRefused = true;
    return;
  }
  Hold(gains, turn == SocialInfo::Turn::Held);
  // Kept for the next run while held, or the next start would offer them again once they have gone.
  GrowthInfo::Instance().SaveLocally();
}

/// Sends gains that have left the pending ones, once they have also left the local save.
void Send(const std::shared_ptr<Gains>& gains, std::string command, Form args, ReplyAction onCompleteSendUserInfo,
          Action onAbort) {
  GrowthInfo& growth = GrowthInfo::Instance();
  args.Set("add_coin", gains->coin);
  args.Set("add_unis", GainsText(gains->unis));
  args.Set("add_materials", GainsText(gains->materials));

  // A listener has shown the indicator. Without one the save is the game's own, and an indicator that shows meanwhile
  // belongs to someone else.
  const bool hadListener = static_cast<bool>(onCompleteSendUserInfo);
  ReplyAction onSuccess = [gains, hadListener,
                           onCompleteSendUserInfo = std::move(onCompleteSendUserInfo)](const JsonValue& result) {
    GrowthInfo::Instance().sendingCoin -= gains->coin;
    *gains = {};  // The server has them now, whatever the caller makes of the reply.
    // The money of the reply was taken while these were still on their way.
    SocialInfo::Instance().TakeCoin(result);
    if (hadListener && !onCompleteSendUserInfo) SocialInfo::Instance().StopLoading();
    onCompleteSendUserInfo(result);
  };
  Action putBack = [gains, onAbort] {
    PutBack(gains);
    // Kept for the next run too, which may be the only one to reach the server.
    GrowthInfo::Instance().SaveLocally();
    onAbort();
  };
  const SocialInfo::TurnAction onTurn = [gains](SocialInfo::Turn turn) { Turn(*gains, turn); };
  const Action send = [command = std::move(command), args = std::move(args), onSuccess = std::move(onSuccess),
                       putBack = std::move(putBack), onTurn, hadListener] {
    SocialInfo& shell = SocialInfo::Instance();
    if (hadListener) {
      shell.Service(command, args, onSuccess, putBack, {}, true, onTurn);
    } else {
      shell.ServiceInBackground(command, args, onSuccess, putBack, onTurn);
    }
  };
  // First out of the saved field and the saved gains, or the next start would offer what the server pays for now.
  if (growth.SaveLocally()) return send();
  growth.WhenSaved([send] { SocialInfo::Instance().WhenRoadIsFree(send); },
                   [gains, hadListener, onAbort = std::move(onAbort)] {
                     PutBack(gains);
                     if (hadListener) SocialInfo::Instance().StopLoading();
                     Engine::Instance().Post(onAbort);
                   });
}

void SendGains(std::string command, Form args, ReplyAction onCompleteSendUserInfo, Action onAbort) {
  GrowthInfo& growth = GrowthInfo::Instance();
  const auto gains = std::make_shared<Gains>(std::exchange(growth.addCoin, 0), growth.uniAdd, growth.materialAdd);
  growth.sendingCoin = Saturate<int>(int64_t{growth.sendingCoin} + gains->coin);
  growth.ResetUniAdd();
  growth.ResetMaterialAdd();
  Send(gains, std::move(command), std::move(args), std::move(onCompleteSendUserInfo), std::move(onAbort));
  for (const auto& batch : std::exchange(SetAside::Instance().batches, {})) {
    SocialInfo::Instance().WhenRoadIsFree([batch] { Send(batch, "user/save", {}, {}, {}); });
  }
}

}  // namespace

void GrowthInfo::SendUserInfo(ReplyAction onComplete, Action onAbort) {
  SendGains("user/save", {}, std::move(onComplete), std::move(onAbort));
}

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

int GrowthInfo::UnheardCoin() const { return Saturate<int>(int64_t{addCoin} + sendingCoin); }

bool GrowthInfo::HasGains() const { return addCoin > 0 || !(GainsText(uniAdd) + GainsText(materialAdd)).empty(); }

void GrowthInfo::ResetUniAdd() { uniAdd = ZeroFor(uniOwn); }
void GrowthInfo::ResetMaterialAdd() { materialAdd = ZeroFor(materialOwn); }

}  // namespace urchin
