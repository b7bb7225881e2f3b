/*
 * Fills a rectangle, draws the picture plainly or cuts it into nine slices, depending on whether a
 * texture and a border are set.
 */
#include "engine/ui/Image.h"

#include "engine/render/Texture.h"
#include "engine/scene/Binder.h"

namespace urchin {

URCHIN_COMPONENT(Image);

void Image::Bind(Binder<Image>& bind) { bind.Inherit<RawImage>().Field("border", &Image::border); }

void Image::Draw(Painter& painter, const DrawState& state) {
  const Rect target = node().LocalRect();
  if (target.IsEmpty()) return;
  if (!texture) return painter.FillRect(state, target, color, blend);
  if (border == Vec2{}) return RawImage::Draw(painter, state);

  // Where the rectangle is too small for two corners, they shrink in proportion.
  const auto fit = [](float length, float margin) { return margin > 0 ? length / (2 * margin) : 1; };
  // One factor scales both axes: a border of 20 by 10 in a node 30 wide and 100 high gives 30 / 40
  // = 0.75, so corners of 15 by 7.5.
  const Vec2 corner = border * std::min({1.f, fit(node().size.x, border.x), fit(node().size.y, border.y)});
  const Vec2 native = texture->Size();
  const float xs[] = {target.min.x, target.min.x + corner.x, target.max.x - corner.x, target.max.x};
  // Runs downwards from the largest y, which the picture's row 0 meets; hence ys[row + 1] is a
  // slice's minimum.
  const float ys[] = {target.max.y, target.max.y - corner.y, target.min.y + corner.y, target.min.y};
  const float us[] = {0, border.x, native.x - border.x, native.x};
  const float vs[] = {0, border.y, native.y - border.y, native.y};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect slice{{xs[column], ys[row + 1]}, {xs[column + 1], ys[row]}};
      // Shrunken corners meet, which leaves nothing between them to stretch.
      if (slice.IsEmpty()) continue;
      painter.DrawPicture(state, *texture, {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}}, slice, color, blend);
    }
  }
}

}  // namespace urchin
