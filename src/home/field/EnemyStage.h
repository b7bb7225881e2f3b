#pragma once

#include "engine/scene/Component.h"

namespace urchin {

class JsonValue;
enum class EnemyKind;

/// Now and then sends an enemy onto the field, and asks for the god that a beaten one held.
class EnemyStage : public Component {
 public:
  /// Enemies are not saved, so there is nothing to restore.
  void Init() {}
  /// One slice of field time.
  void UpdateStage();

 private:
  void OnCreate() override;
  void UpdateMaking();
  void MakeEnemy();
  void OnCompleteDefeatEnemy(EnemyKind kind);
  void OnSuccessGetGods(const JsonValue& _result);
};

}  // namespace urchin
