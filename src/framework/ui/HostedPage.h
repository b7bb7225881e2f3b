#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "framework/shell/SocialInfo.h"

namespace urchin {

/// Base of the sub-pages that ask the server for their contents before their menu shows them.
class HostedPage : public Component {
 public:
  static void Bind(Binder<HostedPage>& bind);

 protected:
  /// Sends the page's first request. Once `fill` has laid the reply out the menu is told; if it does not come to
  /// that, the page removes itself.
  void Fetch(std::string command, ReplyAction fill, Action _onCompleteLoadPage, Action _onReturn);
  /// Tells the menu, and is gone at once.
  virtual void OnClickReturnButton();

  Action onReturn;

 private:
  void OnFetched(const ReplyAction& fill, const JsonValue& result);

  Action onCompleteLoadPage;
};

}  // namespace urchin
