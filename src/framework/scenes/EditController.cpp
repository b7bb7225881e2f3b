/*
 * Binds three node references as optional ones and does nothing else with them.
 */
#include "framework/scenes/EditController.h"

#include "engine/scene/Binder.h"

namespace urchin {

URCHIN_COMPONENT(EditController);

void EditController::Bind(Binder<EditController>& bind) {
  bind.Optional("bulletPrefab", &EditController::bulletPrefab)
      .Optional("start", &EditController::start)
      .Optional("end", &EditController::end);
}

}  // namespace urchin
