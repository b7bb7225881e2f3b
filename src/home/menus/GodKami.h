#pragma once

#include "framework/ui/HostedPage.h"

namespace urchin {

class Text;

/// Hires the entrusted god, three hours at a time.
class GodKami : public HostedPage {
 public:
  static void Bind(Binder<GodKami>& bind);

  void Init(Action _onReturn, Action _onCompleteLoad);

 private:
  void OnUpdate() override;
  void OnSuccess(const JsonValue& _result);
  void OnClickExecuteButton();
  void OnSuccessUpgrade(const JsonValue& _result);

  Ref<Text> coinText;
  Ref<Text> costText;
  Ref<Text> motivationText;
  Ref<Text> commentText;
  Ref<Text> restText;
  int cost = 1000;
};

}  // namespace urchin
