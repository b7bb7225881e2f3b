#pragma once

#include "engine/scene/Component.h"

namespace urchin {

class Animation;
class Text;

/// The money counter. It rolls up towards the player's money, and drops at once when money is spent.
class CoinStage : public Component {
 public:
  static void Bind(Binder<CoinStage>& bind);

  void Init();
  /// One slice of field time.
  void UpdateCoinStage();

 private:
  static constexpr int c = 3;  // The smallest step of the roll.

  void Show(int amount);

  Ref<Text> coinText;
  Ref<Animation> rolling;
  int tempCoin = 0;
};

}  // namespace urchin
