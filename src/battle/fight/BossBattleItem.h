#pragma once

#include "battle/fight/BattleSlot.h"
#include "engine/core/JsonValue.h"

namespace urchin {

/// The ids of the battle items, by whom they heal.
enum class HealKind { One = 1, Three = 2, All = 3 };

/// A slot that holds a heal item.
class BossBattleItem : public BattleSlot {
 public:
  /// Without arguments, empties the slot.
  void Init(const JsonValue& itemData = {}, Delegate<BossBattleItem&> _useItem = {});
  HealKind Kind() const { return static_cast<HealKind>(id); }

 private:
  void Use() override { useItem(*this); }

  Delegate<BossBattleItem&> useItem;
};

}  // namespace urchin
