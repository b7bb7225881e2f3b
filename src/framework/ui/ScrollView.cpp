/*
 * Drives a list's arrows and page loading from one handler, run at scroll changes and once shortly
 * after the start, which marks where the content stood on reaching the bottom and measures the
 * pull from there.
 */
#include "framework/ui/ScrollView.h"

#include "engine/scene/Binder.h"
#include "engine/ui/ScrollRect.h"

namespace urchin {
namespace {

constexpr float kFirstLookDelay = 0.1f;
constexpr float kNearTop = 0.98f;
constexpr float kNearBottom = 0.02f;
constexpr float kLoadingPull = 100;

}  // namespace

URCHIN_COMPONENT(ScrollView);

void ScrollView::Bind(Binder<ScrollView>& bind) {
  bind.Optional("upArrow", &ScrollView::upArrow)
      .Optional("downArrow", &ScrollView::downArrow)
      .Handler("OnValueChanged", &ScrollView::OnValueChanged);
}

void ScrollView::OnCreate() { scrollRect = node().Get<ScrollRect>(); }

void ScrollView::OnStart() {
  ShowArrows(false, false);
  CallAfter(kFirstLookDelay, Callback(this, &ScrollView::OnValueChanged));
}

void ScrollView::OnValueChanged() {
  const Node& content = scrollRect->Content();
  // A list that has shrunk to fit must lose the arrows it had.
  if (node().size.y >= content.size.y) return ShowArrows(false, false);
  const float position = scrollRect->VerticalPosition();
  ShowArrows(position<kNearTop, position> kNearBottom);
  // Leaving the bottom or loading drops the mark, so the next pull is measured afresh.
  if (position > 0 || isLoading) {
    isLower = false;
    return;
  }
  // The first call at the bottom sets the mark, so its pull is 0. From a mark of 500, content at
  // 601 asks for a page, at 600 not yet.
  if (!std::exchange(isLower, true)) lowerHeight = content.position.y;
  if (std::abs(lowerHeight - content.position.y) > kLoadingPull) loadNextPage();
}

void ScrollView::ShowArrows(bool up, bool down) {
  if (upArrow) upArrow->SetActive(up);
  if (downArrow) downArrow->SetActive(down);
}

}  // namespace urchin
