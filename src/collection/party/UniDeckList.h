#pragma once

#include <string>
#include <vector>

#include "collection/Records.h"
#include "collection/party/PartyRoster.h"
#include "engine/scene/Component.h"

namespace urchin {

class ImageLoader;
class PictureChain;

/// One party, as the editor and the chooser show it: five sea urchins, two battle items and two summons.
/// Indexes count from 0.
class UniDeckList : public Component {
 public:
  static void Bind(Binder<UniDeckList>& bind);

  /// Shows the whole party and queues its pictures.
  void Fill(const DeckRecord& deck, const PartyRoster& roster, PictureChain& pictures);
  /// The same for the title and the sea urchins alone.
  void FillUnis(const DeckRecord& deck, const RecordMap& unisData, PictureChain& pictures);
  // These show a slot or hide an empty one, and give the picture that it needs: none for an empty one.
  std::string SetItem(int i, const std::string& id, const RecordMap& itemsData);
  std::string SetSummon(int i, const std::string& id, const RecordMap& summonsData);

  Node& GetCell(int i) const { return *list.at(i); }
  ImageLoader& GetItemImage(int i) const;
  ImageLoader& GetSummonImage(int i) const;

 private:
  void Set(const DeckRecord& deck, const RecordMap& unisData);
  static void SetDeck(Node& cell, const std::string& id, const RecordMap& unisData);
  void SetSummonAttribute(int i, int attribute);

  ImageLoader& GetImage(int i) const;
  Node& GetAuraFrame(int i) const;
  ImageLoader& GetAuraImage(int i) const;
  Node& GetItemFrame(int i) const;
  Node& GetSummonFrame(int i) const;

  std::vector<Ref<Node>> list;
};

}  // namespace urchin
