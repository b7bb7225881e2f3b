/*
 * Registers Blocker as a component; its behaviour is inline in the class.
 */
#include "engine/ui/Blocker.h"

#include "engine/scene/Binder.h"

namespace urchin {

URCHIN_COMPONENT(Blocker);

}  // namespace urchin
