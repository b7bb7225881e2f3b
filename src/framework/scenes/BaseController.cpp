/*
 * Moves the stage and the controller of a new scene under the shell's main stage, lets its canvas
 * use the shell's camera, and clears up when a scene is unloaded.
 */
#include "framework/scenes/BaseController.h"

#include "engine/Engine.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Binder.h"
#include "framework/scenes/PageManager.h"
#include "framework/shell/SocialConfig.h"
#include "framework/shell/SocialInfo.h"
#include "framework/ui/PrefabManager.h"

namespace urchin {

void BaseController::Bind(Binder<BaseController>& bind) {
  bind.Field("BaseStage", &BaseController::BaseStage)
      .Field("canvas", &BaseController::canvas)
      .Field("sceneCamera", &BaseController::sceneCamera);
}

void BaseController::OnCreate() {
  Engine::Instance().targetFrameRate = SocialConfig::fps;
  SceneTree::Instance().WhenSceneUnloaded(Callback(this, &BaseController::UnLoadScene));
  const SocialInfo& shell = SocialInfo::Instance();
  BaseStage->SetParent(*shell.mainStage);
  node().SetParent(*shell.mainStage);
  canvas->Get<Canvas>().camera = shell.mainCamera;
  sceneCamera->Destroy();
  PrefabManager::Instance().dispose();
}

void BaseController::UnLoadScene(const std::string& /*scene*/) {
  // While IsSurface holds, the stage and this node stay, but Remove runs all the same.
  if (!PageManager::Instance().IsSurface) Dispose();
  Remove();
}

// Since OnCreate both hang under the shell's stage and not in their own scene, so each is
// destroyed here by hand.
void BaseController::Dispose() {
  BaseStage->Destroy();
  node().Destroy();
}

}  // namespace urchin
