/*
 * Plays the "story" sound when a story scene initialises, and binds that scene's references as
 * optional, on top of those the base controller binds, so that a scene may lack them.
 */
#include "framework/scenes/StartController.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "framework/sound/SocialSound.h"
#include "framework/ui/QlButton.h"

namespace urchin {

URCHIN_COMPONENT(StartController);

void StartController::Bind(Binder<StartController>& bind) {
  bind.Inherit<BaseController>()
      .Optional("filter", &StartController::filter)
      .Optional("page", &StartController::page)
      .Optional("shareText", &StartController::shareText)
      .Optional("shareButton", &StartController::shareButton);
}

void StartController::Initialize() { SocialSound::Instance().Play("story"); }

}  // namespace urchin
