#pragma once

#include <optional>

#include "engine/animation/Easing.h"
#include "engine/scene/Node.h"

namespace urchin {

/// Where a tween leads, in the target's own terms. What is not named stays as it was at the start.
struct TweenValues {
  std::optional<float> delay;  ///< In whole frames.
  std::optional<float> x;
  std::optional<float> y;
  std::optional<float> scaleX;
  std::optional<float> scaleY;
  std::optional<float> width;
  std::optional<float> height;
  std::optional<float> alpha;  ///< Of the target's own CanvasGroup.
};

/// The state of one running tween. Every step writes every channel.
class Tween {
 public:
  /// Captures the start values.
  void Execute(Node& node, int frames, Easing easing, const TweenValues& value);
  /// One step with `rest` to go; gives how many are left then.
  int Animation(int rest);
  bool HasTarget() const { return static_cast<bool>(target); }

 private:
  struct Pose {
    Vec2 position;
    Vec2 scale;
    Vec2 size;
    float alpha = 0;
  };

  template <class Value>
  Value ConvertTempValue(Value start, Value diff, int rest) const {
    return start + diff * curve(static_cast<float>(frame - rest) / static_cast<float>(frame));
  }
  void Place(Vec2 position, Vec2 scale, Vec2 size) const;
  void onComplete() const { Place(to.position, to.scale, to.size); }

  Easing curve;
  Ref<Node> target;
  int frame = 0;
  int delay = 0;
  Pose from;
  Pose to;
};

}  // namespace urchin
