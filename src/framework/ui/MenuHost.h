#pragma once

#include "engine/scene/Node.h"

namespace urchin {

/// Base of the menus that host one sub-page at a time. The page waits out of view until it has its data, so the
/// menu works on if the page never gets it; see HostedPage.
class MenuHost : public Component {
 public:
  static void Bind(Binder<MenuHost>& bind);

 protected:
  /// Makes a sub-page out of view under `main`, or on the front canvas if the template names no `main`.
  template <class Page>
  Page& OpenPage(const Prefab& prefab) {
    return Park(prefab).Get<Page>();
  }
  /// For the page's load callback: it takes the place of the menu's own buttons.
  void RevealPage();
  /// For the page's return callback.
  void ShowTop();
  /// Tells the opener, and slides the menu away together with the page inside it.
  void Close();

  Action onReturn;
  Ref<Node> top;
  Ref<Node> main;
  Ref<Node> page;

 private:
  Node& Park(const Prefab& prefab);
};

}  // namespace urchin
