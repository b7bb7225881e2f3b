/*
 * Moves a displayed amount towards SocialInfo's Coin, one step for each call of UpdateCoinStage.
 * tempCoin is the amount on screen, and Show keeps it and the text together.
 */
#include "home/field/CoinStage.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "framework/shell/SocialInfo.h"
#include "framework/util/Converter.h"

namespace urchin {
namespace {

/// Each step closes this fraction of the gap.
constexpr float kGapDivisor = 30;

}  // namespace

URCHIN_COMPONENT(CoinStage);

void CoinStage::Bind(Binder<CoinStage>& bind) {
  bind.Field("coinText", &CoinStage::coinText).Field("rolling", &CoinStage::rolling);
}

void CoinStage::Init() { Show(SocialInfo::Instance().Coin); }

void CoinStage::UpdateCoinStage() {
  const int coin = SocialInfo::Instance().Coin;
  if (coin < tempCoin) Show(coin);
  if (coin == tempCoin) return;
  const int64_t gap = int64_t{coin} - tempCoin;
  // A gap of 300 gives a step of 10. A gap of 10 would give a third of a coin and stall, so c sets
  // a floor of 3.
  const int step = std::max(Saturate<int>(static_cast<float>(gap) / kGapDivisor), c);
  // The last step lands exactly on the target: with a gap of 2, the step of 3 is too long and coin
  // itself is shown.
  Show(step < gap ? tempCoin + step : coin);
  if (!rolling->IsPlaying()) rolling->Play();
}

void CoinStage::Show(int amount) {
  tempCoin = amount;
  coinText->SetText(Converter::GetCommaNumeric(amount));
}

}  // namespace urchin
