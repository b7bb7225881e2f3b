#pragma once

#include "collection/GridPage.h"
#include "collection/Records.h"

namespace urchin {

/// Lists the summoned beasts that the player owns.
class SummonBook : public GridPage {
 public:
  void Init(Action _onCompleteLoadPage, Action _onReturn);

 private:
  void OnSuccessGetUnis(const JsonValue& result);
  void OnClickItem(const SummonRecord& summon);
};

}  // namespace urchin
