/*
 * Offers the summons for one slot in a grid. Init stores the list, opens the base picker and adds
 * a cell for each summon except the one in the other slot; a click passes the summon's id to
 * Choose.
 */
#include "collection/party/UniDeckSummon.h"

#include "collection/Cells.h"
#include "engine/scene/Binder.h"
#include "framework/ui/PrefabManager.h"

namespace urchin {

URCHIN_COMPONENT(UniDeckSummon);

void UniDeckSummon::Init(const std::string& _id, const std::string& oid, RecordMap sData, JsonValue _summonsData,
                         Action _onReturn, DecideAction decideSummon) {
  summonsData = std::move(_summonsData);
  Open(_id, std::move(sData), std::move(_onReturn), std::move(decideSummon));
  ShowSummons(oid);
}

void UniDeckSummon::ShowSummons(const std::string& oid) {
  for (int i = 0; i < summonsData.Count(); ++i) {
    const JsonValue summon = summonsData[i];
    // Skipping does not shift i: for ids 3, 8, 5 and oid 8, the two cells carry 0 and 2.
    if (summon["id"].Text() == oid) continue;
    Node& cell = AddCell(PrefabManager::UniDeckSummonList(), PrefabManager::UniDeckAuraUnit(), summon,
                         Callback(this, &UniDeckSummon::OnClickSummon, i));
    FillRareCell(cell, summon);
  }
  pictures.Start();
}

void UniDeckSummon::OnClickSummon(int index) { Choose(summonsData[index]["id"].Text()); }

}  // namespace urchin
