/*
 * Adds a cell to the grid, fills it and queues its picture; nothing loads from here, so the page
 * calls `pictures.Start()` after its last cell.
 */
#include "collection/GridPage.h"

#include "collection/Cells.h"
#include "engine/scene/Binder.h"

namespace urchin {

void GridPage::Bind(Binder<GridPage>& bind) { bind.Inherit<HostedPage>().Field("scroll", &GridPage::scroll); }

void GridPage::AddRareCell(const Prefab& prefab, const JsonValue& record, Action onClick) {
  Node& cell = scroll->Add(prefab, std::move(onClick));
  FillRareCell(cell, record);
  pictures.Add(cell.Find<ImageLoader>("Image"), record["filename"].Text());
}

}  // namespace urchin
