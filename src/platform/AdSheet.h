#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace urchin {

/// Makes a template of "Prefabs/Platform/" a layer of its own that outlasts scene changes.
Node& OpenPlatformLayer(std::string_view name);

/// A full-screen advert, or the store's sheet. Its template says when it is dismissed and when it has reached its end.
class AdSheet : public Component {
 public:
  static void Bind(Binder<AdSheet>& bind);

  Action onDismissed;
  Action onFinished;

 private:
  void Dismiss() { Close(onDismissed); }
  void Finish() { Close(onFinished); }
  void Close(const Action& notice);
};

}  // namespace urchin
