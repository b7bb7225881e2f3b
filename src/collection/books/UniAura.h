#pragma once

#include "collection/GridPage.h"

namespace urchin {

/// Lists the auras that the player owns.
class UniAura : public GridPage {
 public:
  void Init(Action _onCompleteLoadPage, Action _onReturn);

 private:
  void OnSuccessGetAuras(const JsonValue& result);
  void OnClickUni(int index);

  JsonValue aurasData;
};

}  // namespace urchin
