#pragma once

#include "collection/Records.h"
#include "engine/core/JsonValue.h"
#include "framework/ui/FadingCard.h"

namespace urchin {

class ImageLoader;
class Meter;
class QlButton;
class RawImage;
class Text;

/// The card on which one sea urchin is levelled up and sent to evolve. It writes the results into the record it was
/// given.
class UniTrainingDetail : public FadingCard {
 public:
  static void Bind(Binder<UniTrainingDetail>& bind);

  /// With `_reload` the card is on screen already, and does not fade in.
  void Init(const UniRecord& _uniData, Action _onReturn, bool _reload);

 private:
  void ShowPortrait();
  void ShowHarvest();
  void ShowStatus(std::string_view key, Text& text, Meter& now, Meter& next);

  void OnClickLevelUpButton();
  void OnSuccessLevelUp(const JsonValue& result);
  void OnClickEvolveButton();
  void OnCompleteLoadEvolve();
  void OnCompleteEvolve(const JsonValue& evolved);

  Ref<QlButton> levelupButton;
  Ref<QlButton> evolveButton;
  Ref<Meter> meter;
  Ref<Meter> hpMeter;
  Ref<Meter> atkMeter;
  Ref<Meter> defMeter;
  Ref<Meter> hpMeterNext;
  Ref<Meter> atkMeterNext;
  Ref<Meter> defMeterNext;
  Ref<ImageLoader> image;
  Ref<RawImage> attrIcon;
  Ref<RawImage> shell;
  Ref<Text> nameText;
  Ref<Text> levelText;
  Ref<Text> harvestText;
  Ref<Text> hpText;
  Ref<Text> atkText;
  Ref<Text> defText;
  Ref<Text> rapidText;

  UniRecord uniData;
  int count = 0;   // Harvests towards the next level.
  int ncount = 0;  // Harvests that it takes; 0 at the last level.
  Ref<Node> confirm;
};

}  // namespace urchin
