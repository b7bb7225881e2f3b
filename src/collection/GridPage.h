#pragma once

#include "framework/ui/CellGrid.h"
#include "framework/ui/HostedPage.h"
#include "framework/ui/PictureChain.h"

namespace urchin {

/// Base of the pages that list things in a grid and open a card for each.
class GridPage : public HostedPage {
 public:
  static void Bind(Binder<GridPage>& bind);

 protected:
  /// Adds the cell of an aura or a summon: its picture, attribute and stars.
  void AddRareCell(const Prefab& prefab, const JsonValue& record, Action onClick);

  template <class Card>
  static Card& OpenCard(const Prefab& prefab) {
    return Instantiate<Card>(prefab, *SocialInfo::Instance().frontCanvas);
  }

  Ref<CellGrid> scroll;
  PictureChain pictures;
};

}  // namespace urchin
