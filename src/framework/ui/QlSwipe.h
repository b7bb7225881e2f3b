#pragma once

#include <vector>

#include "engine/ui/PointerHandler.h"

namespace urchin {

class Slider;
class Text;

/// A pager: shows one of several pages, and changes them by a horizontal drag, its arrows or its slider.
/// Each of its three slots rests at x = 0 within a holder of its own, the holders one page apart.
class QlSwipe : public PointerHandler {
 public:
  static void Bind(Binder<QlSwipe>& bind);

  /// `_onChangePage` gets the previous and the new page.
  void Init(std::vector<Ref<Node>> _list, Delegate<int, int> _onChangePage = {});
  void MoveLeft();
  void MoveRight();
  /// Without a slide.
  void NavigatePage(int _page);

  int Page() const { return page; }
  int PageAll() const { return static_cast<int>(list.size()); }

  bool Handles(PointerEvent event) const override { return IsDragEvent(event); }
  void OnPointer(PointerEvent event, const Pointer& pointer) override;

 private:
  void OnUpdate() override;
  void OnEndDrag();
  void Move(int step, Node& side);
  void Show(int _page);
  void OnChangePage(int _prePage, int _page);
  void OnChangeValue(float _value);
  void ShowPosition();

  Ref<Node> parent;
  Ref<Node> main;
  Ref<Node> left;
  Ref<Node> right;
  Ref<Node> leftArrow;
  Ref<Node> rightArrow;
  Ref<Slider> slider;
  Ref<Text> pageText;

  std::vector<Ref<Node>> list;
  Delegate<int, int> onChangePage;
  int page = 0;
  Vec2 diffPoint;
  float distance = 0;
  bool isDragging = false;
};

}  // namespace urchin
