/*
 * Places each new cell by the number already there, starting a row node whenever the last one is
 * full. Cells are children of their row, so Clear destroys only the rows.
 */
#include "framework/ui/CellGrid.h"

#include "engine/scene/Binder.h"
#include "framework/ui/PrefabManager.h"
#include "framework/util/Util.h"

namespace urchin {
namespace {

constexpr int pcount = 5;  // Cells to a row.
constexpr float kFirstColumn = -246;
constexpr float kColumnWidth = 120;

}  // namespace

URCHIN_COMPONENT(CellGrid);

void CellGrid::Bind(Binder<CellGrid>& bind) { bind.Optional("emptyNote", &CellGrid::emptyNote); }

Node& CellGrid::Add(const Prefab& cell, Action onClick, const Prefab& row) {
  // With 7 cells present the next gets column 7 % 5 = 2 and x = -246 + 2 * 120 = -6.
  const int column = Count() % pcount;
  // `row` counts only for a cell in column 0; otherwise it is ignored.
  if (column == 0) units.emplace_back(Instantiate(row ? row : PrefabManager::UniTrainingUnit(), node()));
  Node& added = Instantiate(cell, *units.back());
  added.position = {kFirstColumn + kColumnWidth * static_cast<float>(column), 0};
  Util::AddQlButtonEvent(added.Get<Button>(), std::move(onClick));
  list.emplace_back(added);
  if (emptyNote) emptyNote->SetActive(false);
  return added;
}

void CellGrid::Clear() {
  for (const Ref<Node>& unit : units) unit->Destroy();
  // Both lists are emptied together, so that Count is 0 and the next Add begins a new row.
  units.clear();
  list.clear();
  if (emptyNote) emptyNote->SetActive(true);
}

}  // namespace urchin
