#pragma once

#include "engine/scene/Component.h"
#include "home/field/StageFade.h"

namespace urchin {

class ImageLoader;
class JsonValue;
class RawImage;
class Text;

/// Shows the visiting god, whose stay of three minutes draws that god's own species to the field.
class GodsStage : public Component {
 public:
  static void Bind(Binder<GodsStage>& bind);

  void Init();
  /// One slice of field time.
  void UpdateStage();

 private:
  /// With `_isInherit`, shows the visit that GrowthInfo already holds, and needs no record.
  void CallGods(const JsonValue& _godsData, bool _isInherit);
  void OnCompleteLoadImage(RawImage& _target);
  void RemoveGods();
  void OnCompleteRemoveGods();

  Ref<Text> restText;
  Ref<ImageLoader> image;
  bool isRemoving = false;
  StageFade leaving;
};

}  // namespace urchin
