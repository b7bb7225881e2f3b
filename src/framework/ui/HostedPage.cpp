/*
 * Sends a sub-page's first request and reports to the menu once the reply is laid out. The two
 * callbacks are stored before the request goes out, so they are in place for any reply.
 */
#include "framework/ui/HostedPage.h"

#include "engine/scene/Binder.h"

namespace urchin {

void HostedPage::Bind(Binder<HostedPage>& bind) {
  bind.Handler("OnClickReturnButton", &HostedPage::OnClickReturnButton);
}

void HostedPage::Fetch(std::string command, ReplyAction fill, Action _onCompleteLoadPage, Action _onReturn) {
  onCompleteLoadPage = std::move(_onCompleteLoadPage);
  onReturn = std::move(_onReturn);
  SocialInfo::Instance().ServiceWithLoading(std::move(command), {},
                                            Callback(this, &HostedPage::OnFetched, std::move(fill)),
                                            Callback(&node(), &Node::Destroy));
}

void HostedPage::OnFetched(const ReplyAction& fill, const JsonValue& result) {
  // Filled before the menu is told, because the menu may bring the page into view in that
  // callback.
  fill(result);
  CallOnce(onCompleteLoadPage);
}

void HostedPage::OnClickReturnButton() {
  // The menu hears of it while the page still exists.
  onReturn();
  node().Destroy();
}

}  // namespace urchin
