#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace urchin {

class JsonValue;
class Text;

/// The entrusted god's report: the enemies he beat and the gods he won while the player was away.
class WorkingOfGod : public Component {
 public:
  static void Bind(Binder<WorkingOfGod>& bind);

  /// `_gods` has a record for each god won, and `_dlist` the kind of each enemy beaten.
  void SetResult(const JsonValue& _gods, const std::vector<int>& _dlist);

 private:
  void OnClickReturnButton();

  // One of each for every slot.
  std::vector<Ref<Text>> defeatCountTexts;
  std::vector<Ref<Text>> godsTexts;
  std::vector<Ref<Text>> godsCountTexts;
  std::vector<Ref<Node>> filters;
  Ref<Node> etc;
};

}  // namespace urchin
