#pragma once

#include "engine/core/JsonValue.h"
#include "engine/scene/Component.h"

namespace urchin {

class LoginBonusRoulette;

/// The day's first page: one spin of the roulette, and a second for watching a video.
class LoginBonus : public Component {
 public:
  static void Bind(Binder<LoginBonus>& bind);

  /// The opener stops field time; closing this page lets it run again.
  void Init(const JsonValue& _itemsData, Action _onReturn);

 private:
  void StartRoulette();
  void OnCompleteRoulette(int _i);
  void OnClickGetButton(int slot);
  void OnSuccessAddBonus(const JsonValue& _result);
  void OnAbortAddBonus();

  void ShowAlert();
  void OnClickYes() { ShowAds(); }
  void OnClickNo() { OnReturn(); }
  void ShowAds();
  void ShowedAd();

  void OnReturn();
  void OnCompeteReturn();

  Ref<Node> leaveButton;  // Offered only once a claim has failed.
  Ref<LoginBonusRoulette> roulette;
  Ref<Node> alert;
  int count = 0;  // Spins started.
  Action onReturn;
};

}  // namespace urchin
