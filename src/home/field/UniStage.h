#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/JsonValue.h"
#include "engine/scene/Component.h"
#include "engine/storage/Resources.h"
#include "framework/data/DataRow.h"
#include "home/state/PendingUni.h"

namespace urchin {

class BadgeButton;
class Uni;

/// The field of sea urchins: spawning, growth and the festival, and all that follows a harvest (UniStageHarvest.cpp).
class UniStage : public Component {
 public:
  static void Bind(Binder<UniStage>& bind);

  /// Restores the saved field.
  void Init();
  /// One slice of field time.
  void UpdateStage();

 private:
  void OnCreate() override;
  void ListPending(std::vector<PendingUni>& objects) const;
  /// Decodes the pictures of all that may spawn here, so that a spawn does not decode one in the middle of a slide.
  void DecodeSpawnable();

  void UpdateMaking();
  void MakeUni();
  static void UpdateGrowth();
  Uni& Place(int slot);
  /// Gives a placed object its cell if it has become something, and removes it if not.
  static void Settle(Uni& object, bool isValid);

  void CallMaturi(const JsonValue& _godsData);
  void ExecuteMaturi();
  void UpdateMaturi();
  void EndMaturi();

  void ExecuteHarvest(Uni& _uni);
  void ExeciteHarvestUni(Uni& _uni);
  void ExecuteHarvestMaterial(const Uni& _uni);
  void FlyToDust(Uni& _uni);
  void OnCompleteHarvest(const Ref<Uni>& _uni);
  void ShowCoin(const Uni& _uni, int amount);

  void DiscoverNewUni(int id);
  void DiscoverNewMaterial(int id);
  static std::vector<DataRow> CheckComplete(int series);
  void CompleteSeries();
  Routine WaitCompleteSeries(std::vector<DataRow> rows);
  void OnCompleteSeries(int series);
  void OnSuccessSeries(const JsonValue& result);
  void OnCompleteAppearBoss();

  void ExecuteHarvestAdUni(Uni& _uni);
  void ShowAd();
  void ShowedAd();
  void OnSuccessShowedAd(const JsonValue& result);
  void DontShowAd();

  Prefab uniPrefab;
  Prefab harvestEffect;
  Prefab getCoin;
  Ref<Node> dust;
  Ref<BadgeButton> bossButton;
  Ref<Node> maturiFrame;

  std::vector<Vec2> coordinates;  // By slot.
  int uniMax = 0;
  int createRest = 0;
  Ref<Node> maturi;
  Ref<Uni> adUni;
  std::vector<DataRow> completedSeries;  // Its dialog follows that of the discovery.
  std::vector<Picture> spawnable;        ///< Held for as long as the field is shown.
};

}  // namespace urchin
