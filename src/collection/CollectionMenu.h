#pragma once

#include "framework/ui/MenuHost.h"

namespace urchin {

/// What the sea-urchin menu and the summon menu have in common: the banner, the close button and the party editor.
class CollectionMenu : public MenuHost {
 public:
  static void Bind(Binder<CollectionMenu>& bind);

  void Init(Action _onReturn);

 protected:
  /// Opens a page that needs nothing from the menu but its place.
  template <class Page>
  void Host(const Prefab& prefab) {
    OpenPage<Page>(prefab).Init(Callback(this, &CollectionMenu::RevealPage), Callback(this, &CollectionMenu::ShowTop));
  }

 private:
  void OnClickReturnButton();
  void OnClickDeckButton();
  void OnCompleteLoadDeckPage();
  void OnReturnFromDeck();

  Ref<Node> closeButton;
};

}  // namespace urchin
