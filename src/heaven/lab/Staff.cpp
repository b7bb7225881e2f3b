/*
 * Stores the return callback; the page requests and fills in nothing.
 */
#include "heaven/lab/Staff.h"

#include "engine/scene/Binder.h"

namespace urchin {

URCHIN_COMPONENT(Staff);

void Staff::Init(Action _onReturn) { onReturn = std::move(_onReturn); }

}  // namespace urchin
