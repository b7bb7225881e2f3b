/*
 * Works out the places of the stars and then creates them one at a time in a routine, with a short
 * pause after each.
 */
#include "heaven/gacha/GachaRareAnimation.h"

#include "engine/scene/Binder.h"
#include "framework/ui/PrefabManager.h"
#include "heaven/gacha/StarRow.h"

namespace urchin {
namespace {

constexpr float kStarSpacing = 120;
constexpr float kSecondsToAStar = 0.1f;

}  // namespace

URCHIN_COMPONENT(GachaRareAnimation);

void GachaRareAnimation::Set(int _rare) {
  rare = _rare;
  pos = StarRow(rare, kStarSpacing);
  StartRoutine(Reveal());
}

Routine GachaRareAnimation::Reveal() {
  // Also bounded by the places, so a rarity above what StarRow gives cannot read past the end.
  while (count < rare && count < std::ssize(pos)) {
    Instantiate(PrefabManager::StarAnimatin(), node()).position = {pos[count++], 0};
    co_await Seconds(kSecondsToAStar);
  }
}

}  // namespace urchin
