/*
 * Fetches the list of bosses and builds a grid cell for each, with those not yet defeated tinted
 * black. A click opens the detail card, which gets the same verdict on whether the boss is
 * defeated.
 */
#include "battle/select/BossBook.h"

#include "battle/select/BossBookDetail.h"
#include "engine/scene/Binder.h"
#include "engine/ui/RawImage.h"
#include "framework/scenes/PageManager.h"
#include "framework/ui/PrefabManager.h"

namespace urchin {

URCHIN_COMPONENT(BossBook);

void BossBook::Init(const JsonValue& _defeats, Action _onCompleteLoad, Action _onReturn) {
  // The ids must be in place before the request goes out, since SetList looks them up when the
  // reply arrives.
  for (const JsonValue& defeat : _defeats) defeats.insert(defeat["boss_id"].Text());
  Fetch("boss/get_all_bosses", Callback(this, &BossBook::OnSuccess), std::move(_onCompleteLoad), std::move(_onReturn));
}

void BossBook::OnSuccess(const JsonValue& result) {
  for (const JsonValue& boss : result["bosses"]) SetList(boss);
  // Started after the loop, once every cell has put its picture in the chain.
  pictures.Start();
}

void BossBook::SetList(const JsonValue& boss) {
  // The boss's entry is bound into the callback, so the cell needs no index to find it again.
  Node& cell = scroll->Add(PrefabManager::SummonList(), Callback(this, &BossBook::OnClickItem, boss));
  cell.Find<RawImage>("Icon").texture = PrefabManager::GetUniAttributeIcon(boss["attribute"].Int());
  pictures.Add(cell.Find<ImageLoader>("Image"), boss["filename"].Text());
  if (!IsDefeated(boss)) cell.Find<RawImage>("Image").color = Color::Black();
}

void BossBook::OnClickItem(const JsonValue& boss) {
  OpenCard<BossBookDetail>(PrefabManager::BossBookDetail())
      .Init(boss, Callback(this, &BossBook::OnReturnFromDetail), IsDefeated(boss));
}

void BossBook::OnClickReturnButton() {
  onReturn();
  PageManager::Instance().HidePage(node());
}

}  // namespace urchin
