/*
 * Fills a grid with either the sea urchins or the auras, and shows the current choice on the card.
 * A click on a sea urchin only redraws the card; its id becomes the answer when the return button
 * passes it to decideUni. A click on an aura goes further and changes the equipments map, the
 * records and the list of changes on the spot. Both tabs share the grid and the picture queue, so
 * Dispose has to run before either is filled again.
 */
#include "collection/party/UniDeckSelect.h"

#include <algorithm>

#include "collection/Cells.h"
#include "collection/party/UniDeckSelectDetail.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/Alert.h"
#include "framework/ui/CellGrid.h"
#include "framework/ui/PrefabManager.h"
#include "framework/ui/QlButton.h"

namespace urchin {
namespace {

bool IsNoAura(const JsonValue& aura) { return aura["aura_id"].Text() == kNoId; }

}  // namespace

URCHIN_COMPONENT(UniDeckSelect);

void UniDeckSelect::Bind(Binder<UniDeckSelect>& bind) {
  bind.Field("detail", &UniDeckSelect::detail)
      .Field("tabs", &UniDeckSelect::tabs)
      .Field("view", &UniDeckSelect::view)
      .Field("scroll", &UniDeckSelect::scroll)
      .Handler("OnClickUniButton", &UniDeckSelect::OnClickUniButton)
      .Handler("OnClickAuraButton", &UniDeckSelect::OnClickAuraButton)
      .Handler("OnClickReturnButton", &UniDeckSelect::OnClickReturnButton);
}

void UniDeckSelect::Init(JsonValue _unisData, JsonValue _aurasData, RecordMap _uData,
                         std::shared_ptr<WearerMap> _equipments, std::string _id, std::vector<std::string> _ids,
                         Action _onReturn, DecideAction _decideUni) {
  unisData = std::move(_unisData);
  aurasData = std::move(_aurasData);
  uData = std::move(_uData);
  equipments = std::move(_equipments);
  id = std::move(_id);
  ids = std::move(_ids);
  onReturn = std::move(_onReturn);
  decideUni = std::move(_decideUni);

  // The card comes first, because the answer is read from it.
  uData.contains(id) ? detail->Init(uData.at(id)) : detail->SetEmpty();
  ShowUnis();
}

// at() needs the id to be in the map, and an empty card has kNoId. OnClickAuraButton turns such a
// card away, so that ShowAuras and ChangeAura do not get here with it.
const JsonValue& UniDeckSelect::Chosen() const { return uData.at(detail->Id()); }

void UniDeckSelect::OnClickUniButton() {
  Dispose();
  tabs->SetTrigger("Uni");
  ShowUnis();
}

void UniDeckSelect::OnClickAuraButton() {
  if (detail->Id() == kNoId) return Alert::Show("オーラをまとわせるうにを\n先に選ぶのじゃ！");
  Dispose();
  tabs->SetTrigger("Aura");
  ShowAuras();
}

void UniDeckSelect::OnClickReturnButton() {
  decideUni(detail->Id(), changes);
  onReturn();
  node().Destroy();
}

void UniDeckSelect::Dispose() {
  pictures.Clear();
  scroll->Clear();
  view->SetVerticalPosition(1);
}

void UniDeckSelect::ShowUnis() {
  for (int i = 0; i < unisData.Count(); ++i) {
    const JsonValue uni = unisData[i];
    Node& cell = scroll->Add(PrefabManager::UniDeckSelectList(), Callback(this, &UniDeckSelect::OnClickUni, i));
    pictures.Add(cell.Find<ImageLoader>("Mask/Image"), UniIconOf(uni));
    FillUniCell(cell, uni);
    const std::string uniId = uni["id"].Text();
    // Compared with the slot's sea urchin at opening, not with the card. With id 7 and a party of
    // 7 and 9, the cell of 7 can be clicked, while 9 gets the filter and is disabled.
    const bool isInAnotherSlot = uniId != id && std::ranges::find(ids, uniId) != ids.end();
    cell.Find("Filter").SetActive(isInAnotherSlot);
    cell.Get<QlButton>().SetEnabled(!isInAnotherSlot);
  }
  pictures.Start();
}

void UniDeckSelect::OnClickUni(int index) { detail->Init(unisData[index]); }

void UniDeckSelect::ShowAuras() {
  for (int row = 0; row < aurasData.Count(); ++row) {
    const JsonValue aura = aurasData[row];
    Node& cell = scroll->Add(IsNoAura(aura) ? PrefabManager::UniDeckAuraListEmpty() : PrefabManager::UniDeckAuraList(),
                             Callback(this, &UniDeckSelect::OnClickAura, row), PrefabManager::UniDeckAuraUnit());
    // The cell has been added by now, so that Cell(row) in MarkWornAuras still matches
    // aurasData[row].
    if (IsNoAura(aura)) continue;
    FillRareCell(cell, aura);
    cell.Find("UpText").SetActive(aura["attribute"].Int() == Chosen()["attribute"].Int());
    pictures.Add(cell.Find<ImageLoader>("Image"), aura["filename"].Text());
  }
  MarkWornAuras();
  pictures.Start();
}

void UniDeckSelect::MarkWornAuras() {
  for (int row = 0; row < aurasData.Count(); ++row) {
    const JsonValue aura = aurasData[row];
    // A worn aura gets the filter but is not disabled: OnClickAura asks before it moves the aura.
    if (!IsNoAura(aura)) scroll->Cell(row).Find("Filter").SetActive(equipments->contains(aura["id"].Text()));
  }
}

void UniDeckSelect::OnClickAura(int row) {
  const auto worn = equipments->find(aurasData[row]["id"].Text());
  if (worn == equipments->end()) return ChangeAura(row);
  const std::string& wearer = worn->second;
  Alert::ShowConfirm(uData.at(wearer)["name"].Text() + "が装備中のオーラを外して、装備してもよいか？", "はい", "いいえ",
                     Callback(this, &UniDeckSelect::OnClickAlert, wearer, row));
}

void UniDeckSelect::OnClickAlert(const std::string& wearer, int row) {
  TakeAuraOff(wearer);
  ChangeAura(row);
}

// Example: A wears aura 5, B is on the card with aura 3, and 5 is clicked and confirmed.
// OnClickAlert frees A; here B loses 3 and gains 5. The row without an aura ends with the removal.
void UniDeckSelect::ChangeAura(int row) {
  const std::string wearer = detail->Id();
  TakeAuraOff(wearer);
  if (const JsonValue aura = aurasData[row]; !IsNoAura(aura)) {
    (*equipments)[aura["id"].Text()] = wearer;
    changes.PutOn(wearer, aura["id"].Text());
    Chosen().Set("equipment", JsonValue::MakeArray({aura}));
  }
  detail->Init(Chosen());
  MarkWornAuras();
}

void UniDeckSelect::TakeAuraOff(const std::string& wearer) {
  // The map leads from aura to wearer, so the wearer is searched for by value; one without an aura
  // erases nothing.
  std::erase_if(*equipments, [&](const auto& worn) { return worn.second == wearer; });
  changes.TakeOff(wearer);
  // An empty object has no elements, which the card reads as no aura.
  uData.at(wearer).Set("equipment", JsonValue::MakeObject());
}

}  // namespace urchin
