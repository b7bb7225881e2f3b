#pragma once

#include "framework/ui/HostedPage.h"
#include "framework/ui/PictureChain.h"

namespace urchin {

class Button;
class QlSwipe;

/// The store of the gods and festivals that the player holds, one to a page, and the button that calls one.
class GodGods : public HostedPage {
 public:
  static void Bind(Binder<GodGods>& bind);

  /// `_onClose` closes the whole menu after a call.
  void Init(Action _onCompleteLoadPage, Action _onReturn, Action _onClose);

 private:
  void OnSuccessGetGods(const JsonValue& _result);
  Node& MakeRow(const JsonValue& entry);
  void OnClickCallButton();
  /// At least one of the god's own species could appear on the field right now.
  static bool IsEnabledGods(int _gods_id);
  void ExecuteCall(const JsonValue& entry);
  void OnSuccessRemoveGods(const JsonValue& entry, const JsonValue& _result);

  Ref<QlSwipe> swipe;
  Ref<Button> callButton;
  Ref<Node> emptyNote;
  Action onClose;
  JsonValue godsData;
  PictureChain pictures;
};

}  // namespace urchin
