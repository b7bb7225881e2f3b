/*
 * Builds one row per party from the server's reply and edits the party records through pickers. A
 * click notes the party and slot in currentNum and currentU, and the picker's decision comes back
 * to that slot through ChangeSlot, which writes the record and marks the party. The row is then
 * refreshed from the changed records. On leaving, SaveForm gathers the marked parties and the aura
 * changes into one request, and Leave runs after it succeeds, or at once if no party is marked.
 */
#include "collection/party/UniDeck.h"

#include <fmt/format.h>

#include <algorithm>

#include "collection/party/UniDeckItem.h"
#include "collection/party/UniDeckList.h"
#include "collection/party/UniDeckSelect.h"
#include "collection/party/UniDeckSummon.h"
#include "engine/scene/Binder.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/shell/SocialInfo.h"
#include "framework/ui/PrefabManager.h"
#include "framework/ui/QlSwipe.h"
#include "framework/util/Util.h"

namespace urchin {
namespace {

// Gives the choice of no aura the same shape as an aura record, so it can stand in the same list.
// Its numbers are all 0.
JsonValue NoAuraEntry() {
  JsonValue entry = JsonValue::MakeObject({{"name", "未装備"}, {"filename", ""}});
  for (const char* key : {"id", "aura_id", "rare", "attribute", "hp", "atk", "def", "rest"}) entry.Set(key, 0);
  return entry;
}

/// Of a pair of slots.
int OtherSlot(int u) { return u == 1 ? 2 : 1; }

// Nine ids in a fixed order: five sea urchins, two items, two summons. An empty slot still sends
// its 0, as in "11,12,0,0,0,3,0,0,7", so that each place keeps its meaning.
std::string SlotsField(const JsonValue& deck) {
  return fmt::format("{},{},{}", fmt::join(kUniSlots.IdsIn(deck), ","), fmt::join(kItemSlots.IdsIn(deck), ","),
                     fmt::join(kSummonSlots.IdsIn(deck), ","));
}

template <class Picker>
Picker& OpenPicker(const Prefab& prefab) {
  return Instantiate<Picker>(prefab, *SocialInfo::Instance().frontCanvas);
}

}  // namespace

URCHIN_COMPONENT(UniDeck);

void UniDeck::Bind(Binder<UniDeck>& bind) {
  bind.Field("closeButton", &UniDeck::closeButton)
      .Field("discardButton", &UniDeck::discardButton)
      .Field("swipe", &UniDeck::swipe)
      .Handler("OnClickReturnButton", &UniDeck::OnClickReturnButton)
      .Handler("Leave", &UniDeck::Leave);
}

void UniDeck::Init(Action _onCompleteLoadPage, Action _onReturn, Action _onClose) {
  onCompleteLoadPage = std::move(_onCompleteLoadPage);
  onReturn = std::move(_onReturn);
  onClose = std::move(_onClose);
  closeButton->SetActive(static_cast<bool>(onClose));
  // On failure the page destroys its own node, and neither onCompleteLoadPage nor onReturn is
  // called.
  SocialInfo::Instance().ServiceWithLoading("user/get_decks", {}, Callback(this, &UniDeck::OnSuccessGetDecks),
                                            Callback(&node(), &Node::Destroy));
}

void UniDeck::OnSuccessGetDecks(const JsonValue& result) {
  // The roster must be in place first: ReadAuras goes through its sea urchins, and the rows read
  // its maps.
  roster = PartyRoster(result);
  ReadAuras(result["auras"]);
  for (const JsonValue& deck : roster.decksData) {
    auto& row = Instantiate<UniDeckList>(PrefabManager::UniDeckList(), node());
    list.emplace_back(row.node());
    row.Fill(deck, roster, pictures);
    // The row is already in the list, so the size is its party number, counted from 1.
    BindSlots(row, static_cast<int>(list.size()));
  }
  changed.assign(list.size(), false);
  swipe->Init(list);
  // The page counts as loaded before its pictures are, which then arrive one after another through
  // the chain.
  onCompleteLoadPage();
  pictures.Start();
}

void UniDeck::ReadAuras(const JsonValue& auras) {
  baseAurasData = JsonValue::MakeArray({NoAuraEntry()});
  for (const JsonValue& aura : auras) baseAurasData.Add(aura);
  // Turns the relation round: if sea urchin 7 wears aura 3, equipments["3"] becomes "7".
  for (const auto& [id, uni] : roster.unisData) {
    if (const std::string aura = uni["aura"].Text(); aura != kNoId) (*equipments)[aura] = id;
  }
}

void UniDeck::BindSlots(UniDeckList& row, int num) {
  for (int u = 1; u <= kUniSlots.count; ++u) {
    // Cells are counted from 0 but slots from 1, and the handlers take the slot number.
    Util::AddQlButtonEvent(row.GetCell(u - 1).Get<Button>(), Callback(this, &UniDeck::OnClickDeckList, num, u));
  }
  for (int u = 1; u <= kItemSlots.count; ++u) {
    Util::AddButtonEvent(row.node().Find<Button>(fmt::format("Item{}Button", u)),
                         Callback(this, &UniDeck::OnClickItemButton, num, u));
  }
  for (int u = 1; u <= kSummonSlots.count; ++u) {
    Util::AddButtonEvent(row.node().Find<Button>(fmt::format("Summon{}Button", u)),
                         Callback(this, &UniDeck::OnClickSummonButton, num, u));
  }
}

// Must run before a picker opens, as ChangeSlot later relies on the numbers stored here.
JsonValue UniDeck::BeginEditing(int num, int u) {
  currentNum = num;
  currentU = u;
  return roster.decksData[num - 1];
}

void UniDeck::OnClickDeckList(int num, int u) {
  const JsonValue deck = BeginEditing(num, u);
  // The picker gets the whole party as well as the slot's own id, and shares the wearer map with
  // this page.
  OpenPicker<UniDeckSelect>(PrefabManager::UniDeckSelect())
      .Init(roster.baseUnisData, baseAurasData, roster.unisData, equipments, kUniSlots.IdIn(deck, u),
            kUniSlots.IdsIn(deck), Callback(this, &UniDeck::OnReturnFromSelect), Callback(this, &UniDeck::DecideUni));
}

void UniDeck::OnClickItemButton(int num, int u) {
  const JsonValue deck = BeginEditing(num, u);
  // The other slot's id lets the picker withhold an item of which there are too few for both.
  OpenPicker<UniDeckItem>(PrefabManager::UniDeckItem())
      .Init(kItemSlots.IdIn(deck, u), kItemSlots.IdIn(deck, OtherSlot(u)), roster.itemsData, roster.baseItemsData,
            Callback(this, &UniDeck::OnReturnFromItem), Callback(this, &UniDeck::DecideItem));
}

void UniDeck::OnClickSummonButton(int num, int u) {
  const JsonValue deck = BeginEditing(num, u);
  OpenPicker<UniDeckSummon>(PrefabManager::UniDeckSummon())
      .Init(kSummonSlots.IdIn(deck, u), kSummonSlots.IdIn(deck, OtherSlot(u)), roster.summonsData,
            roster.baseSummonData, Callback(this, &UniDeck::OnReturnFromSummon),
            Callback(this, &UniDeck::DecideSummon));
}

// The one place where a slot is written, so no decision can miss marking its party. Returns the
// row for the caller to redraw.
UniDeckList& UniDeck::ChangeSlot(const SlotKind& kind, const std::string& id) {
  const int index = currentNum - 1;
  roster.decksData[index].Set(kind.Key(currentU), id);
  changed.at(index) = true;
  return list.at(index)->Get<UniDeckList>();
}

void UniDeck::DecideUni(const std::string& id, const AuraChanges& pickersChanges) {
  ChangeSlot(kUniSlots, id);
  // The picker's changes are folded into those of earlier pickers, so one save carries them all.
  auraChanges.Merge(pickersChanges);
  // An aura that has moved shows in every party of both its wearers. The chain is not cleared first, or the items and
  // summons still waiting in it would stay without a picture.
  for (int i = 0; i < roster.decksData.Count(); ++i) {
    list[i]->Get<UniDeckList>().FillUnis(roster.decksData[i], roster.unisData, pictures);
  }
  pictures.Start();
}

void UniDeck::DecideItem(const std::string& id) {
  UniDeckList& row = ChangeSlot(kItemSlots, id);
  // SetItem shows or hides the frame and returns the file name, which is empty when the slot was
  // cleared.
  LoadAtOnce(row.GetItemImage(currentU - 1), row.SetItem(currentU - 1, id, roster.itemsData));
}

void UniDeck::DecideSummon(const std::string& id) {
  UniDeckList& row = ChangeSlot(kSummonSlots, id);
  LoadAtOnce(row.GetSummonImage(currentU - 1), row.SetSummon(currentU - 1, id, roster.summonsData));
}

void UniDeck::LoadAtOnce(ImageLoader& image, const std::string& fileName) {
  // A cleared slot has no picture to load, and its frame is already hidden.
  if (fileName.empty()) return;
  image.Load(fileName);
  // The slot's former picture may still be waiting in the chain, and must not be the last to arrive.
  if (pictures.IsLoading()) pictures.Add(image, fileName);
}

void UniDeck::OnClickReturnButton(bool _close) {
  // Stored because the save answers later, and Leave must still know which button was pressed.
  close = _close;
  // Auras change only in the sea-urchin picker, which always marks its party.
  if (std::ranges::count(changed, true) == 0) return Leave();
  // A failed save keeps the page and its changes, and only then shows the discard button.
  SocialInfo::Instance().ServiceWithLoading("user/save_decks", SaveForm(), Callback(this, &UniDeck::OnSuccessSave),
                                            Callback(this, &UniDeck::OfferDiscard));
}

Form UniDeck::SaveForm() const {
  Form form{{"add_aura", auraChanges.PutOnField()}, {"remove_aura", auraChanges.TakeOffField()}};
  for (int i = 0; i < roster.decksData.Count(); ++i) {
    const JsonValue deck = roster.decksData[i];
    // Every party gets a field under its number, but an unmarked one is left blank. If only the
    // second of three changed, only that field lists ids.
    form.Set(deck["num"].Text(), changed[i] ? SlotsField(deck) : "");
  }
  return form;
}

// The other two buttons try the save again.
void UniDeck::OfferDiscard() { discardButton->SetActive(true); }

// Also bound as a handler, so it can run without a save having succeeded.
void UniDeck::Leave() {
  if (!close) return ExecuteReturn();
  // The page stays until whoever is called by onClose removes it, and should take no more input
  // meanwhile.
  node().Get<CanvasGroup>().reacts = false;
  onClose();
}

void UniDeck::ExecuteReturn() {
  onReturn();
  node().Destroy();
}

}  // namespace urchin
