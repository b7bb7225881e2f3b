#pragma once

#include "engine/scene/Component.h"

namespace urchin {

class ScrollRect;

/// The companion of a scroll area: shows arrows while there is more above or below, and reports a pull past the end.
class ScrollView : public Component {
 public:
  static void Bind(Binder<ScrollView>& bind);

  void OnValueChanged();

  /// Called at every change while the list is pulled far past its bottom, until the owner sets `isLoading`.
  Action loadNextPage;
  bool isLoading = false;

 private:
  void OnCreate() override;
  void OnStart() override;
  void ShowArrows(bool up, bool down);

  Ref<ScrollRect> scrollRect;
  Ref<Node> upArrow;
  Ref<Node> downArrow;
  bool isLower = false;
  float lowerHeight = 0;
};

}  // namespace urchin
