#pragma once

#include <vector>

#include "engine/core/JsonValue.h"
#include "engine/scene/Component.h"
#include "framework/ui/PictureChain.h"

namespace urchin {

class AutoSlideShow;

/// All that a draw can give, as a carousel: the summons and then the auras. The one in the middle shows its name and
/// strength, and opens its card.
class GachaLineUp : public Component {
 public:
  static void Bind(Binder<GachaLineUp>& bind);

  /// From a record with "summons" and "auras".
  void Init(const JsonValue& result);

 private:
  Node& AddItem(const JsonValue& entry, std::string atkText, std::string defText);
  void ShowTexts(int index, bool isShown);
  void OnChangePage(int prePage, int page, int nextPage);
  void OnClickLeftButton();
  void OnClickRightButton();
  void OnClickDetail();

  Ref<AutoSlideShow> slideshow;
  Ref<Node> controls;
  Ref<Node> emptyNote;
  Ref<Node> detail;
  std::vector<Ref<Node>> list;
  std::vector<JsonValue> datas;
  PictureChain pictures;
};

}  // namespace urchin
