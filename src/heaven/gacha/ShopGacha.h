#pragma once

#include "engine/core/JsonValue.h"
#include "heaven/gacha/DrawKind.h"
#include "heaven/shop/CanShop.h"

namespace urchin {

class GachaAnimation;
class GachaLineUp;

/// The gacha: it sells one or ten random draws of summons and auras.
class ShopGacha : public CanShop {
 public:
  static void Bind(Binder<ShopGacha>& bind);

  /// A page that cannot load returns at once.
  void Init(Action _onReturn, Action _onCompleteLoad);

 private:
  void OnSuccessLoad(const JsonValue& result);
  void OnClickProbabilityButton();
  void OnReturnFromProbability();
  void OnReturnFromPayment() override;

  void OnClickGachaButton();
  void OnSuccessGacha(const JsonValue& result);
  void GetSummon(const JsonValue& result) { GetOne(result, DrawKind::Summon, "召喚獣"); }
  void GetAura(const JsonValue& result) { GetOne(result, DrawKind::Aura, "オーラ"); }
  void GetTicket(const JsonValue& result) { GetOne(result, DrawKind::Note, ""); }
  void GetOne(const JsonValue& result, DrawKind kind, const std::string& kindName);

  void OnClickGacha10Button();
  void OnSuccessGacha10(const JsonValue& result);
  void GetGacha10(const JsonValue& results);

  void DiscardResult();
  void PlayAnimation(bool isSingle);
  void OnCompleteAnimation();
  void ShowTegataAlert();
  void OnReturnFromAnimation();

  Ref<GachaLineUp> lineUp;
  Ref<Text> costText;
  Ref<Text> cost10Text;
  Ref<GachaAnimation> anim;
  Ref<Node> resultPage;
  Ref<Node> prob;
  Action onCompleteLoad;
  JsonValue aurasProbs;
  JsonValue summonsProbs;
  int cost = 0;
  int cost10 = 0;
  bool isTegata = false;  // The last draw was a single one, and gave a note.
};

}  // namespace urchin
