#pragma once

#include "engine/scene/Node.h"
#include "framework/data/ImageLoader.h"

namespace urchin {

/// A slot of the battle's tray, whose picture is dragged out and dropped to use what it holds.
class BattleSlot : public Component {
 public:
  static void Bind(Binder<BattleSlot>& bind);

  /// Where on the canvas the picture was let go. Good only during the use callback.
  Vec2 DropPoint() const { return image->node().position; }
  /// Once the battle's end has begun, a picture let go goes back to its slot and does nothing.
  void Close() { isClosed = true; }

  int id = 0;

 protected:
  /// Shows the slot when it holds something, and hides it otherwise.
  void SetFilled(bool isFilled);
  virtual void Use() = 0;

  Ref<ImageLoader> image;

 private:
  void OnUpdate() override;
  void OnDestroy() override;
  void OnMouseDownItem();
  void OnMouseUpItem();
  void FollowFinger();

  bool isEnabled = false;
  bool mousedown = false;
  bool isClosed = false;
};

}  // namespace urchin
