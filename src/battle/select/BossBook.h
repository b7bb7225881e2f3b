#pragma once

#include <set>
#include <string>

#include "collection/GridPage.h"

namespace urchin {

/// Every boss of the game; those not yet beaten are silhouettes.
class BossBook : public GridPage {
 public:
  /// `_defeats` are those of "boss/get_bosses".
  void Init(const JsonValue& _defeats, Action _onCompleteLoad, Action _onReturn);

 private:
  void OnSuccess(const JsonValue& result);
  void SetList(const JsonValue& boss);
  void OnClickItem(const JsonValue& boss);
  void OnReturnFromDetail() {}  // A card changes nothing in the book.
  void OnClickReturnButton() override;
  bool IsDefeated(const JsonValue& boss) const { return defeats.contains(boss["boss_id"].Text()); }

  std::set<std::string> defeats;
};

}  // namespace urchin
