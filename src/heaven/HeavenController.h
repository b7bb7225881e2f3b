#pragma once

#include <vector>

#include "engine/core/JsonValue.h"
#include "framework/scenes/BaseController.h"

namespace urchin {

class ImageLoader;
class QlButton;
class Text;

/// The heaven screen: the way to the shop, the note trade, sharing, the lab and the rewarded video.
class HeavenController : public BaseController {
 public:
  static void Bind(Binder<HeavenController>& bind);

 private:
  void Initialize() override;
  void OnSuccess(const JsonValue& _result);
  void ShowShared();
  void SetMovieEnabled(bool isEnabled);

  /// Makes a page out of view on the front canvas.
  Node& Park(const Prefab& prefab);
  void ShowPage();

  void OnClickShopButton();
  void OnCompleteLoadShop() { ShowPage(); }
  void OnReturnFomShop();
  void OnClickShareButton();
  void OnReturnFromShare(bool _hasShare);
  void OnClickLabButton();
  void OnReturnFromLab();
  void OnClickTradeButton();
  void OnCompleteLoadTrade() { ShowPage(); }
  void OnReturnFromTrade();

  void OnClickUnitubeButton();
  void ShowAd();
  void OnCompleteShowAd();
  void OnSuccessShowAd(const JsonValue& _result);

  /// For trying a server's aura draw; the scene has no button for it.
  void OnClickGachaButton();
  void OnSuccessGacha(const JsonValue& _result);

  void OnClickReturnButton();

  Ref<Node> filter;
  Ref<Text> shareText;
  Ref<QlButton> shareButton;
  Ref<Node> movieButtonFilter;
  std::vector<Ref<ImageLoader>> materials;  // What today's videos earn.
  Ref<Node> page;
  JsonValue shareData;
  bool enabled_movie = false;
};

}  // namespace urchin
