#pragma once

#include <vector>

#include "engine/core/JsonValue.h"
#include "engine/scene/Component.h"
#include "framework/ui/PictureChain.h"

namespace urchin {

/// The rewards that the server keeps for the player, to be received one by one or all at once.
class PresentBox : public Component {
 public:
  static void Bind(Binder<PresentBox>& bind);

  /// If the box is empty or cannot be had, the page returns and removes itself without loading.
  void Init(Action _onCompleteLoad, Action _onReturn);

 private:
  void OnSuccess(const JsonValue& _result);
  void OnAbort();
  void SetList();
  void SetPresentList(const JsonValue& present, int index);
  void Dispose();

  void OnClickGetButton(int index);
  void OnSuccessGet(int index, const JsonValue& _result);
  void OnClickGetsButton();
  void OnSuccessGets(const JsonValue& _result);

  void OnClickReturnButton();
  void Leave(int presentsLeft);

  Ref<Node> scroll;
  std::vector<JsonValue> datas;
  PictureChain pictures;
  Action onCompleteLoad;
  Action onReturn;
};

}  // namespace urchin
