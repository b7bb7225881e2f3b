#pragma once

#include <vector>

#include "engine/core/JsonValue.h"
#include "engine/scene/Component.h"
#include "framework/ui/PictureChain.h"

namespace urchin {

class QlSwipe;

/// The page on which the player picks, from the parties that hold a sea urchin, the one to fight with.
class BossSelectDeck : public Component {
 public:
  static void Bind(Binder<BossSelectDeck>& bind);

  /// `_decideDeck` gets the party's number and removes the page; on every other way out it removes itself.
  /// `_emptyAction` is called when there is no party to pick.
  void Init(Action _onCompleteLoadPage, Action _onReturn, Delegate<int> _decideDeck, Action _emptyAction);

 private:
  void OnSuccessGetDecks(const JsonValue& result);
  void OnClickTryButton();
  void OnClickReturnButton() { ExecuteReturn(); }
  void ExecuteReturn();

  Ref<QlSwipe> swipe;

  Action onCompleteLoadPage;
  Action onReturn;
  Delegate<int> decideDeck;
  Action emptyAction;

  std::vector<int> nums;  // The number of the party on each page.
  PictureChain pictures;
};

}  // namespace urchin
