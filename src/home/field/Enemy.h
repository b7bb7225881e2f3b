#pragma once

#include "engine/scene/Component.h"

namespace urchin {

class EnemyMain;
class Uni;

/// In the order of the enemy tables of GrowthConfig.
enum class EnemyKind { Same, Alpaca, Squid, Ama, Taro };

/// The kinds up to the squid hold a god captive. They are also the ones that the entrusted god fights.
inline constexpr int kGodHoldingKinds = static_cast<int>(EnemyKind::Squid) + 1;

/// One raider of the field. It keeps destroying sea urchins until it has been tapped often enough.
class Enemy : public Component {
 public:
  /// Draws its kind.
  void Init(Delegate<EnemyKind> _onCompleteDefeatEnemy);
  /// One slice of field time.
  void UpdateEnemy();

  EnemyKind Kind() const { return static_cast<EnemyKind>(type); }

 private:
  void AtackFrame();
  void Atack();
  void ExecuteAtack();
  static void DestroyUni(Uni& victim);
  void OnMouseDownEnemy();
  void ExecuteDefeat();
  void OnCompleteDefeat();

  Delegate<EnemyKind> onCompleteDefeatEnemy;
  Ref<EnemyMain> main;
  Ref<Node> hp;
  int type = 0;
  int hpRest = 0;           // In taps.
  int atackRest = 0;        // Field time until the next attack is due.
  bool isAtacking = false;  // From the start of an attack up to its blow.
  bool isDefeated = false;
};

}  // namespace urchin
