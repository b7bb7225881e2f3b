/*
 * Puts copies of effect prefabs into the scene, each function building on the one before: a number
 * is a front effect with its text set, and a front effect is an effect whose parent is the front
 * canvas.
 */
#include "battle/fight/BattleEffects.h"

#include "engine/ui/Text.h"
#include "framework/shell/SocialInfo.h"
#include "framework/util/Converter.h"

namespace urchin {

Node& SpawnEffect(const Prefab& prefab, Node& parent, Vec2 position) {
  Node& effect = Instantiate(prefab, parent);
  effect.position = position;
  return effect;
}

Node& SpawnFrontEffect(const Prefab& prefab, Vec2 position) {
  return SpawnEffect(prefab, *SocialInfo::Instance().frontCanvas, position);
}

Node& SpawnNumber(const Prefab& prefab, Vec2 position, int64_t amount) {
  Node& number = SpawnFrontEffect(prefab, position);
  number.Find<Text>("Text").SetText(Converter::GetJpNumeric(amount));
  return number;
}

}  // namespace urchin
