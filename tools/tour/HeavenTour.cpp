/*
 * Walks the heaven and lab screens, taking pictures with the server's usual data and then with
 * emptied lists. A changed reply is queued on the peer before the tap that asks for it, so the
 * order of those two lines matters.
 */
#include "tour/Tour.h"

namespace urchin::test {
namespace {

// The key is moved into the closure because the reply is edited later, when the request arrives,
// after this call has returned.
Answer WithEmpty(std::string key) {
  return Answer::Edited([key = std::move(key)](const JsonValue& reply) { reply[key].Clear(); });
}

}  // namespace

TOUR(Heaven) {
  StartAtHome(Player().WithNotes(12));
  Tap("HeavenButton");
  Shot("heaven");
  Tap("TradeButton");
  Shot("heaven-trade");
  Tap("TradeList/Button");
  Shot("heaven-trade-question");
  TapText("いいえ");
  Wheel({}, -30);
  Wait(1);
  Shot("heaven-trade-end");
  Tap("Return");
  Peer().Next("trade/gets", WithEmpty("trades"));
  Tap("TradeButton");
  Shot("heaven-trade-empty");
  Tap("Return");

  Tap("ShareButton");
  Shot("heaven-share");
  Tap("LineButton");
  Shot("heaven-share-question");
  TapText("OK");
  Wait(0.5f);
  Shot("heaven-share-claimed");
  Tap("Return");

  Tap("UnitubeButton");
  TapText("はい");
  WaitUntil([&] { return Shows("デイリークエスト"); }, 30);
  Settle();
  CloseDialog();
  Shot("heaven-spent");
}

TOUR(Lab) {
  StartAtHome(Player());
  Tap("HeavenButton");
  Tap("LabButton");
  Shot("lab");
  Tap("SoundOffButton");
  Shot("lab-sound-off");

  Tap("NewsButton");
  Shot("lab-news");
  for (int i = 0; i < 3; ++i) {
    // The list is looked up afresh on each pass, and at() throws if it holds too few entries,
    // which fails the tour.
    Tap(*FindAll("NewsList").at(i));
    Shot("lab-news-" + std::to_string(i + 1));
    Tap("Return");
  }
  Tap("Return");
  Peer().Next("top/news", WithEmpty("news"));
  Tap("NewsButton");
  Shot("lab-news-empty");
  Tap("Return");

  Tap("HelpButton");
  Shot("lab-help");
  Tap(*FindAll("HelpList").front());
  // Ends on the page without a right arrow: three pages give three pictures and two taps.
  for (int page = 1;; ++page) {
    Wait(0.5f);
    Shot("lab-help-" + std::to_string(page));
    if (!Visible("RightArrow")) break;
    Tap("RightArrow");
  }
  Tap("Return");
  Tap("Return");

  Tap("StaffButton");
  Shot("lab-staff");
  Wheel({}, -30);
  Wait(1);
  Shot("lab-staff-end");
}

}  // namespace urchin::test
