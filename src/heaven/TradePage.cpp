/*
 * Lists the goods that can be had for notes and carries out the exchange. Fetch brings the list,
 * and OnSuccess builds a row for each trade. A row's button then leads through a confirmation and
 * a server call to OnSuccessTrade, which lowers the count shown. The trade's record travels along
 * inside the callbacks, so no field has to remember which row was clicked.
 */
#include "heaven/TradePage.h"

#include <fmt/format.h>

#include "engine/core/Numbers.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/scenes/PageManager.h"
#include "framework/sound/SocialSound.h"
#include "framework/ui/Alert.h"
#include "framework/ui/PrefabManager.h"
#include "framework/util/Util.h"

namespace urchin {
namespace {

constexpr float kGoodSize = 100;

}  // namespace

URCHIN_COMPONENT(TradePage);

void TradePage::Bind(Binder<TradePage>& bind) {
  bind.Inherit<HostedPage>()
      .Field("ticketText", &TradePage::ticketText)
      .Field("scroll", &TradePage::scroll)
      .Field("emptyNote", &TradePage::emptyNote);
}

void TradePage::Init(Action _onReturn, Action _onCompleteLoad) {
  // Fetch takes the load callback before the return callback, the opposite of this method's own
  // parameters.
  Fetch("trade/gets", Callback(this, &TradePage::OnSuccess), std::move(_onCompleteLoad), std::move(_onReturn));
}

void TradePage::OnSuccess(const JsonValue& _result) {
  SetTicketCount(_result["ticket_count"].Int());
  const JsonValue datas = _result["trades"];
  for (const JsonValue& trade : datas) AddRow(trade);
  // Set both ways, so the note shows for an empty list and is hidden as soon as there is one row.
  emptyNote->SetActive(datas.Count() == 0);
  // Started once all the rows have added their pictures to the chain.
  pictures.Start();
  SocialInfo::Instance().ShowMyAd();
}

void TradePage::AddRow(const JsonValue& trade) {
  Node& row = Instantiate(PrefabManager::TradeList(), *scroll);
  row.Find<Text>("NameText").SetText(trade["name"].Text());
  row.Find<Text>("DescriptionText").SetText(trade["description"].Text());
  row.Find<Text>("Button/PriceText").SetText(trade["cost"].Text());
  pictures.Add(row.Find<ImageLoader>("Image"), trade["filename"].Text(),
               [](RawImage& image) { image.FitLongerSide(kGoodSize); });
  // Binds this row's own record to its button; it gives the price and name in the question and the
  // id in the request.
  Util::AddButtonEvent(row.Find<Button>("Button"), Callback(this, &TradePage::OnClickTradeButton, trade));
}

// The count and its text change together here; OnSuccessTrade computes the next balance from
// `tcount`.
void TradePage::SetTicketCount(int count) {
  tcount = count;
  ticketText->SetText(std::to_string(tcount));
}

void TradePage::OnClickTradeButton(const JsonValue& trade) {
  Alert::ShowSpendingConfirm(
      fmt::format("「神の裏手形」{}枚と{}を交換してもよいか？", trade["cost"].Text(), trade["name"].Text()), "はい",
      "いいえ", Callback(this, &TradePage::ExecuteTrade, trade));
}

void TradePage::ExecuteTrade(const JsonValue& trade) {
  SocialInfo::Instance().ServiceWithLoading("trade/exec", {{"trade_id", trade["trade_id"].Text()}},
                                            Callback(this, &TradePage::OnSuccessTrade, trade));
}

void TradePage::OnSuccessTrade(const JsonValue& trade, const JsonValue& /*_result*/) {
  // The server's answer is not read: the new balance is worked out from the old one, so 12 notes
  // less a cost of 5 shows 7. The 64-bit subtraction cannot overflow before Saturate brings it
  // back to int.
  SetTicketCount(Saturate<int>(int64_t{tcount} - trade["cost"].Int()));
  SocialSound::Instance().PlaySe("get");
  Alert::Show("しょうがねーから交換してやったがや。大事に使えよ");
}

// Undoes the ShowMyAd of OnSuccess, tells the host, which lifts its filter, and then hides the
// page.
void TradePage::OnClickReturnButton() {
  SocialInfo::Instance().HideMyAd();
  onReturn();
  PageManager::Instance().HidePage(node());
}

}  // namespace urchin
