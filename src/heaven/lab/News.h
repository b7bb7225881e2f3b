#pragma once

#include "framework/ui/HostedPage.h"

namespace urchin {

/// The list of news items, each of which opens over it.
class News : public HostedPage {
 public:
  static void Bind(Binder<News>& bind);

  /// Asks the server for the news and lists them.
  void Init(Action _onReturn, Action _onCompleteLoad);
  /// Opens the first of `_datas` at once; closing that item closes the whole page.
  void Init2(const JsonValue& _datas, Action _onReturn);

 private:
  void OnSuccess(const JsonValue& _result) { SetNews(_result["news"]); }
  void SetNews(const JsonValue& _datas);
  void OnClickList(const JsonValue& item);
  void OnReturnFromContent();

  Ref<Node> scroll;
  Ref<Node> top;
  Ref<Node> main;
  Ref<Node> emptyNote;
  bool isShowDetail = false;
};

}  // namespace urchin
