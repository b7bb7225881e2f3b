#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace urchin {

enum class PointerEvent { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag, Scroll };

/// The finger. The mouse is one only while its button is down.
struct Pointer {
  Vec2 position;  ///< On the canvas.
  Vec2 pressPosition;
  Vec2 delta;        ///< The last movement.
  float scroll = 0;  ///< Notches of the wheel, positive away from the player.
  bool isDown = false;
  int64_t time = 0;  ///< When it last went down or up, in ticks of Engine::Elapsed.
  /// Counts the series of presses so far; a press near the one before and within kDoubleClickTime of it continues
  /// its series.
  uint64_t series = 0;

  /// In pixels from the bottom left of the screen (see Engine::ScreenSize).
  Vec2 ScreenPosition() const;
};

/// Makes its node's rectangle a target for the finger, which hides the targets behind it. An event goes to the
/// nearest node, from the one that was hit upward, that has a handler for it.
class PointerHandler : public Component {
 public:
  PointerHandler* AsPointerHandler() final { return this; }

  virtual bool Handles(PointerEvent event) const = 0;
  virtual void OnPointer(PointerEvent event, const Pointer& pointer) = 0;
  /// A click on it spends or cannot be undone, so it takes one only once the player has seen it for a while (see
  /// Input).
  virtual bool Spends() const { return false; }
  /// Whether it reacts now; one that does not has not been seen as a control.
  virtual bool IsInteractable() const { return true; }

  /// How long the player has seen this target where it is, whole and uncovered: Input keeps it at each frame.
  struct Sighting {
    int64_t frame = -1;  ///< The last frame that saw it so, in Engine::FrameCount.
    int64_t since = 0;   ///< In ticks of Engine::Elapsed.
    Vec2 place;          ///< Where its middle was then, on the canvas.
  };
  Sighting sighting;
};

constexpr bool IsDragEvent(PointerEvent event) {
  return event == PointerEvent::BeginDrag || event == PointerEvent::Drag || event == PointerEvent::EndDrag;
}

}  // namespace urchin
