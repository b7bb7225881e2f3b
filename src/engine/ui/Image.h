#pragma once

#include "engine/ui/RawImage.h"

namespace urchin {

/// A picture of a template, plain or nine-sliced. Without a picture it fills its rectangle with its colour.
class Image : public RawImage {
 public:
  static void Bind(Binder<Image>& bind);

  void Draw(Painter& painter, const DrawState& state) override;

 private:
  Vec2 border;  // The unstretched margin at the left and right, and at the top and bottom, in picture pixels.
};

}  // namespace urchin
