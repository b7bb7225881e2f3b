#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/core/Numbers.h"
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

void PutBack(const Gains& gains) {
  GrowthInfo& growth = GrowthInfo::Instance();
  growth.sendingCoin -= gains.coin;
  growth.addCoin = Saturate<int>(int64_t{growth.addCoin} + gains.coin);
  for (const auto& [id, count] : gains.unis) growth.uniAdd[id] += count;
  for (const auto& [id, count] : gains.materials) growth.materialAdd[id] += count;
}

void SendGains(std::string command, Form args, ReplyAction onCompleteSendUserInfo, Action onAbort) {
  GrowthInfo& growth = GrowthInfo::Instance();
  const auto gains = std::make_shared<Gains>(std::exchange(growth.addCoin, 0), growth.uniAdd, growth.materialAdd);
  growth.sendingCoin = Saturate<int>(int64_t{growth.sendingCoin} + gains->coin);
  growth.ResetUniAdd();
  growth.ResetMaterialAdd();
  args.Set("add_coin", gains->coin);
  args.Set("add_unis", GainsText(gains->unis));
  args.Set("add_materials", GainsText(gains->materials));

  // A listener has shown the indicator. Without one the save is the game's own, and an indicator that shows meanwhile
  // belongs to someone else.
  const bool hadListener = static_cast<bool>(onCompleteSendUserInfo);
  SocialInfo& shell = SocialInfo::Instance();
  // First out of the saved field and the saved gains, or the next start would offer what the server pays for now.
  if (!growth.SaveLocally()) {
    PutBack(*gains);
    if (hadListener) shell.StopLoading();
    Engine::Instance().Post(std::move(onAbort));
    return;
  }
  ReplyAction onSuccess = [gains, hadListener,
                           onCompleteSendUserInfo = std::move(onCompleteSendUserInfo)](const JsonValue& result) {
    GrowthInfo::Instance().sendingCoin -= gains->coin;
    *gains = {};  // The server has them now, whatever the caller makes of the reply.
    // The money of the reply was taken while these were still on their way.
    SocialInfo::Instance().TakeCoin(result);
    if (hadListener && !onCompleteSendUserInfo) SocialInfo::Instance().StopLoading();
    onCompleteSendUserInfo(result);
  };
  Action putBack = [gains, onAbort = std::move(onAbort)] {
    PutBack(*gains);
    // Kept for the next run too, which may be the only one to reach the server.
    GrowthInfo::Instance().SaveLocally();
    onAbort();
  };
  if (hadListener) {
    shell.Service(std::move(command), std::move(args), std::move(onSuccess), std::move(putBack));
  } else {
    shell.ServiceInBackground(std::move(command), std::move(args), std::move(onSuccess), std::move(putBack));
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
