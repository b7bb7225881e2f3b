#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/storage/Resources.h"
#include "framework/data/DataRow.h"
#include "home/state/GrowthConfig.h"
#include "home/state/PendingUni.h"

namespace urchin {

class RawImage;

/// One object on the field: a sea urchin that ripens in two steps, a material, or the ad sea urchin.
class Uni : public Component {
 public:
  static constexpr int kRipe = 2;

  static void Bind(Binder<Uni>& bind);

  /// Decides what a new spawn is. False when nothing qualifies.
  [[nodiscard]] bool Init();
  /// Becomes a saved object. False when the game no longer knows such a thing.
  [[nodiscard]] bool Inherit(int _id, int _level, int64_t _rest, UniKind _kind);
  PendingUni ToPending() const { return {id, num, level, growthRest.at(level), kind}; }

  /// One slice of field time.
  void UpdateGrowth();
  /// Springs off the rock, for the flight into the basket.
  void Pluck() const;
  /// Frees the cell and destroys the object. For the end of a harvest and for an enemy's blow; only the first counts.
  void LeaveField();

  int id = 0;  ///< Of the species or the material; 0 for the ad sea urchin.
  int type = 0;
  int reward = 0;
  int level = 0;
  std::array<int64_t, kRipe + 1> growthRest{};  ///< The growth units left, by level.
  int num = 0;                                  ///< The slot on the field.
  UniKind kind = UniKind::Urchin;
  bool isHarvested = false;  ///< Taken by the player or picked by an enemy.
  bool awaitsVideo = false;  ///< An ad sea urchin that was taken but has not paid, and so is still worth saving.

 private:
  static constexpr std::array probs = {9920, 0, 80};  // By kind.

  bool UniInit();
  bool MaterialInit();
  void AdUniInit();
  bool UniInherit(int64_t _rest);
  bool MaterialInherit();

  void ShowSpecies(const DataRow& uniData);
  void ShowAdUni();
  void ShowMaterial(const DataRow& material);
  void ShowShell();
  Prefab GetUniPrefab() const;
  void ExecuteGrowth();
  void OnCompleteLoadImage(Picture picture);
  void OnCompleteLoadMaterial(RawImage& image);

  void OnHarvest();
  void OnHarvestMaterial();
  void CountHarvest() const;

  Ref<Node> uni;
  Ref<Node> main;
  Picture texture;
};

}  // namespace urchin
