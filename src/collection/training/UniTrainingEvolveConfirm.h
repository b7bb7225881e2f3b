#pragma once

#include <string_view>
#include <vector>

#include "collection/Records.h"
#include "engine/core/Color.h"
#include "engine/core/JsonValue.h"
#include "framework/ui/FadingCard.h"

namespace urchin {

class ImageLoader;
class QlButton;

/// Shows the materials that a sea urchin's next stage takes, and stages the evolution.
class UniTrainingEvolveConfirm : public FadingCard {
 public:
  static void Bind(Binder<UniTrainingEvolveConfirm>& bind);

  /// `_onCompleteEvolve` gets the keys of the record that the evolution has changed. If the materials cannot be had,
  /// the page removes itself.
  void Init(const UniRecord& _uniData, Action _onCompleteLoad, Action _onReturn,
            Delegate<const JsonValue&> _onCompleteEvolve);

 private:
  void OnSuccessGetMaterials(const JsonValue& result);
  /// Returns whether the player holds enough of it.
  bool ShowMaterial(int index, const NecessaryMaterialRecord& material);
  void OnClickEvolveButton();
  void OnSuccessEvolution(const JsonValue& result);
  void OnCompleteEvolve();
  void OnClickCompleteButton();
  void PlaySe(std::string_view _se);

  Ref<ImageLoader> uniImage;     // The stage to come.
  Ref<ImageLoader> formerImage;  // The present stage, which the animation starts from.
  std::vector<Ref<Node>> frames;
  std::vector<Ref<ImageLoader>> images;
  std::vector<Ref<ImageLoader>> offerings;  // The materials once more, as they fly in the animation.
  Ref<Node> frame;
  Ref<Node> returnButton;
  Ref<Node> completeButton;
  Ref<QlButton> evolveButton;
  Color lackingColor;

  UniRecord uniData;
  JsonValue resultUniData;
  int mcount = 0;  // The materials shown.
  Action onCompleteLoad;
  Delegate<const JsonValue&> onCompleteEvolve;
};

}  // namespace urchin
