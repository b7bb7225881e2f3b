/*
 * Drags a slot's picture: a press lifts it onto the front canvas, OnUpdate keeps it under the
 * finger, and letting go offers it to Use before it returns to the slot.
 */
#include "battle/fight/BattleSlot.h"

#include "battle/fight/ScreenFit.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Input.h"
#include "framework/shell/SocialInfo.h"

namespace urchin {

void BattleSlot::Bind(Binder<BattleSlot>& bind) {
  bind.Field("image", &BattleSlot::image)
      .Handler("OnMouseDownItem", &BattleSlot::OnMouseDownItem)
      .Handler("OnMouseUpItem", &BattleSlot::OnMouseUpItem);
}

void BattleSlot::SetFilled(bool isFilled) {
  isEnabled = isFilled;
  node().SetActive(isFilled);
}

void BattleSlot::OnMouseDownItem() {
  mousedown = true;
  image->node().SetParent(*SocialInfo::Instance().frontCanvas, Keep::WorldPlacement);
}

void BattleSlot::OnUpdate() {
  if (isEnabled && mousedown) FollowFinger();
}

void BattleSlot::FollowFinger() {
  image->node().position = ScreenFit().ToCanvas(Input::Instance().Finger().ScreenPosition());
}

void BattleSlot::OnMouseUpItem() {
  // A release without a press before it ends here, so Use runs at most once for each press.
  if (!std::exchange(mousedown, false)) return;
  FollowFinger();  // A flick moves and lets go within one frame.
  if (!isClosed) Use();
  // The picture goes back after Use, which reads DropPoint from the picture's position on the
  // canvas.
  Node& picture = image->node();
  picture.SetParent(node());
  picture.position = {};
  picture.scale = {1, 1};
}

void BattleSlot::OnDestroy() {
  // A held picture is on the front canvas, which outlives the battle.
  if (mousedown && image) image->node().Destroy();
}

}  // namespace urchin
