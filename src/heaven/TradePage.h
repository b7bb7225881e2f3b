#pragma once

#include "framework/ui/HostedPage.h"
#include "framework/ui/PictureChain.h"

namespace urchin {

/// The god's shrine, where the notes won for duplicate summons are exchanged for goods.
class TradePage : public HostedPage {
 public:
  static void Bind(Binder<TradePage>& bind);

  void Init(Action _onReturn, Action _onCompleteLoad);

 private:
  void OnSuccess(const JsonValue& _result);
  void AddRow(const JsonValue& trade);
  void SetTicketCount(int count);
  void OnClickTradeButton(const JsonValue& trade);
  void ExecuteTrade(const JsonValue& trade);
  void OnSuccessTrade(const JsonValue& trade, const JsonValue& _result);
  void OnClickReturnButton() override;

  Ref<Text> ticketText;
  Ref<Node> scroll;
  Ref<Node> emptyNote;
  int tcount = 0;  // Notes held.
  PictureChain pictures;
};

}  // namespace urchin
