/*
 * Chooses how a shot looks and then drops pieces of its trail as it flies. Init has to come first,
 * because without a trail prefab OnUpdate merely counts frames.
 */
#include "battle/fight/Bullet.h"

#include "battle/fight/BattleEffects.h"
#include "engine/scene/Binder.h"
#include "engine/ui/RawImage.h"
#include "framework/ui/PrefabManager.h"

namespace urchin {
namespace {

constexpr int kFramesPerTrailPiece = 5;

}  // namespace

URCHIN_COMPONENT(Bullet);

void Bullet::Init(int _attr, const Ref<Node>& aura) {
  attr = _attr;
  const bool isTap = attr < 0;
  // A missing aura and an aura without a texture both fall through to the ordinary bullet.
  if (const Picture picture = aura ? aura->Get<RawImage>().texture : nullptr) {
    main = Instantiate(PrefabManager::BossBattleAura(), node());
    main->Get<RawImage>().texture = picture;
  } else {
    main = Instantiate(isTap ? PrefabManager::BulletEffect() : PrefabManager::GetUniBulletEffect(attr), node());
  }
  effectPrafab = isTap ? PrefabManager::BulletParEffect() : PrefabManager::GetUniBulletParEffect(attr);
}

void Bullet::OnUpdate() {
  // Pieces appear at frames 0, 5, 10 and so on. They hang on the parent, so they stay behind when
  // the bullet moves.
  if (effectPrafab && count % kFramesPerTrailPiece == 0) SpawnEffect(effectPrafab, *node().Parent(), node().position);
  ++count;
}

}  // namespace urchin
