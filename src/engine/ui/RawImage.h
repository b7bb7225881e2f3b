#pragma once

#include "engine/render/Painter.h"
#include "engine/ui/Graphic.h"

namespace urchin {

/// Shows a picture that code chooses or downloads, and nothing while it has none.
class RawImage : public Graphic {
 public:
  static void Bind(Binder<RawImage>& bind);

  /// Makes the rectangle as large as the picture.
  void SetNativeSize();
  /// Gives the rectangle the picture's shape, with its longer side that long.
  void FitLongerSide(float length);

  void Draw(Painter& painter, const DrawState& state) override;

  Picture texture;
  bool keepAspect = false;  ///< Shows the picture undistorted, centred in the rectangle.
  Blend blend = Blend::Normal;

 protected:
  /// A node without a size of its own takes that of its picture.
  void OnCreate() override;
};

/// Starts decoding the pictures that the active part of `root` shows, for a page that is built out of view and shown
/// once it has loaded. A picture that is already decoded or uploaded is left alone.
void PrefetchPictures(const Node& root);

}  // namespace urchin
