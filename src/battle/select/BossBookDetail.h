#pragma once

#include "engine/core/JsonValue.h"
#include "framework/ui/FadingCard.h"

namespace urchin {

class ImageLoader;
class RawImage;
class Text;

/// The card of one boss, opened over the boss book.
class BossBookDetail : public FadingCard {
 public:
  static void Bind(Binder<BossBookDetail>& bind);

  /// A boss that is not visible gives away only its outline and its attribute.
  void Init(const JsonValue& _data, Action _onReturn, bool _isVisible);

 private:
  Ref<ImageLoader> image;
  Ref<RawImage> attrIcon;
  Ref<Text> nameText;
  Ref<Text> hpText;
  Ref<Text> atkText;
  Ref<Text> defText;
  Ref<Text> descriptionText;
};

}  // namespace urchin
