#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace urchin {

/// Base of the scene controllers. It hands its scene's stage and canvas over to the shell's persistent stage and
/// camera, and takes them away again when the scene is unloaded.
class BaseController : public Component {
 public:
  static void Bind(Binder<BaseController>& bind);

  /// Destroys the stage and this controller.
  void Dispose();

 protected:
  /// Builds the screen, on the controller's first frame.
  virtual void Initialize() {}
  /// The scene has been unloaded; its nodes still exist.
  virtual void Remove() {}

  Ref<Node> BaseStage;
  Ref<Node> canvas;

 private:
  void OnCreate() final;
  void OnStart() final { Initialize(); }
  void UnLoadScene(const std::string& scene);

  Ref<Node> sceneCamera;
};

}  // namespace urchin
