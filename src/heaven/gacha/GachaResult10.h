#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "framework/ui/PictureChain.h"

namespace urchin {

class JsonValue;

/// The grid of what a ten draw gave.
class GachaResult10 : public Component {
 public:
  static void Bind(Binder<GachaResult10>& bind);

  /// Cells without a result are hidden, and results without a cell are not shown.
  void Set(const JsonValue& _datas, Action _onReturn);

 private:
  void Fill(Node& cell, const JsonValue& draw);
  void OnClickReturnButton();

  std::vector<Ref<Node>> list;
  PictureChain pictures;
  Action onReturn;
};

}  // namespace urchin
