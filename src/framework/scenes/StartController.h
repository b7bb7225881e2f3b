#pragma once

#include "engine/core/JsonValue.h"
#include "framework/scenes/BaseController.h"

namespace urchin {

class QlButton;
class Text;

/// The controller for a scene that shows nothing but a story. The shipped scenes play their stories as pages.
class StartController : public BaseController {
 public:
  static void Bind(Binder<StartController>& bind);

  Ref<Node> filter;
  Ref<Node> page;
  Ref<Text> shareText;
  Ref<QlButton> shareButton;
  JsonValue shareData;

 private:
  void Initialize() override;
};

}  // namespace urchin
