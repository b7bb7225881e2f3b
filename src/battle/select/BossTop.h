#pragma once

#include <vector>

#include "engine/core/JsonValue.h"
#include "engine/scene/Component.h"

namespace urchin {

class BossProgress;
class ScrollRect;

/// The boss list. It leads through the party chooser to a battle, and to the party editor and the boss book.
class BossTop : public Component {
 public:
  /// Gets the boss's entry and the party's number.
  using BattleAction = Delegate<const JsonValue&, int>;

  static void Bind(Binder<BossTop>& bind);

  /// Unless it is a reload, the list lifts the scene's cover once it has its bosses.
  void Init(Action _onReturn, BattleAction _moveBattleScene, bool _isReload);

 private:
  void OnSuccess(const JsonValue& result);
  void AddRow(const JsonValue& boss, const BossProgress& progress);
  Routine ScrollToRow(size_t index);
  void OnClickReturnButton() { onReturn(); }

  void OnClickBoss(const JsonValue& _data, bool isOpen);
  void GetBoss();
  void OnSuccessGetBoss(const JsonValue& result);

  void GoToBoss();
  void OnCompleteLoadSelectDeckPage();
  void OnReturnFromSelectDeck();
  void DecideDeck(int _num);
  void EmptyAction();

  void OnClickDeckButton();
  void OnCompleteLoadDeckPage();
  void OnReturnFromDeck();

  void OnClickBossBookButton();
  void OnCompleteLoadBook();
  void OnReturnFromBook();

  Ref<Node> filter;
  Ref<ScrollRect> view;
  Ref<Node> scroll;
  Ref<Node> emptyNote;

  Action onReturn;
  BattleAction moveBattleScene;
  bool isReload = false;

  JsonValue defeatsBoss;
  JsonValue bossData;  // Of the row tapped last.
  std::vector<Ref<Node>> list;
  Ref<Node> deck;  // The party chooser or the party editor.
  Ref<Node> book;
};

}  // namespace urchin
