#pragma once

#include "framework/ui/MenuHost.h"

namespace urchin {

/// The menu of the news, the help, the credits and the sound switch.
class LabPage : public MenuHost {
 public:
  static void Bind(Binder<LabPage>& bind);

  void Init(Action _onReturn);

 private:
  void OnClickNewsButton();
  void OnClickHelpButton();
  /// The credits.
  void OnClickQuillonButton();
  void OnClickSoudOnButton();
  void OnClickSoudOffButton();
  void OnClickReturnButton() { Close(); }

  void ShowSoundButton();
  void StoreSound();

  Ref<Node> soundOnButton;
  Ref<Node> soundOffButton;
};

}  // namespace urchin
