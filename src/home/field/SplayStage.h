#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/storage/Resources.h"
#include "home/field/Extract.h"

namespace urchin {

class JsonValue;
class MamushiFilter;
class RawImage;
class Text;

/// The spray button with its name board and gauge, and the viper tonic beside it.
class SplayStage : public Component {
 public:
  static void Bind(Binder<SplayStage>& bind);

  void Init(const JsonValue& _extractData);
  /// One slice of field time, also while the field is stopped.
  void UpdateStage();

 private:
  void ExtractLoad(const JsonValue& _extractData);
  void UpdateExtractValidity();

  void OnDownSplayButton();
  void OnUpSplayButton() { splayUpdate.Stop(); }
  Routine SplayUpdate();
  void ExecuteSplay();

  /// Stays in GrowthInfo when the home scene ends, so that a tonic bought elsewhere is counted; only the count rises
  /// then, as there is no button to show it.
  static void AddMamushi(int _count);
  void SetMamushi(int _count);
  void OnClickMamushiButton();
  void ExecuteMamushi();
  void CancelMamushi();
  void OnSuccessMamushi(const JsonValue& _result);

  Prefab splayPrefab;
  Prefab heartPrefab;
  Ref<Text> restText;
  Ref<Text> timeText;
  Ref<RawImage> exMsg;
  std::vector<Picture> exTextures;  // By level, without the top one.
  Ref<Node> meter;                  ///< The fill, as wide as the gauge is full.
  Ref<Node> gauge;                  ///< Put back at the origin of its place at every step.
  Ref<Node> overfill;               ///< What the gauge shows past its end during the viper boost.
  Ref<Node> splayButton;
  Ref<Node> mamushiButton;
  Ref<Text> mamushiText;
  Ref<MamushiFilter> mamushiFilter;

  Extract extract;
  Color mistColor;
  RoutineHandle splayUpdate;
};

}  // namespace urchin
