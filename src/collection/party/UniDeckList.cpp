/*
 * Draws one party as a row of sea urchins, items and summons. Fill does the whole row, while the
 * editor calls FillUnis, SetItem or SetSummon to redraw a part after a change. Texts, frames and
 * icons are set at once, but downloaded pictures go to the caller's chain or are returned as file
 * names. Ids are looked up with at(), so each must be kNoId or a key of its map, as PartyRoster
 * arranges.
 */
#include "collection/party/UniDeckList.h"

#include "collection/Records.h"
#include "engine/scene/Binder.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/data/ImageLoader.h"
#include "framework/ui/PictureChain.h"
#include "framework/ui/PrefabManager.h"
#include "framework/util/Converter.h"

namespace urchin {
namespace {

// Stands for an empty cell when asking for its frame and back.
constexpr int kNoAttribute = -1;

}  // namespace

URCHIN_COMPONENT(UniDeckList);

void UniDeckList::Bind(Binder<UniDeckList>& bind) { bind.Field("list", &UniDeckList::list); }

void UniDeckList::Fill(const DeckRecord& deck, const PartyRoster& roster, PictureChain& pictures) {
  FillUnis(deck, roster.unisData, pictures);
  for (int i = 0; i < kItemSlots.count; ++i) {
    const std::string picture = SetItem(i, kItemSlots.IdIn(deck, i + 1), roster.itemsData);
    // An empty name means an empty slot, which must not queue a download.
    if (!picture.empty()) pictures.Add(GetItemImage(i), picture);
  }
  for (int i = 0; i < kSummonSlots.count; ++i) {
    const std::string picture = SetSummon(i, kSummonSlots.IdIn(deck, i + 1), roster.summonsData);
    if (!picture.empty()) pictures.Add(GetSummonImage(i), picture);
  }
}

void UniDeckList::FillUnis(const DeckRecord& deck, const RecordMap& unisData, PictureChain& pictures) {
  node().Find<Text>("DeckNameText").SetText("パーティ" + deck["num"].Text());
  // Must come before the loop, which reads from the aura frames whether an aura is worn.
  Set(deck, unisData);
  for (int i = 0; i < kUniSlots.count; ++i) {
    const std::string id = kUniSlots.IdIn(deck, i + 1);
    if (id == kNoId) continue;
    const JsonValue& uni = unisData.at(id);
    // The portrait and the aura are queued separately, so a sea urchin with an aura adds two
    // downloads.
    pictures.Add(GetImage(i), UniIconOf(uni));
    if (GetAuraFrame(i).IsActive()) pictures.Add(GetAuraImage(i), uni["equipment"][0]["filename"].Text());
  }
}

void UniDeckList::Set(const DeckRecord& deck, const RecordMap& unisData) {
  for (int i = 0; i < kUniSlots.count; ++i) SetDeck(GetCell(i), kUniSlots.IdIn(deck, i + 1), unisData);
}

void UniDeckList::SetDeck(Node& cell, const std::string& id, const RecordMap& unisData) {
  const bool isFilled = id != kNoId;
  // An empty slot has no record to look up, and at() would throw for kNoId.
  const JsonValue uni = isFilled ? unisData.at(id) : JsonValue();
  cell.Find("Mask").SetActive(isFilled);

  const UniStatus status = isFilled ? Converter::GetUniStatus(uni) : UniStatus();
  for (const auto& [name, value] : {std::pair{"HpText", status.hp}, {"AtkText", status.atk}, {"DefText", status.def}}) {
    // An empty cell shows a dash, so that it cannot be taken for a sea urchin with zero in each
    // value.
    cell.Find<Text>(name).SetText(isFilled ? Converter::GetJpNumeric(value) : "-");
  }

  // Set for empty cells too, or a cleared slot would keep the colours of its former sea urchin.
  const int attribute = isFilled ? uni["attribute"].Int() : kNoAttribute;
  cell.Find<RawImage>("Frame").texture = PrefabManager::GetUniAttributeDeckFrame(attribute);
  cell.Find<RawImage>("Back").texture = PrefabManager::GetUniAttributeDeckBack(attribute);

  // Testing isFilled first keeps the empty record from being read. Only the first entry of the
  // equipment is shown.
  const bool wearsAura = isFilled && uni["equipment"].Count() > 0;
  cell.Find("Aura").SetActive(wearsAura);
  if (!wearsAura) return;
  cell.Find<RawImage>("Aura/Icon").texture = PrefabManager::GetUniAttributeIcon(uni["equipment"][0]["attribute"].Int());
}

// Returns the name instead of loading it, so Fill can queue the picture and the editor can load it
// at once.
std::string UniDeckList::SetItem(int i, const std::string& id, const RecordMap& itemsData) {
  GetItemFrame(i).SetActive(id != kNoId);
  return id == kNoId ? "" : itemsData.at(id)["filename"].Text();
}

std::string UniDeckList::SetSummon(int i, const std::string& id, const RecordMap& summonsData) {
  GetSummonFrame(i).SetActive(id != kNoId);
  // Leaves early because an empty slot has no attribute, and its icon is hidden along with the
  // frame.
  if (id == kNoId) return "";
  const JsonValue& summon = summonsData.at(id);
  SetSummonAttribute(i, summon["attribute"].Int());
  return summon["filename"].Text();
}

void UniDeckList::SetSummonAttribute(int i, int attribute) {
  GetSummonFrame(i).Find<RawImage>("Icon").texture = PrefabManager::GetUniAttributeIcon(attribute);
}

ImageLoader& UniDeckList::GetImage(int i) const { return GetCell(i).Find<ImageLoader>("Mask/Image"); }
Node& UniDeckList::GetAuraFrame(int i) const { return GetCell(i).Find("Aura"); }
ImageLoader& UniDeckList::GetAuraImage(int i) const { return GetAuraFrame(i).Find<ImageLoader>("Image"); }
// Indexes run from 0 but the nodes are named from 1, so i = 0 finds "Item1". The summon frames
// follow the same rule.
Node& UniDeckList::GetItemFrame(int i) const { return node().Find("Item" + std::to_string(i + 1)); }
ImageLoader& UniDeckList::GetItemImage(int i) const { return GetItemFrame(i).Find<ImageLoader>("Image"); }
Node& UniDeckList::GetSummonFrame(int i) const { return node().Find("Summon" + std::to_string(i + 1)); }
ImageLoader& UniDeckList::GetSummonImage(int i) const { return GetSummonFrame(i).Find<ImageLoader>("Image"); }

}  // namespace urchin
