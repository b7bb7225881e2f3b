#pragma once

#include <set>
#include <string>

#include "framework/ui/HostedPage.h"
#include "framework/ui/PictureChain.h"

namespace urchin {

class CellGrid;

/// Every boss of the game; those not yet beaten are silhouettes.
class BossBook : public HostedPage {
 public:
  static void Bind(Binder<BossBook>& bind);

  /// `_defeats` are those of "boss/get_bosses".
  void Init(const JsonValue& _defeats, Action _onCompleteLoad, Action _onReturn);

 private:
  void OnSuccess(const JsonValue& result);
  void SetList(const JsonValue& boss);
  void OnClickItem(const JsonValue& boss);
  void OnReturnFromDetail() {}  // A card changes nothing in the book.
  void OnClickReturnButton() override;
  bool IsDefeated(const JsonValue& boss) const { return defeats.contains(boss["boss_id"].Text()); }

  Ref<CellGrid> scroll;
  std::set<std::string> defeats;
  PictureChain pictures;
};

}  // namespace urchin
