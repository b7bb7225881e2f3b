#pragma once

#include <gmock/gmock.h>

#include "framework/data/DBManager.h"
#include "home/field/Uni.h"
#include "home/state/GrowthInfo.h"
#include "support/FieldSteps.h"
#include "support/GameTest.h"

namespace urchin::test {

/// Plays on the home field.
class FieldTest : public GameTest {
 protected:
  // Species 1 and 2 pay these. With species 3 they make the first series.
  static constexpr int kReward1 = 10;
  static constexpr int kReward2 = 12;
  // Slots that lie well apart.
  static constexpr int kLeft = 47;
  static constexpr int kRight = 44;
  static constexpr int kTop = 12;

  static GrowthInfo& Growth() { return GrowthInfo::Instance(); }
  /// Knows species 1 and 2 and material 1, so that harvesting them opens no dialog.
  static PlayerSeed Regular() { return Player().WithUni(1).WithUni(2).WithMaterial(1); }
  static PendingUni Material(int slot) { return {.id = 1, .num = slot, .kind = UniKind::Material}; }
  static PendingUni AdUni(int slot) { return {.num = slot, .level = Uni::kRipe, .kind = UniKind::Ad}; }

  void StartWith(const std::vector<PendingUni>& field, const PlayerSeed& player = Regular()) {
    StartWithField(*this, player, field);
  }
  void Touch(int slot) { TouchSlot(*this, slot); }

  /// Null for a free slot.
  static Uni* At(int slot) {
    for (const Ref<Uni>& object : Growth().unis) {
      if (object->num == slot) return object.get();
    }
    return nullptr;
  }
  static int RipeCount() {
    return static_cast<int>(
        std::ranges::count_if(Growth().unis, [](const Ref<Uni>& object) { return object->level == Uni::kRipe; }));
  }
  static bool IsRunning() { return Growth().isGrowth && !Growth().theWorld && !Shell().IsLoading(); }

  int ServerCoin() { return AskServer("top/heaven")["user"]["coin"].Int(); }
};

}  // namespace urchin::test
