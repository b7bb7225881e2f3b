/*
 * Fills the parts of a grid cell that can be read straight from a record, finding each child by
 * name, so the prefabs must keep these names.
 */
#include "collection/Cells.h"

#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/ui/PrefabManager.h"
#include "framework/ui/RarityStars.h"

namespace urchin {

void FillUniCell(Node& cell, const UniRecord& uni) {
  // With `n_count` at 0 the label reads "Lv MAX"; otherwise it shows the level's number.
  const std::string level = IsAtLastLevel(uni) ? "MAX" : uni["level"].Text();
  cell.Find<Text>("NameText").SetText("Lv <color=yellow>" + level + "</color>");
  const int attribute = uni["attribute"].Int();
  cell.Find<RawImage>("Back").texture = PrefabManager::GetUniAttributeBack(attribute);
  cell.Find<RawImage>("Frame").texture = PrefabManager::GetUniAttributeFrame(attribute);
}

void FillRareCell(Node& cell, const JsonValue& record) {
  cell.Find<RawImage>("Icon").texture = PrefabManager::GetUniAttributeIcon(record["attribute"].Int());
  RarityStars::Place(cell.Find("Rare"), record["rare"].Int());
}

}  // namespace urchin
