#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace urchin {

/// A carousel that shows a cyclic list of pages through three slots, and turns by itself. Each slot rests at x = 0
/// within a holder of its own. A turn moves the pages one slot over and the slots the other way, so that nothing
/// jumps; the slide is the slots' way back to rest (CarouselSlot).
class AutoSlideShow : public Component {
 public:
  /// The page that left the middle, the one now there, and the one that comes into view beyond it.
  using PageChange = Delegate<int, int, int>;

  static void Bind(Binder<AutoSlideShow>& bind);

  /// Takes over the pages and starts on the first, without calling back. A single page never turns.
  void Init(std::vector<Ref<Node>> _list, PageChange _onChangePage = {});
  void MoveRight() { Move(1, *left, *right); }
  void MoveLeft() { Move(-1, *right, *left); }

  int Page() const { return page; }
  int PageAll() const { return pageAll; }

 private:
  void OnUpdate() override;
  void ChangePage() { way == 0 ? MoveRight() : MoveLeft(); }
  void Move(int step, Node& behind, Node& ahead);
  void Put(int index, Node& slot);
  int Wrapped(int index) const { return (index + pageAll) % pageAll; }

  Ref<Node> main;
  Ref<Node> left;
  Ref<Node> right;
  int delay = 100;  // The period of turning, in frames.
  int way = 0;      // 0 turns to the next page, anything else to the previous one.

  std::vector<Ref<Node>> list;
  PageChange onChangePage;
  int page = 0;
  int pageAll = 0;
  float distance = 0;  // From one holder to the next.
  bool isPlay = false;
  int count = 0;
};

}  // namespace urchin
