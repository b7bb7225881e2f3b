/*
 * Follows a purchase from the choice of a pack to the cans on the server, and breaks it off at
 * each stage between. The store keeps a receipt until the server has confirmed it, so an
 * interrupted purchase is offered again at the next visit to the payment page. Every case starts
 * on that page with no cans, and each pack brings 5. The cases cut, hold or drop the payment
 * request, or kill the game, and then check that each receipt was credited exactly once. Screen,
 * server and store must agree at the end.
 */
#include "engine/storage/Files.h"
#include "heaven/ShopFixture.h"
#include "home/state/GrowthInfo.h"
#include "platform/DesktopStore.h"
#include "platform/Platform.h"

namespace urchin::test {
namespace {

constexpr char kPayment[] = "purchase/payment";
constexpr char kPendingQuestion[] = "未処理のレシート";
constexpr char kThanks[] = "ご購入ありがとうございました。";

class PurchaseTest : public ShopFixture {
 protected:
  void SetUp() override { StartInShop(Player(), "PaymentButton"); }

  static DesktopStore& Store() { return dynamic_cast<DesktopStore&>(*Platform::Instance().store); }

  void Buy() {
    ChoosePack();
    Tap("BuyButton");
  }

  /// Ends with the receipt in the store, after the request and its one resend.
  void BuyUnanswered(const Answer& fault) {
    // The fault has to hit both requests: if only the first failed, the resend would settle the
    // purchase.
    Peer().Next(kPayment, fault, 2);
    Buy();
    CloseDialog();
    CloseDialog();
  }

  void Reopen() {
    Tap("ShopPayment/Return");
    Tap("PaymentButton");
  }

  void KillAndComeBack() {
    // The engine stops before the held requests are dropped, so the game cannot see them fail and
    // react. What the new start finds is only what was saved or had reached the server.
    StopEngine();
    Peer().DropHeld();
    Start();
    EnterHome();
    EnterHub();
    Tap("PaymentButton");
  }

  void AcceptPendingReceipt() {
    // A failed ASSERT leaves this helper only; the calling test goes on.
    ASSERT_TRUE(Shows(kPendingQuestion));
    TapText("はい");
  }

  // A purchase is settled when the screen and the server show the same cans, the store has no open
  // transaction and the page can be left again.
  void ExpectSettledWith(const std::string& cans) {
    EXPECT_EQ(CansShown(), cans);
    EXPECT_EQ(CansOnServer(), cans);
    EXPECT_TRUE(Store().OpenTransactions().empty());
    EXPECT_TRUE(CanTap("ShopPayment/Return"));
  }
};

TEST_F(PurchaseTest, EachPurchaseIsCreditedAndConfirmed) {
  EXPECT_FALSE(Shell().IsEnabledAd());
  for (const char* cans : {"5", "10"}) {
    ChoosePack();
    EXPECT_TRUE(Shows("本物のお金は一切かかりません"));
    Tap("BuyButton");
    EXPECT_TRUE(Shows(kThanks));
    CloseDialog();
    ExpectSettledWith(cans);
  }
  Tap("ShopPayment/Return");
  EXPECT_TRUE(Shell().IsEnabledAd());
}

TEST_F(PurchaseTest, OneNetworkFaultIsMadeGoodByTheResend) {
  int cans = 0;
  // In the first case the server hears nothing before the resend. In the second it has credited
  // the receipt and only the answer is lost, so the resend must not add another 5.
  for (const Answer& fault : {Answer::CutOff(), Answer::CutOffAfterServer()}) {
    Peer().Next(kPayment, fault);
    Buy();
    EXPECT_TRUE(Shows(kThanks));
    CloseDialog();
    CloseDialog();
    ExpectSettledWith(std::to_string(cans += 5));
  }
}

TEST_F(PurchaseTest, AfterTwoNetworkFaultsTheReceiptWaitsForTheNextVisit) {
  int cans = 0;
  for (const Answer& fault : {Answer::CutOff(), Answer::CutOffAfterServer()}) {
    const size_t sentBefore = Peer().Sent(kPayment).size();
    BuyUnanswered(fault);
    // The request and one resend, counted before the pending receipt is accepted, which sends a
    // third.
    EXPECT_EQ(Peer().Sent(kPayment).size(), sentBefore + 2);
    Reopen();
    AcceptPendingReceipt();
    ExpectSettledWith(std::to_string(cans += 5));
  }
}

TEST_F(PurchaseTest, ATimeOutIsResentOrLeftPending) {
  Peer().Next(kPayment, Answer::Held());
  Buy();
  WaitUntil([&] { return Shows("タイムアウト"); });
  // The same receipt now reaches the server twice, by the late first request and by the resend,
  // and may count only once.
  Peer().Release();  // The server gets the first one after all.
  TapText("はい");
  CloseDialog();
  ExpectSettledWith("5");

  Peer().Next(kPayment, Answer::Held());
  Buy();
  WaitUntil([&] { return Shows("タイムアウト"); });
  // This time the request is lost for good. Declining the resend must keep the receipt, so that
  // the next visit can still credit it.
  Peer().DropHeld();
  TapText("いいえ");
  EXPECT_EQ(CansOnServer(), "5");
  Reopen();
  AcceptPendingReceipt();
  ExpectSettledWith("10");
}

TEST_F(PurchaseTest, AProcessKilledAtTheStoresQuestionHasBoughtNothing) {
  // Stops at the store's question, before anything is bought, so no receipt exists and none may be
  // offered later.
  ChoosePack();
  KillAndComeBack();
  ExpectSettledWith("0");
}

TEST_F(PurchaseTest, AProcessKilledBeforeTheServerHearsIsCreditedAtTheNextStart) {
  Peer().Next(kPayment, Answer::Held());
  Buy();
  KillAndComeBack();
  EXPECT_EQ(CansOnServer(), "0");
  AcceptPendingReceipt();
  ExpectSettledWith("5");
}

TEST_F(PurchaseTest, AProcessKilledAfterTheServerHasCreditedIsNotCreditedAgain) {
  Peer().Next(kPayment, Answer::Held());
  Buy();
  // Sends the game's own receipt past the game: the server credits it while the game still waits
  // for its answer. The later offer of the same receipt must leave the 5 cans as they are.
  AskServer(kPayment, {{"receipt", Peer().Sent(kPayment).back().at("receipt")}});
  KillAndComeBack();
  EXPECT_EQ(CansOnServer(), "5");
  AcceptPendingReceipt();
  ExpectSettledWith("5");
}

TEST_F(PurchaseTest, AReceiptLeftUnfinishedByAKilledGameIsDroppedAtTheNextStart) {
  const std::string receipt =
      R"({"Store":"DesktopStandIn","TransactionID":"1","Payload":"{\"productId\":\"unikan_5\"}"})";
  // A receipt counts only under its final name. Even the complete text is dropped while it still
  // bears the temporary one.
  const std::filesystem::path whole = DataFolder() / "store/1.receipt.tmp";
  const std::filesystem::path half = DataFolder() / "store/2.receipt.tmp";
  WriteFileAtomically(whole, receipt);
  WriteFileAtomically(half, receipt.substr(0, receipt.size() / 2));
  KillAndComeBack();
  EXPECT_FALSE(exists(whole));
  EXPECT_FALSE(exists(half));
  EXPECT_FALSE(Shows(kPendingQuestion));
  ExpectSettledWith("0");
}

TEST_F(PurchaseTest, APurchaseThatCannotBeConfirmedOfflineIsOfferedAgain) {
  Platform::Instance().isOnline = false;
  Buy();
  CloseDialog();
  Platform::Instance().isOnline = true;
  Reopen();
  AcceptPendingReceipt();
  ExpectSettledWith("5");
}

TEST_F(PurchaseTest, PendingReceiptsAreOfferedOneByOneAndMayBePutOff) {
  BuyUnanswered(Answer::CutOff());
  BuyUnanswered(Answer::CutOff());
  // A file that cannot be read as a receipt must be passed over and not block the two good ones.
  WriteFileAtomically(DataFolder() / "store/damaged.receipt", "{");
  Reopen();
  TapText("いいえ");
  EXPECT_EQ(CansShown(), "0");
  Reopen();
  AcceptPendingReceipt();
  EXPECT_EQ(CansShown(), "5");
  // The second receipt is offered right after the first, without another visit to the page.
  AcceptPendingReceipt();
  EXPECT_FALSE(Shows(kThanks));
  ExpectSettledWith("10");
}

TEST_F(PurchaseTest, AReceiptWaitsForTheSaveOfAPausedGame) {
  ChoosePack();
  Peer().Next("user/save", Answer::Held());
  // Takes the place of the save of a pause. The payment must queue behind it and go out once the
  // save is answered.
  Shell().Service("user/save", {{"add_coin", 0}, {"add_unis", ""}, {"add_materials", ""}}, [](const JsonValue&) {});
  Tap("BuyButton");
  Peer().Release();
  Settle();
  CloseDialog();
  ExpectSettledWith("5");
}

TEST_F(PurchaseTest, ASaveResentAfterThePurchaseHasEndedLeavesNoIndicator) {
  // The save of a pause goes out while the store's question shows the indicator, fails, and is resent only once the
  // purchase has ended either way.
  struct Case {
    const char* button;
    const char* told;
    const char* cans;  // Credited by the end of the case.
  };
  // The second case buys nothing: its 5 cans are those of the first, so the order of the cases
  // matters.
  for (const auto& [button, told, cans] :
       {Case{"BuyButton", kThanks, "5"}, Case{"CancelButton", "購入に失敗しました。", "5"}}) {
    SCOPED_TRACE(button);
    GrowthInfo::Instance().materialAdd[1] = 2;  // Taken on the field before the shop opened.
    const size_t savesBefore = Peer().Sent("user/save").size();
    ChoosePack();
    Peer().Next("user/save", Answer::Status(404));
    Pause();
    Resume();
    Settle();
    ASSERT_TRUE(Shows("エラーコード : 404"));
    Tap(button);
    EXPECT_TRUE(Shows(told));
    CloseDialog();
    TapText("はい");
    EXPECT_FALSE(Shell().IsLoading());
    ExpectSettledWith(cans);
    EXPECT_FALSE(GrowthInfo::Instance().HasGains());
    ASSERT_EQ(Peer().Sent("user/save").size(), savesBefore + 2);
    // The gain is written as id and amount. The resend must still carry it although the purchase
    // ended in between.
    EXPECT_EQ(Peer().Sent("user/save").back().at("add_materials"), "1,2");
  }
}

TEST_F(PurchaseTest, APurchaseThatFailsInTheStoreIsToldAndSendsNothing) {
  const auto expectFailure = [&] {
    EXPECT_TRUE(Shows("購入に失敗しました。"));
    CloseDialog();
    ExpectSettledWith("0");
  };
  ChoosePack();
  Tap("CancelButton");
  expectFailure();

  Store().purchaseFailure = PurchaseFailure::PaymentDeclined;
  Buy();
  expectFailure();

  Store().withdrawn = {"unikan_5"};
  // A withdrawn product fails as soon as it is chosen, so there is no store question to answer
  // here.
  ChoosePack();
  expectFailure();
  EXPECT_TRUE(Peer().Sent(kPayment).empty());
}

TEST_F(PurchaseTest, AStoreThatCannotBeReachedIsToldAndThePageGoes) {
  Store().initFailure = StoreFailure::PurchasesUnavailable;
  Reopen();
  EXPECT_TRUE(Shows("ストアに接続できませんでした"));
  CloseDialog();
  EXPECT_TRUE(CanTap("PaymentButton"));
  // Advertisements are off while the payment page is open and must come back when it closes by a
  // failure.
  EXPECT_TRUE(Shell().IsEnabledAd());
}

TEST_F(PurchaseTest, TheDeveloperPayloadGoesAlongOnAndroidOnly) {
  SocialConfig::Instance().developerPayload = "tribute";
  for (const bool isAndroid : {false, true}) {
    Platform::Instance().isAndroid = isAndroid;
    Buy();
    CloseDialog();
    // Sent keeps the requests of both rounds; the last one belongs to the platform just set.
    EXPECT_EQ(Peer().Sent(kPayment).back().at("receipt").find("tribute") != std::string::npos, isAndroid);
  }
}

}  // namespace
}  // namespace urchin::test
