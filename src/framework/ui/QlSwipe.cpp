/*
 * Moves pages between three slots and lets the slots slide back to rest. A drag shifts the main
 * slot; on release, Move hands the old page to a side slot, puts the new one into the main slot
 * and offsets both, and OnUpdate then draws them to x = 0. Arrows use the same path, while the
 * slider goes through NavigatePage. Init must run first, as it sets the pages and the slide
 * distance.
 */
#include "framework/ui/QlSwipe.h"

#include <fmt/format.h>

#include "engine/core/Numbers.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/sound/SocialSound.h"

namespace urchin {
namespace {

constexpr float kTurningDrag = 30;
constexpr float kSettleShare = 0.25f;  // Of the way back to rest, each frame.
constexpr float kAtRest = 0.5f;

}  // namespace

URCHIN_COMPONENT(QlSwipe);

void QlSwipe::Bind(Binder<QlSwipe>& bind) {
  bind.Field("parent", &QlSwipe::parent)
      .Field("main", &QlSwipe::main)
      .Field("left", &QlSwipe::left)
      .Field("right", &QlSwipe::right)
      .Optional("leftArrow", &QlSwipe::leftArrow)
      .Optional("rightArrow", &QlSwipe::rightArrow)
      .Optional("slider", &QlSwipe::slider)
      .Optional("pageText", &QlSwipe::pageText);
}

void QlSwipe::Init(std::vector<Ref<Node>> _list, Delegate<int, int> _onChangePage) {
  list = std::move(_list);
  onChangePage = std::move(_onChangePage);
  page = 0;
  for (const Ref<Node>& entry : list) {
    entry->SetActive(false);
    entry->SetParent(node());
    entry->position = {};
  }
  if (!list.empty()) Show(0);
  distance = std::abs(main->Parent()->position.x - left->Parent()->position.x);

  // Init may run again with other pages. The test keeps the arrows from getting a second listener,
  // which would turn two pages per click. With a left arrow set, the right one must be set too.
  if (leftArrow && !leftArrow->TryGet<Button>()) {
    leftArrow->Add<Button>().onClick.AddListener(Callback(this, &QlSwipe::MoveLeft));
    rightArrow->Add<Button>().onClick.AddListener(Callback(this, &QlSwipe::MoveRight));
  }
  if (slider) {
    slider->onValueChanged.RemoveAllListeners();
    slider->onValueChanged.AddListener(Callback(this, [this] { OnChangeValue(slider->Value()); }));
    slider->minValue = 0;
    slider->maxValue = static_cast<float>(PageAll() - 1);
    slider->node().SetActive(PageAll() > 1);
  }
  ShowPosition();
}

void QlSwipe::OnPointer(PointerEvent event, const Pointer& pointer) {
  isDragging = event != PointerEvent::EndDrag;
  // The finger's movement is turned into the pager's own space, so the page follows the finger
  // even when the pager is scaled or rotated.
  if (event == PointerEvent::Drag) main->position.x += node().WorldTransform().Inverse().Turn(pointer.delta).x;
  if (event == PointerEvent::EndDrag) OnEndDrag();
}

void QlSwipe::OnEndDrag() {
  diffPoint = main->position - parent->position;
  if (diffPoint.x > kTurningDrag) MoveLeft();
  if (diffPoint.x < -kTurningDrag) MoveRight();
}

void QlSwipe::OnUpdate() {
  // Ends a drag whose EndDrag never arrived; otherwise the main slot would stay where it was left.
  isDragging &= Input::Instance().Finger().isDown;
  for (Node* slot : {main.get(), left.get(), right.get()}) {
    if (isDragging && main == slot) continue;
    float& x = slot->position.x;
    // From 100 the slot goes to 75, then 56.25, and so on; below 0.5 it snaps to 0, which the
    // shrinking steps alone would hardly reach.
    x = std::abs(x) < kAtRest ? 0 : Lerp(x, 0, kSettleShare);
  }
}

// The previous page enters from the left, so the old one leaves through the right slot.
void QlSwipe::MoveLeft() { Move(-1, *right); }
void QlSwipe::MoveRight() { Move(1, *left); }

void QlSwipe::Move(int step, Node& side) {
  const auto exists = [this](int index) { return index >= 0 && index < PageAll(); };
  const int from = page;
  if (!exists(from + step)) return;
  list[from]->SetParent(side);
  Show(from + step);
  // The page on the far side may still be visible in the side slot from the last move.
  if (exists(from - step)) list[from - step]->SetActive(false);
  // The old page leaves from where the drag left it.
  side.position.x = static_cast<float>(step) * (distance - std::abs(diffPoint.x));
  main->position.x = static_cast<float>(step) * distance;
  OnChangePage(from, page);
}

void QlSwipe::NavigatePage(int _page) {
  if (_page < 0 || _page >= PageAll()) return;
  const int from = page;
  list[from]->SetParent(*left);
  for (const Ref<Node>& entry : list) {
    if (entry != list[_page]) entry->SetActive(false);
  }
  Show(_page);
  OnChangePage(from, _page);
}

void QlSwipe::Show(int _page) {
  page = _page;
  list[page]->SetParent(*main);
  list[page]->SetActive(true);
}

void QlSwipe::OnChangePage(int _prePage, int _page) {
  SocialSound::Instance().PlaySe("page");
  ShowPosition();
  onChangePage(_prePage, _page);
}

// A value of 1.6 means page 2. ShowPosition sets the slider after `page` has changed, so the
// comparison stops that from starting another page change.
void QlSwipe::OnChangeValue(float _value) {
  if (const int wanted = Saturate<int>(std::nearbyint(_value)); wanted != page) NavigatePage(wanted);
}

void QlSwipe::ShowPosition() {
  // An empty list shows "1/1".
  if (pageText) pageText->SetText(fmt::format("{}/{}", page + 1, std::max(PageAll(), 1)));
  if (slider) slider->SetValue(static_cast<float>(page));
  if (!leftArrow) return;
  leftArrow->SetActive(page > 0);
  rightArrow->SetActive(page < PageAll() - 1);
}

}  // namespace urchin
