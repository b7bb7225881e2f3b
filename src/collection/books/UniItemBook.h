#pragma once

#include "collection/GridPage.h"

namespace urchin {

/// Lists the battle items and then the evolution materials that the player holds.
class UniItemBook : public GridPage {
 public:
  void Init(Action _onCompleteLoadPage, Action _onReturn);

 private:
  void OnSuccessGetUnis(const JsonValue& result);
  void SetList(const JsonValue& item);
  void OnClickItem(const JsonValue& item);
};

}  // namespace urchin
