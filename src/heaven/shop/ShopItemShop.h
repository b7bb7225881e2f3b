#pragma once

#include "engine/core/JsonValue.h"
#include "framework/ui/PictureChain.h"
#include "heaven/shop/CanShop.h"

namespace urchin {

/// The list of goods that cans buy.
class ShopItemShop : public CanShop {
 public:
  static void Bind(Binder<ShopItemShop>& bind);

  /// A page that cannot load returns at once.
  void Init(Action _onCompleteLoadPage, Action _onReturn);

 private:
  void OnSuccessGetItems(const JsonValue& result);
  void OnClickItem(int index);
  void Buy();
  void OnSuccessBuy(const JsonValue& result);

  Ref<Node> scroll;
  Ref<Node> emptyNote;
  Action onCompleteLoadPage;
  JsonValue itemsData;
  PictureChain pictures;
  // Of the item chosen last.
  std::string id;
  int price = 0;
};

}  // namespace urchin
