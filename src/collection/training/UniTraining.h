#pragma once

#include "collection/GridPage.h"

namespace urchin {

/// Lists the player's sea urchins with their levels, and marks those that can level up.
class UniTraining : public GridPage {
 public:
  void Init(Action _onCompleteLoadPage, Action _onReturn);

 private:
  void OnSuccessGetUnis(const JsonValue& result);
  void OnClickUni(int index);
  void OnReturnFromDetail(int index);
  void OnClickReturnButton() override;

  JsonValue unisData;  // The card changes its record in place.
};

}  // namespace urchin
