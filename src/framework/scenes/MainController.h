#pragma once

#include "engine/scene/Component.h"

namespace urchin {

struct Configuration;

/// The boot: stores the settings, switches sound, opens the local database and changes to the title.
class MainController : public Component {
 public:
  static void Bind(Binder<MainController>& bind);

  /// Starts the game on a fresh engine.
  static void Boot(const Configuration& configuration);

 private:
  void OnStart() override;
  void OnOpened();
};

}  // namespace urchin
