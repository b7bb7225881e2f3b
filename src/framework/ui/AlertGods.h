#pragma once

#include "engine/core/JsonValue.h"
#include "engine/scene/Component.h"

namespace urchin {

/// The offer on a reward dialog to watch a video for a chance at the princess or some money.
class AlertGods : public Component {
 public:
  static void Bind(Binder<AlertGods>& bind);

  /// `_onClickAlert` closes `_alert` for the video; `_onComplete` is that dialog's own callback, which the offer then
  /// runs in its place.
  void SetAdsButton(bool _enabled, Delegate<Node&> _onClickAlert, Node& _alert, Action _onComplete);

 private:
  void OnClickAdsButton();

  // These run after the dialog is gone, so they carry its callback along.
  static void GetOtohime(const Action& onComplete);
  static void OnSuccessGetGods(const Action& onComplete, const JsonValue& _result);
  static void EndOffer(const Action& onComplete);

  Delegate<Node&> onClickAlert;
  Ref<Node> alert;
  Action onComplete;
};

}  // namespace urchin
