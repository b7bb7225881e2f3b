#pragma once

#include <cstdint>

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "framework/data/ImageLoader.h"
#include "framework/ui/Meter.h"

namespace urchin {

/// What the boss and the party's sea urchins share: a strength, a name over an hp bar, and a pace of attack.
class BattleActor : public Component {
 public:
  static void Bind(Binder<BattleActor>& bind);

  bool IsLiving() const { return hp > 0; }

  int64_t hp = 0;  ///< The last hit may take it below 0.
  int64_t hpMax = 0;
  int64_t atk = 0;
  int64_t def = 0;
  int attr = 0;

 protected:
  void SetHp(int64_t value);
  void ReturnIdle() { animator->SetTrigger("Idle"); }

  Ref<RawImage> hpFrame;
  Ref<Text> nameText;
  Ref<ImageLoader> image;
  Ref<Animator> animator;

  // From one attack to the next, and until the next: taps for a sea urchin, milliseconds for the boss.
  int rapid = 0;
  int rest = 0;

 private:
  void OnCreate() override;

  Ref<Meter> hpMeter;
};

}  // namespace urchin
