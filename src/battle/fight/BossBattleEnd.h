#pragma once

#include "engine/scene/Node.h"

namespace urchin {

/// The result panel. It fades in, plays the win or the loss, and then offers the way back.
class BossBattleEnd : public Component {
 public:
  static void Bind(Binder<BossBattleEnd>& bind);

  void Init(bool _isWon, Action _onReturn);

 private:
  void OnCompleteTween();
  void ButtonActive() { button->SetActive(true); }
  void OnClickReturnButton() { CallOnce(onReturn); }

  Ref<Node> button;
  Ref<Node> anim;
  bool isWon = false;
  Action onReturn;
};

}  // namespace urchin
