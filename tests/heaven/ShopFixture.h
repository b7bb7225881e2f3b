#pragma once

#include "support/GameTest.h"

namespace urchin::test {

/// The fixture of the tests that go shopping.
class ShopFixture : public GameTest {
 protected:
  /// From the home screen through the hub, by the hub's button of that name.
  void StartInShop(const PlayerSeed& player, std::string_view entry) {
    StartAtHome(player);
    EnterHub();
    Tap(entry);
  }

  void EnterHub() {
    Tap("ShopButton");
    if (Shows("管理ページは")) CloseDialog();
  }

  /// The first pack, of five cans, up to the store's question.
  void ChoosePack() {
    Tap(FindAll("ShopPaymentList").front()->Find("Button"));
    CloseDialog();
  }

  std::string CansShown() const { return TextOf("Money/Text"); }
  std::string CansOnServer() { return AskServer("quest/test")["user"]["money"].Text(); }
};

}  // namespace urchin::test
