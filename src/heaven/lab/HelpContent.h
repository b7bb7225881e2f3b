#pragma once

#include "engine/core/JsonValue.h"
#include "engine/scene/Component.h"
#include "framework/ui/PictureChain.h"

namespace urchin {

class QlSwipe;

/// The pager of help pictures, one to a topic. It keeps them loaded and waits out of view between showings.
class HelpContent : public Component {
 public:
  static void Bind(Binder<HelpContent>& bind);

  void Set(const JsonValue& _datas);
  void Show(int _page, Action _onReturn);

 private:
  void OnClickReturnButton();

  Ref<QlSwipe> swipe;
  PictureChain pictures;
  Action onReturn;
};

}  // namespace urchin
