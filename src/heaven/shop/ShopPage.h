#pragma once

#include "engine/scene/Component.h"

namespace urchin {

class ImageLoader;
class JsonValue;
class Text;

/// The shop's hub: it advertises the god on sale and leads to the item shop, the gacha and the packs of cans.
class ShopPage : public Component {
 public:
  static void Bind(Binder<ShopPage>& bind);

  /// The opener keeps the page out of view and slides it in at `_onCompleteLoad`. A hub that cannot load calls
  /// `_onReturn` instead and removes itself.
  void Init(Action _onCompleteLoad, Action _onReturn);

 private:
  void OnSuccess(const JsonValue& result);
  void OnAbort();
  void OnClickReturnButton();

  void OnClickItemShopButton();
  void OnClickGachaButton();
  void OnClickPaymentButton();
  Node& OpenShop(const Prefab& prefab, float waitingX);
  void OnCompleteLoadShop();
  void OnReturnFromShop();
  void OnReturnFromGacha();

  Ref<Node> top;
  Ref<Node> main;
  Ref<ImageLoader> image;
  Ref<Text> godsText;
  Ref<Node> page;  // The shop opened last.
  Action OnCompleteLoad;
  Action onReturn;
};

}  // namespace urchin
