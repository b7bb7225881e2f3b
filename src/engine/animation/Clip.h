#pragma once

#include <string>
#include <vector>

#include "engine/animation/Easing.h"
#include "engine/core/Color.h"
#include "engine/scene/Element.h"
#include "engine/storage/Resources.h"

namespace urchin {

/// Keyframes and events as a template writes them (see docs/templates.md). Time is counted in frames.
struct Clip {
  enum class Property { X, Y, Dx, Dy, Scale, ScaleX, ScaleY, Rotation, Width, Height, Alpha, Color, Active, Picture };

  /// Only the member that fits the track's property counts.
  struct Value {
    float number = 0;
    Color color;
    Picture picture;
  };
  struct Key {
    float frame;
    Value value;
    Easing easing;  ///< Of the way to this key.
  };
  struct Track {
    std::string node;
    Property property;
    std::vector<Key> keys;
    Location where;

    Value At(float frame) const;
  };
  struct Cue {
    float frame;
    std::string call;
    Location where;
  };

  static Clip Parse(const Element& element);

  std::string name;
  float frames = 0;
  bool loop = false;
  bool startsAnywhere = false;  ///< So that a crowd does not move in step.
  std::vector<Track> tracks;
  std::vector<Cue> cues;

  // Only for the states of an Animator.
  std::string trigger;
  std::string next;
  bool isLocked = false;
  bool keepsPose = false;
};

}  // namespace urchin
