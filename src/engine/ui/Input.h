#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Delegate.h"
#include "engine/ui/PointerHandler.h"

namespace urchin {

class InputField;

enum class Key { Backspace, Enter, Escape };

/// A press at one place within this of the press before it continues that press's series, as a desktop counts the
/// clicks of a double or triple click. It is also how long the player must have seen a control before a press on it
/// can be meant for it (see Input::Takes). A desktop's own setting is mostly 400 to 500 ms; this must stay short of a
/// deliberate second click half a second later.
inline constexpr int64_t kDoubleClickTime = 400 * kTicksPerMillisecond;

/// An input method that is told its composition is over may still commit it; it does so at once, not this long after.
inline constexpr int64_t kLateCommitTime = 250 * kTicksPerMillisecond;

/// Queues what the player does and turns it into pointer events at the start of each frame.
class Input {
 public:
  /// The running engine's input.
  static Input& Instance();

  /// In the window's coordinates.
  void MoveTo(Vec2 windowPoint);
  /// `at` is when it happened, in ticks of Engine::Elapsed; by default the frame that handles it.
  void Press(std::optional<int64_t> at = {});
  void Release(std::optional<int64_t> at = {});
  void Scroll(float notches);
  void Type(std::string text);
  /// The text that an input method is still composing.
  void Compose(std::string text);
  void PressKey(Key key);

  void Dispatch();
  /// Lifts the finger without a click.
  void Cancel();

  const Pointer& Finger() const { return pointer; }
  /// The front-most target at a point of the canvas, or null.
  static Node* HitTest(Vec2 point);
  /// Whether a press there now, after a pause, would be taken by the control that it reaches, if any.
  static bool WouldTake(Vec2 point);
  /// Gives the keyboard to a field, or to none.
  void Focus(InputField* field);
  bool HasFocus(const InputField& field) const;
  /// Tells the input method that the focused field has taken its composition, `text`, as typed. The commit of that
  /// same text that the input method may still send is not typed again.
  void EndComposition(std::string text);

  /// Takes the keys that no focused field takes.
  Delegate<Key> onKey;

 private:
  void OnMove(Vec2 point);
  void Slide(Vec2 from, Vec2 to);
  void OnPress();
  void OnRelease(bool mayClick);
  /// Keeps the sightings of the targets that the player sees.
  void Watch() const;
  /// Since when the player has seen the target that the finger hit, whole, reacting, at rest and uncovered; none
  /// if the last frame did not show it so.
  static std::optional<int64_t> SeenSince(const Node& hit);
  /// Whether the control that the finger hit takes the press, which has begun or continued its series.
  bool Takes(const Node& control, const Node& hit) const;
  /// The press continues the series of presses before it.
  bool ContinuesSeries() const;
  /// Whether a handler was reached.
  bool Hover(Node* target);
  bool Send(const Ref<Node>& target, PointerEvent event) const;

  std::vector<std::function<void()>> queue;
  Pointer pointer;
  std::vector<Ref<Node>> hovered;  // The target under the finger and its ancestors.
  Ref<Node> pressed;
  Ref<Node> clickable;
  Ref<Node> draggable;
  bool isDragging = false;
  Ref<InputField> focused;
  std::string endedComposition;  // Until the next text or composition.
  int64_t endedCompositionAt = 0;
  struct Series {
    /// Of its first press.
    int64_t start = 0;
    /// Of its last press, taken or refused.
    int64_t time = 0;
    Vec2 position;
    /// What its first press found to click, even if that did not react yet.
    Ref<Node> target;
  };
  std::optional<Series> series;
};

}  // namespace urchin
