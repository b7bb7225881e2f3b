#pragma once

#include "engine/scene/Component.h"

namespace urchin {

class GachaLineUp;
class JsonValue;

/// The start-up notice of the gacha's line-up, with a short cut to the gacha.
class GachaInfo : public Component {
 public:
  static void Bind(Binder<GachaInfo>& bind);

  /// `result` holds "summons" and "auras". Leaving the gacha page closes the notice too.
  void Init(const JsonValue& result, Action _onReturn);

 private:
  void OnClickShowButton();
  void OnCompleteLoadGacah();
  void OnReturnFromGacha() { OnClickReturnButton(); }
  void OnClickReturnButton();

  Ref<GachaLineUp> lineUp;
  Ref<Node> gacha;
  Action onReturn;
};

}  // namespace urchin
