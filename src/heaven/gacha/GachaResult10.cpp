/*
 * Fills a fixed grid of cells from a JSON array of draws, then waits for the return button. Set
 * pairs cell and result by index, and each filled cell adds its picture to one shared chain, which
 * starts only after the last cell is done.
 */
#include "heaven/gacha/GachaResult10.h"

#include "engine/core/JsonValue.h"
#include "engine/scene/Binder.h"
#include "engine/ui/RawImage.h"
#include "framework/ui/PrefabManager.h"
#include "framework/ui/RarityStars.h"
#include "heaven/gacha/DrawKind.h"

namespace urchin {

URCHIN_COMPONENT(GachaResult10);

void GachaResult10::Bind(Binder<GachaResult10>& bind) {
  bind.Field("list", &GachaResult10::list).Handler("OnClickReturnButton", &GachaResult10::OnClickReturnButton);
}

void GachaResult10::Set(const JsonValue& _datas, Action _onReturn) {
  onReturn = std::move(_onReturn);
  for (int i = 0; i < std::ssize(list); ++i) {
    // With ten cells and eight results, cells 0 to 7 are filled and 8 and 9 are hidden, so _datas
    // is not read past its end.
    list[i]->SetActive(i < _datas.Count());
    if (list[i]->IsActive()) Fill(*list[i], _datas[i]);
  }
  pictures.Start();
}

void GachaResult10::Fill(Node& cell, const JsonValue& draw) {
  const auto kind = static_cast<DrawKind>(draw["type"].Int());
  const JsonValue result = draw["result"];
  cell.Find("TicketImage").SetActive(kind == DrawKind::Note);
  cell.Find<RawImage>("Image").color = PictureColorOf(kind);
  cell.Find<RawImage>("Icon").texture = PrefabManager::GetUniAttributeIcon(result["attribute"].Int());
  RarityStars::Place(cell.Find("Rare"), result["rare"].Int());
  pictures.Add(cell.Find<ImageLoader>("Image"), result["filename"].Text());
}

void GachaResult10::OnClickReturnButton() {
  // The callback is a member of this component, so it runs before the node is destroyed.
  onReturn();
  node().Destroy();
}

}  // namespace urchin
