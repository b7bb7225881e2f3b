#include "home/field/EnemyImage.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"

namespace urchin {

URCHIN_COMPONENT(EnemyImage);

void EnemyImage::Bind(Binder<EnemyImage>& bind) {
  bind.Field("hp", &EnemyImage::hp).Handler("AtackFrame", &EnemyImage::AtackFrame);
}

void EnemyImage::Stop() { node().Get<Animator>().speed = 0; }

void EnemyImage::Play() { node().Get<Animator>().speed = 1; }

void EnemyImage::OnLayout() { hp->position.x = node().position.x; }

}  // namespace urchin
