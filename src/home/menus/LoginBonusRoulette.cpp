/*
 * Shows the prizes and moves a marker over their slots. Load fills the slots and starts the
 * pictures; StartRoulette keeps the caller's callback, draws a random start and a random first
 * pause, and hands over to a coroutine. When the hops are done, the coroutine plays the marker's
 * stop animation, whose end reports the slot held in position.
 */
#include "home/menus/LoginBonusRoulette.h"

#include "engine/animation/Animation.h"
#include "engine/core/Random.h"
#include "engine/scene/Binder.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/sound/SocialSound.h"
#include "framework/ui/QlButton.h"
#include "framework/util/Converter.h"
#include "home/menus/LoginBonusAnimation.h"

namespace urchin {
namespace {

constexpr float kPrizeSize = 100;

// The pause between two hops, in seconds. It grows at every second hop.
constexpr float kShortestFirstWait = 0.005f;
constexpr float kLongestFirstWait = 0.02f;
constexpr float kSlowdown = 1.5f;
constexpr float kLongestWait = 0.5f;

std::string AmountOf(const JsonValue& prize) {
  return prize["type"].Text() == "coin" ? Converter::GetJpNumeric(prize["count"].Long()) : prize["count"].Text();
}

}  // namespace

URCHIN_COMPONENT(LoginBonusRoulette);

void LoginBonusRoulette::Bind(Binder<LoginBonusRoulette>& bind) {
  bind.Field("main", &LoginBonusRoulette::main)
      .Field("items", &LoginBonusRoulette::items)
      .Field("images", &LoginBonusRoulette::images)
      .Field("getButton", &LoginBonusRoulette::getButton);
}

void LoginBonusRoulette::Load(const JsonValue& _itemsData) {
  const int length = std::min(_itemsData.Count(), static_cast<int>(items.size()));
  for (int i = 0; i < length; ++i) {
    items[i]->Find<Text>("Text").SetText("×" + AmountOf(_itemsData[i]));
    pictures.Add(*images[i], _itemsData[i]["filename"].Text(),
                 [](RawImage& image) { image.FitLongerSide(kPrizeSize); });
  }
  pictures.Start();
}

void LoginBonusRoulette::StartRoulette(Delegate<int> _onComplete) {
  onComplete = std::move(_onComplete);
  node().Get<Animation>().Play();
  // The marker first stands on the slot of the last stop, or slot 0 before any spin. The start
  // drawn next is not shown itself, because the coroutine advances before it places the marker.
  PlaceMarker();
  position = Random::Shared().Range(0, static_cast<int>(items.size()));
  StartRoutine(RouletteCoroutine(Random::Shared().Between(kShortestFirstWait, kLongestFirstWait)));
}

Routine LoginBonusRoulette::RouletteCoroutine(float wait) {
  const int max = static_cast<int>(items.size());
  // Two hops share a pause before it grows. From 0.02 s it takes eight growths to pass 0.5 s (0.02
  // × 1.5^8 ≈ 0.51), so 16 hops; from 0.005 s it takes twelve, so 24. The modulo needs at least
  // one slot.
  for (int count = 1; wait <= kLongestWait; ++count) {
    position = (position + 1) % max;
    PlaceMarker();
    SocialSound::Instance().PlaySe("roulette");
    co_await Seconds(wait);
    if (count % 2 == 0) wait *= kSlowdown;
  }
  // The callback is set before the animation plays, so that its end finds it.
  main->Get<LoginBonusAnimation>().Init(Callback(this, &LoginBonusRoulette::OnComplete));
  main->Get<Animation>().Play();
}

void LoginBonusRoulette::PlaceMarker() { main->position = items[position]->position; }

void LoginBonusRoulette::OnComplete() { onComplete(position); }

}  // namespace urchin
