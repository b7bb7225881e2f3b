/*
 * Draws one texture over its node's rectangle, stretched or at its own proportions. The sizing
 * methods do nothing without a texture, so a picture that arrives after OnCreate needs its own
 * call to them.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/Texture.h"
#include "engine/scene/Binder.h"

namespace urchin {

URCHIN_COMPONENT(RawImage);

void RawImage::Bind(Binder<RawImage>& bind) {
  bind.Inherit<Graphic>()
      .Field("picture", &RawImage::texture)
      .Field("keepAspect", &RawImage::keepAspect)
      .Choice("blend", &RawImage::blend, {{"normal", Blend::Normal}, {"additive", Blend::Additive}});
}

void RawImage::OnCreate() {
  if (node().size == Vec2{}) SetNativeSize();
}

void RawImage::SetNativeSize() {
  if (texture) node().size = texture->Size();
}

void RawImage::FitLongerSide(float length) {
  // A picture of 400 by 200 with a length of 100 is scaled by 0.25, to 100 by 50.
  if (texture) node().size = texture->Size() * (length / std::max(texture->Size().x, texture->Size().y));
}

void RawImage::Draw(Painter& painter, const DrawState& state) {
  Rect target = node().LocalRect();
  if (!texture || target.IsEmpty()) return;
  const Vec2 native = texture->Size();
  if (keepAspect) {
    // The tighter axis decides: a picture of 100 by 100 in 300 by 200 is scaled by 2 and leaves 50
    // free on either side.
    const Vec2 half = native * std::min(node().size.x / native.x, node().size.y / native.y) / 2;
    target = {target.Centre() - half, target.Centre() + half};
  }
  painter.DrawPicture(state, *texture, {{}, native}, target, color, blend);
}

void PrefetchPictures(const Node& root) {
  // An inactive node ends the walk for its whole subtree.
  if (!root.IsActive()) return;
  for (const auto& component : root.Components()) {
    if (const auto* image = dynamic_cast<const RawImage*>(component.get()); image && image->texture) {
      image->texture->Prefetch();
    }
  }
  for (const auto& child : root.Children()) PrefetchPictures(*child);
}

}  // namespace urchin
