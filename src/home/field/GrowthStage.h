#pragma once

#include <vector>

#include "engine/core/JsonValue.h"
#include "engine/scene/Component.h"

namespace urchin {

class CoinStage;
class EnemyStage;
class GodsStage;
class KamiStage;
class SplayStage;
class UniStage;

/// The field's time engine. It replays the server time that has passed through the stages, slice by slice: a few
/// milliseconds in live play, and hours after the player was away.
class GrowthStage : public Component {
 public:
  static void Bind(Binder<GrowthStage>& bind);

  /// Starts the stages from the reply to "top/top".
  void Init(const JsonValue& result);
  /// Catches up with the time away, one step to a frame.
  void InitUpdate(Action _onCompleteInitUpdate);
  /// One step. False when it replayed only a part of a long gap.
  bool UpdateStage();

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnPause(bool isPaused) override;

  Routine CatchUp();
  void UpdateSlice();

  void ExecuteWorkingOfGod();
  void SendWorkingOfGod(const std::vector<int>& dlist);
  void OnSuccessSendWorkingOfGod(const std::vector<int>& dlist, const JsonValue& result);

  Ref<UniStage> uniStage;
  Ref<SplayStage> splayStage;
  Ref<CoinStage> coinStage;
  Ref<EnemyStage> enemyStage;
  Ref<GodsStage> godsStage;
  Ref<KamiStage> kamiStage;

  Action onCompleteInitUpdate;
  int counter = 0;  // Frames since the last step.
};

}  // namespace urchin
