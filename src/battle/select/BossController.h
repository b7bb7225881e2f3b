#pragma once

#include "engine/core/JsonValue.h"
#include "framework/scenes/BaseController.h"

namespace urchin {

/// The boss scene. It swaps the boss list and the battle behind a black cover, which each of them lifts when ready.
class BossController : public BaseController {
 private:
  void Initialize() override { Init(); }
  void Init();
  void OnClickReturnButton();
  void MoveBattleScene(const JsonValue& _data, int _num);
  void ExecuteMoveBattle();
  void ReturnFromBattle();

  Ref<Node> top;
  Ref<Node> battle;
  // The boss and the party that were chosen, kept while the cover falls.
  JsonValue bossData;
  int num = 0;
};

}  // namespace urchin
