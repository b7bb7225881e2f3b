#include "engine/storage/Files.h"
#include "heaven/ShopFixture.h"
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
    StopEngine();
    Peer().DropHeld();
    Start();
    EnterHome();
    EnterHub();
    Tap("PaymentButton");
  }

  void AcceptPendingReceipt() {
    ASSERT_TRUE(Shows(kPendingQuestion));
    TapText("はい");
  }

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
  Peer().Release();  // The server gets the first one after all.
  TapText("はい");
  CloseDialog();
  ExpectSettledWith("5");

  Peer().Next(kPayment, Answer::Held());
  Buy();
  WaitUntil([&] { return Shows("タイムアウト"); });
  Peer().DropHeld();
  TapText("いいえ");
  EXPECT_EQ(CansOnServer(), "5");
  Reopen();
  AcceptPendingReceipt();
  ExpectSettledWith("10");
}

TEST_F(PurchaseTest, AProcessKilledAtTheStoresQuestionHasBoughtNothing) {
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
  AskServer(kPayment, {{"receipt", Peer().Sent(kPayment).back().at("receipt")}});
  KillAndComeBack();
  EXPECT_EQ(CansOnServer(), "5");
  AcceptPendingReceipt();
  ExpectSettledWith("5");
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
  WriteFileAtomically(DataFolder() / "store/damaged.receipt", "{");
  Reopen();
  TapText("いいえ");
  EXPECT_EQ(CansShown(), "0");
  Reopen();
  AcceptPendingReceipt();
  EXPECT_EQ(CansShown(), "5");
  AcceptPendingReceipt();
  EXPECT_FALSE(Shows(kThanks));
  ExpectSettledWith("10");
}

TEST_F(PurchaseTest, AReceiptWaitsForTheSaveOfAPausedGame) {
  ChoosePack();
  Peer().Next("user/save", Answer::Held());
  Shell().Service("user/save", {{"add_coin", 0}, {"add_unis", ""}, {"add_materials", ""}}, [](const JsonValue&) {});
  Tap("BuyButton");
  Peer().Release();
  Settle();
  CloseDialog();
  ExpectSettledWith("5");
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
  EXPECT_TRUE(Shell().IsEnabledAd());
}

TEST_F(PurchaseTest, TheDeveloperPayloadGoesAlongOnAndroidOnly) {
  SocialConfig::Instance().developerPayload = "tribute";
  for (const bool isAndroid : {false, true}) {
    Platform::Instance().isAndroid = isAndroid;
    Buy();
    CloseDialog();
    EXPECT_EQ(Peer().Sent(kPayment).back().at("receipt").find("tribute") != std::string::npos, isAndroid);
  }
}

}  // namespace
}  // namespace urchin::test
