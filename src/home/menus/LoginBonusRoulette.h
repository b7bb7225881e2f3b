#pragma once

#include <vector>

#include "engine/core/JsonValue.h"
#include "engine/scene/Component.h"
#include "framework/ui/PictureChain.h"

namespace urchin {

class QlButton;

/// The wheel of prizes: a marker hops from slot to slot, ever more slowly, until it stops.
class LoginBonusRoulette : public Component {
 public:
  static void Bind(Binder<LoginBonusRoulette>& bind);

  /// Prizes beyond the last slot are left out.
  void Load(const JsonValue& _itemsData);
  /// `_onComplete` gets the slot on which the marker has stopped.
  void StartRoulette(Delegate<int> _onComplete);

  Ref<QlButton> getButton;

 private:
  Routine RouletteCoroutine(float wait);
  void PlaceMarker();
  void OnComplete();

  Ref<Node> main;
  std::vector<Ref<Node>> items;
  std::vector<Ref<ImageLoader>> images;
  int position = 0;
  PictureChain pictures;
  Delegate<int> onComplete;
};

}  // namespace urchin
