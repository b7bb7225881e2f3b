#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace urchin {

/// The menu of the three kinds of quest, each marked while it has a reward waiting.
class QuestPage : public Component {
 public:
  static void Bind(Binder<QuestPage>& bind);

  void Init(Action _onReturn);

 private:
  void CheckReached();
  void OnClickBegginerButton() { OpenList("begginer"); }
  void OnClickDailyButton() { OpenList("daily"); }
  void OnClickTotalButton() { OpenList("total"); }
  void OpenList(std::string type);
  void OnCompleteLoadList();
  void OnReturnFromList();
  /// For trying a server; the page has no button for it.
  void OnClickEventButton();
  void OnClickReturnButton();

  Ref<Node> top;
  Ref<Node> main;
  Ref<Node> begginerButton;
  Ref<Node> dailyButton;
  Ref<Node> totalButton;
  Ref<Node> page;
  Action onReturn;
};

}  // namespace urchin
