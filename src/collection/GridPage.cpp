#include "collection/GridPage.h"

#include "engine/scene/Binder.h"
#include "framework/ui/PrefabManager.h"
#include "framework/ui/RarityStars.h"

namespace urchin {

void GridPage::Bind(Binder<GridPage>& bind) { bind.Inherit<HostedPage>().Field("scroll", &GridPage::scroll); }

void GridPage::AddRareCell(const Prefab& prefab, const JsonValue& record, Action onClick) {
  Node& cell = scroll->Add(prefab, std::move(onClick));
  cell.Find<RawImage>("Icon").texture = PrefabManager::GetUniAttributeIcon(record["attribute"].Int());
  pictures.Add(cell.Find<ImageLoader>("Image"), record["filename"].Text());
  RarityStars::Place(cell.Find("Rare"), record["rare"].Int());
}

}  // namespace urchin
