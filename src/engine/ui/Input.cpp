#include "engine/ui/Input.h"

#include <SDL.h>

#include <ranges>
#include <span>
#include <tuple>

#include "engine/Engine.h"
#include "engine/core/Error.h"
#include "engine/core/Numbers.h"
#include "engine/render/DrawState.h"
#include "engine/scene/SceneTree.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"

namespace urchin {
namespace {

constexpr float kDragThreshold = 12;
// Bounds the work of one motion when what the finger enters keeps changing what lies under it.
constexpr int kMaxSlideReads = 1000;

// Below this a fading control is still appearing or going.
constexpr float kShownAlpha = 0.99f;

struct Target {
  Ref<Node> node;
  Transform toLocal;
  Rect clip;
  /// Its first handler, which keeps its sighting.
  PointerHandler* handler = nullptr;
  /// The middle of what the clip leaves of its bounds, on the canvas.
  Vec2 middle;
  /// Reacting, unfaded and not clipped away; it may still be covered or inactive.
  bool isShown = false;
  /// Not wholly faded out, so that it hides what lies behind it from the player.
  bool isSeen = false;
};

void CollectTargets(Node& node, DrawState state, std::vector<Target>& targets) {
  if (!node.IsActive() || node.IsMarked()) return;
  state.transform = state.transform * node.LocalTransform();
  PointerHandler* handler = nullptr;
  for (const auto& component : node.Components()) {
    if (!component->IsLive()) continue;
    component->Shade(state);
    if (!handler) handler = component->AsPointerHandler();
  }
  if (!state.takesInput || state.transform.Determinant() == 0) return;
  if (handler && node.size != Vec2{}) {
    const Rect seen = state.transform.Bounds(node.LocalRect()).Intersection(state.clip);
    targets.push_back({node, state.transform.Inverse(), state.clip, handler, seen.Centre(),
                       state.reacts && state.tint.a >= kShownAlpha && !seen.IsEmpty(), state.tint.a > 0});
  }
  for (const auto& child : node.Children()) CollectTargets(*child, state, targets);
}

/// Back to front.
std::vector<Target> AllTargets() {
  std::vector<Target> targets;
  for (Node* layer : SceneTree::Instance().Layers()) CollectTargets(*layer, {}, targets);
  return targets;
}

bool Contains(const Target& target, Vec2 point) {
  return target.clip.Contains(point) && target.node->LocalRect().Contains(target.toLocal.Apply(point));
}

Node* FrontMost(const std::vector<Target>& targets, Vec2 point) {
  const auto hit = std::ranges::find_if(std::views::reverse(targets),
                                        [point](const Target& target) { return Contains(target, point); });
  return hit == targets.rend() ? nullptr : hit->node.get();
}

/// Where a segment runs inside a target, as fractions of the segment from 0 to 1; empty when enter > exit.
struct Span {
  float enter = 0;
  float exit = 1;

  /// Keeps what lies inside a rectangle of the segment from `a` to `b`.
  void ClipTo(const Rect& rect, Vec2 a, Vec2 b) {
    const Vec2 step = b - a;
    for (const auto& [start, along, low, high] :
         {std::tuple{a.x, step.x, rect.min.x, rect.max.x}, std::tuple{a.y, step.y, rect.min.y, rect.max.y}}) {
      if (along == 0) {
        if (start < low || start > high) exit = -1;
        continue;
      }
      const float first = (low - start) / along;
      const float second = (high - start) / along;
      enter = std::max(enter, std::min(first, second));
      exit = std::min(exit, std::max(first, second));
    }
  }
};

Span SpanOf(const Target& target, Vec2 from, Vec2 to) {
  Span span;
  span.ClipTo(target.clip, from, to);
  span.ClipTo(target.node->LocalRect(), target.toLocal.Apply(from), target.toLocal.Apply(to));
  return span;
}

PointerHandler* HandlerOf(Component& component, PointerEvent event) {
  PointerHandler* handler = component.IsLive() ? component.AsPointerHandler() : nullptr;
  return handler && handler->Handles(event) ? handler : nullptr;
}

/// From `node` upward, the nearest node with a handler for the event, even in a group that does not react now.
Node* NearestHandler(Node* node, PointerEvent event) {
  const auto handles = [event](const auto& component) { return HandlerOf(*component, event) != nullptr; };
  while (node && std::ranges::none_of(node->Components(), handles)) node = node->Parent();
  return node;
}

/// The node that takes the event now, or null.
Node* NearestHandling(Node* node, PointerEvent event) {
  node = NearestHandler(node, event);
  for (const Node* above = node; above; above = above->Parent()) {
    if (const auto* group = above->TryGet<CanvasGroup>(); group && !group->reacts) return nullptr;
  }
  return node;
}

/// A click on the node takes something from the player.
bool Spends(const Node& node) {
  return std::ranges::any_of(node.Components(), [](const auto& component) {
    const PointerHandler* handler = HandlerOf(*component, PointerEvent::Click);
    return handler && handler->Spends();
  });
}

/// Nothing that the player sees in front of the target at its middle takes the finger from the control that it
/// belongs to.
bool IsUncovered(std::span<const Target> inFront, const Target& target, const Node* control) {
  const auto covers = [&](const Target& other) { return other.isSeen && Contains(other, target.middle); };
  const auto cover = std::ranges::find_if(std::views::reverse(inFront), covers);
  return cover == inFront.rend() || NearestHandler(cover->node.get(), PointerEvent::Click) == control;
}

}  // namespace

Vec2 Pointer::ScreenPosition() const {
  return (position - kCanvasRect.min) * Engine::Instance().GetWindow().PixelsPerUnit();
}

void Input::MoveTo(Vec2 windowPoint) {
  queue.emplace_back([this, windowPoint] { OnMove(Engine::Instance().GetWindow().ToCanvas(windowPoint)); });
}

void Input::Press(std::optional<int64_t> at) {
  queue.emplace_back([this, at] {
    pointer.time = at.value_or(Engine::Instance().Elapsed());
    OnPress();
  });
}

void Input::Release(std::optional<int64_t> at) {
  queue.emplace_back([this, at] {
    pointer.time = at.value_or(Engine::Instance().Elapsed());
    OnRelease(true);
  });
}

void Input::Scroll(float notches) {
  queue.emplace_back([this, notches] {
    pointer.scroll = notches;
    Send(NearestHandling(HitTest(pointer.position), PointerEvent::Scroll), PointerEvent::Scroll);
  });
}

void Input::Type(std::string text) {
  queue.emplace_back([this, text = std::move(text)] {
    const bool isLate = Engine::Instance().Elapsed() - endedCompositionAt < kLateCommitTime;
    if (std::exchange(endedComposition, {}) == text && isLate) return;
    if (focused) focused->Insert(text);
  });
}

void Input::Compose(std::string text) {
  queue.emplace_back([this, text = std::move(text)] {
    // An input method may empty its composition before it commits it.
    if (!text.empty()) endedComposition.clear();
    if (focused) focused->SetComposition(text);
  });
}

void Input::PressKey(Key key) {
  queue.emplace_back([this, key] {
    if (!focused || key == Key::Escape) return onKey(key);
    key == Key::Backspace ? focused->Backspace() : focused->Submit();
  });
}

void Input::Dispatch() {
  Watch();
  const bool isStill = queue.empty();
  for (const auto& step : std::exchange(queue, {})) Guarded("an input handler", step);
  // Things also appear and move under a resting finger.
  if (isStill && pointer.isDown) Hover(HitTest(pointer.position));
}

void Input::Cancel() {
  queue.clear();
  OnRelease(false);
}

Node* Input::HitTest(Vec2 point) { return FrontMost(AllTargets(), point); }

void Input::Focus(InputField* field) {
  focused = field;
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  if (!field) return SDL_StopTextInput();
  // Tells the input method where to put its candidates.
  const Window& window = Engine::Instance().GetWindow();
  const Rect area = field->node().WorldTransform().Bounds(field->node().LocalRect());
  const Vec2 corner = window.ToWindow({area.min.x, area.max.y});
  const Vec2 size = window.ToWindow({area.max.x, area.min.y}) - corner;
  const SDL_Rect place{Saturate<int>(corner.x), Saturate<int>(corner.y), Saturate<int>(size.x), Saturate<int>(size.y)};
  SDL_SetTextInputRect(&place);
  SDL_StartTextInput();
}

bool Input::HasFocus(const InputField& field) const { return focused == &field; }

void Input::EndComposition(std::string text) {
  endedComposition = std::move(text);
  endedCompositionAt = Engine::Instance().Elapsed();
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  // Stopping text input is what resets the input method; the field keeps the keyboard.
  SDL_StopTextInput();
  Focus(focused.get());
}

void Input::OnMove(Vec2 point) {
  const Vec2 from = std::exchange(pointer.position, point);
  pointer.delta = point - from;
  if (!pointer.isDown || point == from) return;

  Slide(from, point);

  if (!isDragging && draggable && (point - pointer.pressPosition).Length() > kDragThreshold) {
    isDragging = true;
    clickable = nullptr;
    if (pressed != draggable) Send(std::exchange(pressed, nullptr), PointerEvent::Up);
    Send(draggable, PointerEvent::BeginDrag);
  }
  if (isDragging) Send(draggable, PointerEvent::Drag);
}

// However fast the finger, it enters what it would enter slowly: the front-most target of each piece of the segment
// in turn. A handler that it reaches may change what lies under the finger, so the targets are then read again.
void Input::Slide(Vec2 from, Vec2 to) {
  std::vector<Target> targets = AllTargets();
  float walked = 0;
  for (int reads = 0; reads < kMaxSlideReads; ++reads) {
    std::vector<std::pair<const Target*, Span>> crossed;
    std::vector<float> ends{1};
    for (const Target& target : targets) {
      const Span span = SpanOf(target, from, to);
      if (span.enter > span.exit || span.exit <= walked) continue;
      crossed.emplace_back(&target, span);
      ends.insert(ends.end(), {span.enter, span.exit});
    }
    std::ranges::sort(ends);
    bool isHandled = false;
    // Between two neighbouring ends the same targets lie under the finger.
    for (float start = walked; const float end : ends) {
      if (end <= start) continue;
      const auto covers = [&](const auto& each) { return each.second.enter <= start && each.second.exit >= end; };
      const auto front = std::ranges::find_if(std::views::reverse(crossed), covers);
      if (Hover(front == crossed.rend() ? nullptr : front->first->node.get())) {
        walked = start;
        isHandled = true;
        break;
      }
      start = end;
    }
    if (!isHandled) break;
    targets = AllTargets();
  }
  Hover(FrontMost(targets, to));
}

void Input::OnPress() {
  OnRelease(false);
  pointer.isDown = true;
  pointer.pressPosition = pointer.position;
  Node* target = HitTest(pointer.position);
  pressed = NearestHandling(target, PointerEvent::Down);
  clickable = NearestHandling(target, PointerEvent::Click);
  if (ContinuesSeries()) {
    series->time = pointer.time;
    series->position = pointer.position;
  } else {
    series = {pointer.time, pointer.time, pointer.position, NearestHandler(target, PointerEvent::Click)};
    ++pointer.series;
  }
  if (clickable && !Takes(*clickable, *target)) clickable = nullptr;
  draggable = NearestHandling(target, PointerEvent::Drag);
  Hover(target);
  Send(pressed, PointerEvent::Down);
}

void Input::OnRelease(bool mayClick) {
  if (!std::exchange(pointer.isDown, false)) return;
  const bool isClick = mayClick && clickable == NearestHandling(HitTest(pointer.position), PointerEvent::Click);
  Send(pressed, PointerEvent::Up);
  if (isClick) Send(clickable, PointerEvent::Click);
  if (std::exchange(isDragging, false)) Send(draggable, PointerEvent::EndDrag);
  Hover(nullptr);
}

// What the frame before drew is what the player has seen: the targets of clicks that it showed whole, reacting, at
// rest and uncovered keep their sightings, and the others lose them. Within the drag threshold a control that bobs
// or breathes is at rest; one that slides in is not. Hit testing does not depend on drawing, so neither does this.
void Input::Watch() const {
  const int64_t frame = Engine::Instance().FrameCount();
  const int64_t now = Engine::Instance().Elapsed();
  const std::vector<Target> targets = AllTargets();
  for (size_t i = 0; i < targets.size(); ++i) {
    const Target& target = targets[i];
    if (!target.isShown || !target.handler->IsInteractable()) continue;
    const Node* control = NearestHandler(target.node.get(), PointerEvent::Click);
    if (!control) continue;
    if (!IsUncovered(std::span(targets).subspan(i + 1), target, control)) continue;
    PointerHandler::Sighting& sighting = target.handler->sighting;
    if (sighting.frame != frame - 1 || (target.middle - sighting.place).Length() > kDragThreshold) {
      sighting = {frame, now, target.middle};
    }
    sighting.frame = frame;
  }
}

std::optional<int64_t> Input::SeenSince(const Node& hit) {
  for (const auto& component : hit.Components()) {
    const PointerHandler* handler = component->IsLive() ? component->AsPointerHandler() : nullptr;
    if (!handler) continue;
    if (handler->sighting.frame != Engine::Instance().FrameCount()) return {};
    return handler->sighting.since;
  }
  return {};
}

bool Input::WouldTake(Vec2 point) {
  Node* hit = HitTest(point);
  const Node* control = NearestHandling(hit, PointerEvent::Click);
  const std::optional<int64_t> since = control ? SeenSince(*hit) : std::nullopt;
  return !control || !Spends(*control) || (since && Engine::Instance().Elapsed() - *since >= kDoubleClickTime);
}

// What spends nothing takes every press of a series that began on it, even while it was still appearing, and what
// has come under the finger since, such as the page that the series' first click opened, once the player has seen it
// for a double click's time. What spends takes a press only once it has been seen as long, and in a series that began
// elsewhere only if it was already seen when the series began: a burst is aimed at what was there.
bool Input::Takes(const Node& control, const Node& hit) const {
  const bool isOwnSeries = series->target == &control;
  if (!Spends(control) && isOwnSeries) return true;
  const std::optional<int64_t> since = SeenSince(hit);
  if (!since || pointer.time - *since < kDoubleClickTime) return false;
  return !Spends(control) || isOwnSeries || *since <= series->start;
}

bool Input::ContinuesSeries() const {
  return series && pointer.time - series->time < kDoubleClickTime &&
         (pointer.position - series->position).Length() <= kDragThreshold;
}

bool Input::Hover(Node* target) {
  if (hovered.empty() ? !target : target && hovered.front() == target) return false;
  bool isHandled = false;
  std::vector<Ref<Node>> chain;
  for (Node* node = target; node; node = node->Parent()) chain.emplace_back(node);
  const std::vector<Ref<Node>> before = std::exchange(hovered, chain);
  for (const Ref<Node>& node : before) {
    if (std::ranges::find(chain, node) == chain.end()) isHandled |= Send(node, PointerEvent::Exit);
  }
  for (const Ref<Node>& node : chain) {
    if (std::ranges::find(before, node) == before.end()) isHandled |= Send(node, PointerEvent::Enter);
  }
  return isHandled;
}

bool Input::Send(const Ref<Node>& target, PointerEvent event) const {
  if (!target || target->IsDoomed()) return false;
  bool isHandled = false;
  // By index: a handler may add components.
  for (size_t i = 0; i < target->Components().size(); ++i) {
    if (PointerHandler* handler = HandlerOf(*target->Components()[i], event)) {
      Guarded("an input handler", [&] { handler->OnPointer(event, pointer); });
      isHandled = true;
    }
  }
  return isHandled;
}

}  // namespace urchin
