#include "framework/ui/Meter.h"

#include "engine/animation/Animation.h"
#include "engine/scene/Binder.h"

namespace urchin {

URCHIN_COMPONENT(Meter);

void Meter::Bind(Binder<Meter>& bind) { bind.Optional("main", &Meter::main); }

void Meter::OnCreate() {
  if (width > 0) return;
  width = node().size.x;
  height = node().size.y;
  if (!main) main = node().Find("Main");
}

void Meter::Set(float _scale) {
  OnCreate();  // A bar may be set while its page is still hidden.
  node().size = {_scale > 0 ? std::min(_scale, 1.f) * width : 0, height};
  main->position = {};
}

void Meter::SetAndAnimation(float _scale) {
  Set(_scale);
  node().Get<Animation>().Play();
}

}  // namespace urchin
