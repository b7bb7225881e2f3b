#pragma once

#include "framework/ui/HostedPage.h"

namespace urchin {

class HelpContent;

/// The numbered list of help topics, each of which opens the picture pager at its page.
class Help : public HostedPage {
 public:
  static void Bind(Binder<Help>& bind);

  void Init(Action _onReturn, Action _onCompleteLoad);

 private:
  void OnSuccess(const JsonValue& _result) { SetNews(_result["helps"]); }
  void SetNews(const JsonValue& _datas);
  void OnClickList(int topic);
  void OnReturnFromContent();

  Ref<Node> scroll;
  Ref<Node> top;
  Ref<Node> main;
  Ref<Node> emptyNote;
  Ref<HelpContent> content;
};

}  // namespace urchin
