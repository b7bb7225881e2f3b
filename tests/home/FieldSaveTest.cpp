/*
 * Checks that each harvest is paid for once by the server, however play is interrupted between the
 * touch and the reply. Gains gather in GrowthInfo, lie in the save file's PendingGain and Outbox
 * tables until the server has answered for them, and travel in requests that carry a request_key.
 * A typical test lays out a field, touches urchins, queues a fault or locks the save file, ends
 * the run with Quit or StopEngine, and starts again with ComeBack. It then compares the server's
 * money, the money shown and the gains still saved. A fault has to be queued before the action
 * that sends the request.
 */
#include <fmt/format.h>

#include <optional>
#include <set>

#include "FieldTest.h"
#include "framework/scenes/PageManager.h"
#include "support/LockedFile.h"

namespace urchin::test {
namespace {

class FieldSaveTest : public FieldTest {
 protected:
  void ComeBack() {
    Start();
    EnterHome();
  }
  // Joins money, urchins and materials with spaces. A harvest of species 1 alone reads "10 1,1 ",
  // with the last part empty, and a flush without gains reads "0  ". The index counts the
  // user/save requests from 0, and at() throws when there are fewer.
  std::string Gains(size_t flush) {
    const auto sent = Peer().Sent("user/save").at(flush);
    return sent.at("add_coin") + " " + sent.at("add_unis") + " " + sent.at("add_materials");
  }
  /// The gains of the flushes so far that carried any, in their order.
  std::vector<std::string> GainsSent() {
    std::vector<std::string> sent;
    for (size_t flush = 0; flush < Peer().Sent("user/save").size(); ++flush) {
      if (Gains(flush) != "0  ") sent.push_back(Gains(flush));
    }
    return sent;
  }
  // A flush sent again under its old key adds nothing to the set, so its size tells how many
  // distinct requests carried gains.
  std::set<std::string> KeysOfGainsSent() {
    std::set<std::string> keys;
    for (size_t flush = 0; flush < Peer().Sent("user/save").size(); ++flush) {
      if (Gains(flush) != "0  ") keys.insert(Peer().Sent("user/save")[flush].at("request_key"));
    }
    return keys;
  }
  /// The gains in the save file, pending or kept for the server, such as "0,1,10 1,1,1" (kind, id, count).
  static std::string SavedGains() {
    std::string text;
    // Kind 0 is money under the species that earned it, 1 is urchins and 2 is materials. UNION ALL
    // matters: a plain UNION would fold equal rows of the two tables into one and hide a gain kept
    // twice.
    for (const DataRow& row : DBManager::Get("SELECT kind, id, count FROM PendingGain UNION ALL "
                                             "SELECT kind, id, count FROM Outbox ORDER BY kind, id")) {
      text +=
          fmt::format("{}{},{},{}", text.empty() ? "" : " ", row["kind"].Int(), row["id"].Int(), row["count"].Int());
    }
    return text;
  }
  /// One harvest's flush is answered with a server error, and the offer to resend it stands.
  void OfferAResendOfOneHarvest() {
    StartWith({Ripe(1, kLeft)});
    Touch(kLeft);
    Peer().Next("user/save", Answer::Status(500));
    Growth().SendUserInfo();
    Settle();
    // A failed ASSERT returns from this helper alone, so its callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_TRUE(Shows("再接続しますか？"));
  }
  void LeaveThroughMaintenance() {
    Peer().Next("user/save", Answer::Status(502, "<p>休み</p>"));
    Tap("HeavenButton");
    Tap("TitleButton");
    ASSERT_EQ(Scene(), "Title");
  }
};

TEST_F(FieldSaveTest, ClosingTheWindowKeepsFieldMoneyAndTimersButNotWhatWasHarvested) {
  // The three things touched below bring 10 + 12 coins and one material. The urchin in slot 0
  // stays ripe, and the one in slot 66 is still growing.
  StartWith(
      {Ripe(1, kLeft), Ripe(2, kRight), Material(kTop), Ripe(2, 0), {.id = 1, .num = 66, .level = 1, .rest = 60'000}});
  for (const int slot : {kLeft, kRight, kTop}) Touch(slot);
  Growth().kamiRestTime = 7'200'000;
  Quit();  // All three are still in flight.
  EXPECT_EQ(Gains(0), "22 1,1:2,1 1,1");

  ComeBack();
  EXPECT_EQ(TextOf("CoinStage/Text"), "22");
  EXPECT_EQ(RipeCount(), 1);
  EXPECT_EQ(At(0)->id, 2);
  EXPECT_NEAR(At(66)->growthRest[1], 57'000, 3'000);
  EXPECT_EQ(Growth().materialOwn[1], 2);
  // The count starts at 80, and each of the three harvests takes one.
  EXPECT_EQ(Growth().maturiRest, 77);
  EXPECT_NEAR(Growth().kamiRestTime, 7'200'000, 5'000);
  EXPECT_EQ(Peer().Sent("top/top").at(1).at("version"), DBManager::Get("SELECT * FROM User")[0]["uni_version"].Text());
}

TEST_F(FieldSaveTest, WhatIsHarvestedDuringAFlushIsShownAndSentByTheNext) {
  StartWith({Ripe(1, kLeft), Ripe(2, kRight)});
  Touch(kLeft);
  // Holding the reply keeps the road taken, so the second harvest and the second flush both fall
  // into the first one's flight.
  Peer().Next("user/save", Answer::Held());
  bool isComplete = false;
  Growth().SendUserInfo([&](const JsonValue&) { isComplete = true; });
  Touch(kRight);
  Growth().SendUserInfo();  // Waits for the road.
  Settle();
  Peer().Release();
  Settle();
  EXPECT_TRUE(isComplete);
  EXPECT_EQ(Shell().Coin, kReward1 + kReward2);
  Quit();
  EXPECT_THAT(GainsSent(), testing::ElementsAre("10 1,1 ", "12 2,1 "));
}

TEST_F(FieldSaveTest, MoneyWhoseFlushAwaitsAResendIsStillShown) {
  ASSERT_NO_FATAL_FAILURE(OfferAResendOfOneHarvest());
  // A god request that was waiting for the road is answered with the money that the server knows of.
  Growth().ExecuteGetGods({}, /*otohime=*/false);
  Settle();
  // The server has not been paid the 10 yet, so the money in its reply is without them and the
  // game has to add them.
  EXPECT_EQ(Shell().Coin, kReward1);

  // Declining the resend gives up the attempt, not the gains; the next flush still pays them.
  TapText("いいえ");
  EXPECT_EQ(Shell().Coin, kReward1);
  Growth().SendUserInfo();
  Settle();
  EXPECT_EQ(Shell().Coin, kReward1);
  EXPECT_EQ(ServerCoin(), kReward1);
}

TEST_F(FieldSaveTest, ThePauseFlushWaitsForAFreeRoad) {
  StartWith({Ripe(1, kLeft)});
  Touch(kLeft);
  // This request takes the road first, so the flush from Quit has to wait for its turn instead of
  // being dropped.
  Shell().Service("god/top", {}, {});
  Quit();
  EXPECT_EQ(Gains(0), "10 1,1 ");
}

TEST_F(FieldSaveTest, AKilledGameDoesNotOfferAgainWhatTheServerHasPaidFor) {
  StartWith({Ripe(1, kLeft), Ripe(2, kRight)});
  Touch(kLeft);
  Tap("QuestButton");
  // Unlike Quit, this ends the run without a closing save, so what ComeBack finds was written when
  // the page was opened.
  StopEngine();
  ComeBack();
  EXPECT_EQ(Shell().Coin, kReward1);
  EXPECT_EQ(RipeCount(), 1);
}

TEST_F(FieldSaveTest, GainsOutliveAReturnToTheTitleButAFestivalDoesNot) {
  StartWith({Ripe(1, kLeft), Material(kTop), Ripe(2, kRight)});
  // Two harvests bring this to 0 and so set off a festival, which must be over after the title.
  Growth().maturiRest = 2;
  Touch(kLeft);
  Touch(kTop);
  LeaveThroughMaintenance();
  EnterHome();
  EXPECT_FALSE(Growth().isMaturi);
  EXPECT_EQ(TextOf("CoinStage/Text"), "10");
  EXPECT_EQ(Growth().uniOwn[1], 2);
  EXPECT_EQ(Growth().materialOwn[1], 2);
  Quit();
  EXPECT_THAT(GainsSent(), testing::ElementsAre("10 1,1 1,1", "10 1,1 1,1"));
  // The flush that met the 502 goes out again with its key, by which the server can tell a repeat
  // from a new payment.
  EXPECT_EQ(Peer().Sent("user/save")[0].at("request_key"), Peer().Sent("user/save")[1].at("request_key"));
}

TEST_F(FieldSaveTest, AnOfferToResendThatTheWayToTheTitleSweepsAwayKeepsItsGains) {
  StartWith({Ripe(1, kLeft)});
  Touch(kLeft);
  // The window is minimised while the cover falls, and the flush that this sends is spoiled.
  PageManager::Instance().ReturnToTitle();
  Peer().Next("user/save", Answer::Garbage());
  Growth().SaveInfo();
  // A single frame is enough for the error to show but leaves the cover still falling; settling
  // first would already end at the title.
  Step();
  ASSERT_TRUE(Shell().IsShowingError());
  Settle();
  ASSERT_EQ(Scene(), "Title");
  EXPECT_FALSE(Shows("再接続しますか？"));
  EXPECT_TRUE(Growth().HasGains());
  EnterHome();
  EXPECT_EQ(ServerCoin(), kReward1);
  EXPECT_THAT(GainsSent(), testing::ElementsAre("10 1,1 ", "10 1,1 "));
  Quit();
}

TEST_F(FieldSaveTest, LeavingForTheTitleSavesTheFieldAndClosingThereStillFlushes) {
  StartWith({Ripe(1, kLeft), Ripe(2, kRight)});
  Touch(kLeft);
  PageManager::Instance().ReturnToTitle();
  Settle();
  Quit();
  ComeBack();
  EXPECT_EQ(Shell().Coin, kReward1);
  EXPECT_EQ(RipeCount(), 1);
}

TEST_F(FieldSaveTest, ClosingAtAnyMomentOnTheWayToAPageOrSceneNeitherLosesNorRepeatsAHarvest) {
  for (const char* button : {"HeavenButton", "ShopButton"}) {
    // Frames are stepped by hand so that the window can close in the midst of the change. At each
    // of these moments the touched urchin must be paid its 10 once and the other must still be
    // ripe.
    for (const int frames : {0, 1, 10, 18, 19, 20, 22, 60}) {
      SCOPED_TRACE(testing::Message() << button << " " << frames);
      StartWith({Ripe(1, kLeft), Ripe(2, kRight)});
      Touch(kLeft);
      TapAt(CentreOf(Find(button)));
      Step(frames);
      Quit();
      ComeBack();
      EXPECT_EQ(Shell().Coin, kReward1);
      EXPECT_EQ(RipeCount(), 1);
    }
  }
}

TEST_F(FieldSaveTest, ASaveThatCannotBeWrittenStopsPlayAndNothingIsPaidTwice) {
  for (const char* moment : {"QuestButton", "HeavenButton", "closing"}) {
    SCOPED_TRACE(moment);
    StartWith({Ripe(1, kLeft), Ripe(2, kRight)});
    Touch(kLeft);
    const size_t flushes = Peer().Sent("user/save").size();
    {
      // The lock lasts until the end of this block and so covers Quit too; ComeBack runs after it
      // and can write again.
      const LockedFile other(DataFolder() / "marobel.db", LockedFile::Hold::Writing);
      moment == std::string_view("closing") ? Pause() : Tap(moment);
      Settle();
      EXPECT_TRUE(Shows("セーブデータに書き込めない"));
      EXPECT_EQ(Scene(), "Growth");
      Resume();
      // With no save possible a harvest could not be recorded, so this touch must have no effect,
      // even after a resume.
      Touch(kRight);
      Settle();
      EXPECT_FALSE(At(kRight)->isHarvested);
      Quit();
    }
    // No flush may go out while the save fails: both urchins come back ripe below, and a harvest
    // already paid for would then be paid again.
    EXPECT_EQ(Peer().Sent("user/save").size(), flushes);

    ComeBack();
    EXPECT_EQ(RipeCount(), 2);
    Touch(kLeft);
    Touch(kRight);
    Growth().SendUserInfo();
    Settle();
    EXPECT_EQ(ServerCoin(), kReward1 + kReward2);
    Quit();
  }
}

TEST_F(FieldSaveTest, GainsThatTheClosingFlushCouldNotDeliverAreShownAndSentOnceByTheNextVisit) {
  const std::pair<const char*, std::function<void(FieldSaveTest&)>> cases[] = {
      {"cut off", [](FieldSaveTest& test) { test.Peer().Next("user/save", Answer::CutOff()); }},
      {"road busy to the end",
       [](FieldSaveTest& test) {
         // The held god/top request is not answered in this run, so the closing flush gets no
         // turn.
         test.Peer().Next("god/top", Answer::Held());
         Shell().Service("god/top", {}, {});
       }},
      {"no reply", [](FieldSaveTest& test) { test.Peer().Next("user/save", Answer::Held()); }},
  };
  for (const auto& [name, blockFlush] : cases) {
    SCOPED_TRACE(name);
    StartWith({Ripe(1, kLeft), Ripe(2, kRight)});
    Touch(kLeft);
    Touch(kRight);
    blockFlush(*this);
    Quit();

    ComeBack();
    EXPECT_EQ(TextOf("CoinStage/Text"), std::to_string(kReward1 + kReward2));
    EXPECT_EQ(RipeCount(), 0);
    Growth().SendUserInfo();
    Settle();
    EXPECT_EQ(ServerCoin(), kReward1 + kReward2);
    EXPECT_EQ(SavedGains(), "");
    Restart();
    EnterHome();
    Growth().SendUserInfo();
    Settle();
    EXPECT_EQ(ServerCoin(), kReward1 + kReward2);
    Quit();
  }
}

TEST_F(FieldSaveTest, GainsWhoseFlushTheServerAnsweredWithAnErrorOutliveTheGameAndAreSentOnce) {
  // A reply spoilt on its way back comes after the server has paid, and must not make it pay again.
  const std::pair<const char*, Answer> answers[] = {
      {"500", Answer::Status(500)}, {"503", Answer::Status(503)}, {"spoilt", Answer::GarbageAfterServer()}};
  for (const auto& [name, answer] : answers) {
    for (const char* moment : {"closing", "QuestButton"}) {
      // The gains must already be in the save file while the offer stands, since a kill leaves no
      // time to write them.
      for (const bool isKilled : {false, true}) {
        SCOPED_TRACE(testing::Message() << name << " " << moment << (isKilled ? " killed" : " closed"));
        StartWith({Ripe(1, kLeft), Ripe(2, kRight)});
        Touch(kLeft);
        Touch(kRight);
        Peer().Next("user/save", answer);
        if (moment == std::string_view("closing")) {
          Pause();
          WaitUntil([this] { return Shows("再接続しますか？"); });
        } else {
          Tap(moment);
        }
        ASSERT_TRUE(Shows("再接続しますか？"));
        isKilled ? StopEngine() : Quit();

        ComeBack();
        EXPECT_EQ(TextOf("CoinStage/Text"), std::to_string(kReward1 + kReward2));
        EXPECT_EQ(RipeCount(), 0);
        Growth().SendUserInfo();
        Settle();
        EXPECT_EQ(ServerCoin(), kReward1 + kReward2);
        Restart();
        EnterHome();
        Growth().SendUserInfo();
        Settle();
        EXPECT_EQ(ServerCoin(), kReward1 + kReward2);
        Quit();
      }
    }
  }
}

TEST_F(FieldSaveTest, AnOfferToResendKeepsItsGainsInTheSaveFileUntilTheServerHasAnsweredThemOnce) {
  // A resend may reach the server and then be cut off with the process, or be lost with it.
  const std::pair<const char*, std::optional<Answer>> cases[] = {
      {"いいえ", {}}, {"はい", Answer::Held()}, {"はい", Answer::HeldAfterServer()}};
  // An empty second value means that the player declines and no resend is made.
  for (const auto& [answer, resend] : cases) {
    SCOPED_TRACE(testing::Message() << answer << (resend ? " killed during the resend" : ""));
    ASSERT_NO_FATAL_FAILURE(OfferAResendOfOneHarvest());
    EXPECT_EQ(SavedGains(), "0,1,10 1,1,1");
    if (resend) Peer().Next("user/save", *resend);
    TapText(answer);
    // Three frames let the answer take effect, but a held reply has not come, so the rows must not
    // be cleared on sending.
    Step(3);
    EXPECT_EQ(SavedGains(), "0,1,10 1,1,1");
    StopEngine();

    ComeBack();
    // ComeBack alone delivers what was kept, without a flush asked for by the test. If the resend
    // was paid before the kill, the server has to recognise its key and stay at 10.
    EXPECT_EQ(ServerCoin(), kReward1);
    EXPECT_EQ(TextOf("CoinStage/Text"), std::to_string(kReward1));
    EXPECT_EQ(SavedGains(), "");
    Quit();
  }
}

TEST_F(FieldSaveTest, GainsThatTheServerRefusesGoAgainApartAndOnlyWhatIsRefusedAgainIsGivenUp) {
  struct Case {
    const char* name;
    std::function<void(FieldSaveTest&)> spoil;  ///< Before the two harvests, which then ride with it.
    int kept;
    bool isGivenUp;
  };
  const Case cases[] = {
      {"refused once on the way",
       [](FieldSaveTest& test) { test.Peer().Next("user/save", Answer::Refusal("いそがしい")); }, kReward1 + kReward2,
       false},
      // As kept by an earlier run.
      {"a species that the server lacks", [](FieldSaveTest&) { Growth().GainUni(999, 2); }, kReward1 + kReward2, true},
      {"a species above the player's extract", [](FieldSaveTest&) { Growth().GainUni(7, 1); }, kReward1 + kReward2,
       true},
      {"money above what a species' harvests are worth", [](FieldSaveTest&) { Growth().addCoin[1] += 1000; }, kReward2,
       true},
      {"money that an older file kept without its species", [](FieldSaveTest&) { Growth().addCoin[0] += 1000; },
       kReward1 + kReward2, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    StartWith({Ripe(1, kLeft), Ripe(2, kRight)});
    test.spoil(*this);
    Touch(kLeft);
    Touch(kRight);
    Growth().SendUserInfo();
    Settle();
    // The refusal hits the whole flush, so the two ordinary harvests in it are unpaid as well.
    ASSERT_EQ(ServerCoin(), 0);
    while (Shell().IsShowingError()) CloseDialog();
    // Now the gains go apart, so one that is refused again does not take the rest with it. With
    // 1000 added to species 1, its 1010 are given up together, its own 10 included, and the 12 of
    // species 2 remain. Money under species 0 belongs to neither harvest, so there all 22 are
    // paid.
    Growth().SendUserInfo();
    Settle();
    EXPECT_EQ(ServerCoin(), test.kept);
    EXPECT_EQ(Logged("Giving up the gains that the server refused twice"), test.isGivenUp);
    EXPECT_EQ(Shell().Coin, test.kept);
    EXPECT_EQ(Growth().OwnedCount(999) + Growth().OwnedCount(7), 0);
    Quit();

    ComeBack();
    EXPECT_EQ(TextOf("CoinStage/Text"), std::to_string(test.kept));
    Growth().SendUserInfo();
    Settle();
    EXPECT_EQ(ServerCoin(), test.kept);
    EXPECT_EQ(SavedGains(), "");
    Quit();
  }
}

TEST_F(FieldSaveTest, AFlushCutOffAfterTheServerPaidIsPaidOnceWhetherPlayGoesOnOrTheWindowCloses) {
  struct Case {
    const char* name;
    Answer answer;
    std::function<void(FieldSaveTest&)> goOn;
  };
  const Case cases[] = {
      {"reset", Answer::CutOffAfterServer(), [](FieldSaveTest& test) { test.CloseDialog(); }},
      {"502", Answer::StatusAfterServer(502),
       [](FieldSaveTest& test) {
         test.Tap("TitleButton");
         test.EnterHome();
       }},
      {"504", Answer::StatusAfterServer(504), [](FieldSaveTest& test) { test.TapText("いいえ"); }},
  };
  for (const Case& test : cases) {
    for (const bool isClosed : {false, true}) {
      SCOPED_TRACE(testing::Message() << test.name << (isClosed ? " closed" : " played on"));
      StartWith({Ripe(1, kLeft), Ripe(2, kRight)});
      Touch(kLeft);
      Touch(kRight);
      Peer().Next("user/save", test.answer);
      Growth().SendUserInfo();
      Settle();
      // The server paid before the reply was spoiled, so whatever the game sends later must not
      // raise this sum.
      ASSERT_EQ(ServerCoin(), kReward1 + kReward2);
      if (isClosed) {
        Quit();
        ComeBack();
      } else {
        test.goOn(*this);
      }
      Growth().SendUserInfo();
      Settle();
      EXPECT_EQ(ServerCoin(), kReward1 + kReward2);
      EXPECT_EQ(Shell().Coin, kReward1 + kReward2);
      EXPECT_EQ(SavedGains(), "");
      Quit();
    }
  }
}

TEST_F(FieldSaveTest, AFlushThatTimedOutIsPaidOnceWhateverThePlayerAnswersAndWhetherItArrivedLate) {
  for (const bool arrivesLate : {false, true}) {
    for (const char* answer : {"いいえ", "はい", "closing"}) {
      SCOPED_TRACE(testing::Message() << answer << (arrivesLate ? " late" : " lost"));
      StartWith({Ripe(1, kLeft), Ripe(2, kRight)});
      Touch(kLeft);
      Touch(kRight);
      Peer().Next("user/save", arrivesLate ? Answer::HeldAfterServer() : Answer::Held());
      Growth().SendUserInfo();
      WaitUntil([this] { return Shows("接続がタイムアウトしたぞ！"); });
      // A late request has been paid by the time the game gives up waiting; a lost one has not.
      ASSERT_EQ(ServerCoin(), arrivesLate ? kReward1 + kReward2 : 0);
      if (answer != std::string_view("closing")) {
        TapText(answer);
        Settle();
      }
      Quit();
      ComeBack();
      // Both cases must end at 22: the lost request by being sent again, the late one by not being
      // paid twice.
      EXPECT_EQ(ServerCoin(), kReward1 + kReward2);
      EXPECT_EQ(TextOf("CoinStage/Text"), std::to_string(kReward1 + kReward2));
      EXPECT_EQ(SavedGains(), "");
      Quit();
    }
  }
}

TEST_F(FieldSaveTest, MoneyShownAfterAKeyIsResentIsTheServersOfNow) {
  StartWith({Ripe(1, kLeft), Ripe(2, kRight)});
  Touch(kLeft);
  Peer().Next("user/save", Answer::HeldAfterServer());
  Growth().SendUserInfo();
  WaitUntil([this] { return Shows("接続がタイムアウトしたぞ！"); });
  TapText("いいえ");
  Touch(kRight);
  // The server answers the resent key as it did when it acted, with the money of then.
  Growth().SendUserInfo();
  Settle();
  EXPECT_EQ(ServerCoin(), kReward1 + kReward2);
  EXPECT_EQ(Shell().Coin, kReward1 + kReward2);
  Quit();
}

TEST_F(FieldSaveTest, AKillBetweenAFlushAndItsReplyLeavesItPaidOnceAtTheNextStart) {
  for (const bool reachesServer : {false, true}) {
    SCOPED_TRACE(reachesServer ? "reached" : "lost");
    StartWith({Ripe(1, kLeft), Ripe(2, kRight)});
    Touch(kLeft);
    Touch(kRight);
    Peer().Next("user/save", reachesServer ? Answer::HeldAfterServer() : Answer::Held());
    Growth().SendUserInfo();
    // Waits until the request is really out, since a kill before that would leave nothing in
    // flight to test.
    WaitUntil([this] { return Peer().HeldCount() == 1; });
    ASSERT_EQ(ServerCoin(), reachesServer ? kReward1 + kReward2 : 0);
    StopEngine();

    ComeBack();
    Growth().SendUserInfo();
    Settle();
    EXPECT_EQ(ServerCoin(), kReward1 + kReward2);
    EXPECT_EQ(Shell().Coin, kReward1 + kReward2);
    EXPECT_EQ(RipeCount(), 0);
    EXPECT_EQ(SavedGains(), "");
    Quit();
  }
}

TEST_F(FieldSaveTest, GainsThatAskedForAGodGoAgainAsTheSameRequestAfterAKill) {
  StartWith({Ripe(1, kLeft), Ripe(2, kRight)});
  Touch(kLeft);
  Touch(kRight);
  Peer().Next("user/add_gods", Answer::HeldAfterServer());
  Growth().ExecuteGetGods({}, /*otohime=*/true);
  WaitUntil([this] { return Peer().HeldCount() == 1; });
  ASSERT_EQ(ServerCoin(), kReward1 + kReward2);
  StopEngine();

  ComeBack();
  const auto sent = Peer().Sent("user/add_gods");
  // The start itself sends the second request. It must repeat the first in full, the otohime flag
  // included, because the same key has to stand for the same request.
  ASSERT_EQ(sent.size(), 2U);
  EXPECT_EQ(sent[1].at("request_key"), sent[0].at("request_key"));
  EXPECT_EQ(sent[1].at("otohime"), "1");
  EXPECT_EQ(sent[1].at("add_coin"), std::to_string(kReward1 + kReward2));
  EXPECT_EQ(ServerCoin(), kReward1 + kReward2);
  EXPECT_EQ(SavedGains(), "");
  Quit();
}

TEST_F(FieldSaveTest, GainsThatAnOlderGameKeptWithoutKeysAreShownAndSentOnceWithAKey) {
  StartWith({});
  // As the game wrote them before it kept gains by key: money without its species, and no outbox.
  DBManager::Set("DROP TABLE Outbox");
  // Kind 0 with id 0 is the money, 10 + 12, not split by species. The other rows are one urchin
  // each of species 1 and 2 and one material.
  DBManager::Set("INSERT INTO PendingGain VALUES (0, 0, 22), (1, 1, 1), (1, 2, 1), (2, 1, 1)");
  StopEngine();

  ComeBack();
  EXPECT_EQ(TextOf("CoinStage/Text"), std::to_string(kReward1 + kReward2));
  EXPECT_EQ(Growth().materialOwn[1], 2);
  Peer().Next("user/save", Answer::CutOffAfterServer());
  Growth().SendUserInfo();
  Settle();
  CloseDialog();
  Growth().SendUserInfo();
  Settle();
  EXPECT_EQ(ServerCoin(), kReward1 + kReward2);
  EXPECT_EQ(SavedGains(), "");
  EXPECT_THAT(GainsSent(), testing::ElementsAre("22 1,1:2,1 1,1", "22 1,1:2,1 1,1"));
  // Both sends carry one key, so the old gains were given theirs before the first send and kept it
  // after the cut.
  EXPECT_EQ(KeysOfGainsSent().size(), 1U);
  Quit();
}

TEST_F(FieldSaveTest, ASaveFileHeldForAMomentCostsOnlyTheWaitAndOneHeldOnStopsPlay) {
  for (const auto hold : {LockedFile::Hold::Reading, LockedFile::Hold::Writing}) {
    for (const char* moment : {"QuestButton", "closing"}) {
      // One second lies within the wait for the file, and 60 go beyond it.
      for (const int seconds : {1, 60}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(hold) << " " << moment << " " << seconds);
        const bool isReleased = seconds == 1;
        StartWith({Ripe(1, kLeft), Ripe(2, kRight)});
        Touch(kLeft);
        HoldSaveFileFor(hold, seconds);
        if (moment == std::string_view("closing")) {
          Quit();
        } else {
          Tap(moment);
          EXPECT_EQ(Shows("セーブデータに書き込めない"), !isReleased);
          // When the file stays held, the harvest could not be saved, so its flush must not have
          // been paid either.
          EXPECT_EQ(ServerCoin(), isReleased ? kReward1 : 0);
          Quit();
        }
        // Closing over the panel, or while the wait ends in it, is its とじる.
        EXPECT_EQ(QuitReason().has_value(), !isReleased);
        beforeFrame = nullptr;

        ComeBack();
        EXPECT_EQ(ServerCoin(), isReleased ? kReward1 : 0);
        // A harvest that no save could record is offered again, since the server has not paid for it.
        EXPECT_EQ(RipeCount(), isReleased ? 1 : 2);
        Quit();
      }
    }
  }
}

TEST_F(FieldSaveTest, AWaitForTheSaveFileCountsOnlyWhileFramesRunAndLogsItsStatementsOnce) {
  configuration.isDebug = true;
  StartWith({Ripe(1, kLeft)});
  Touch(kLeft);
  int logged = 0;
  onLog = [&](std::string_view line) { logged += line.starts_with("UPDATE User SET date") ? 1 : 0; };
  ASSERT_TRUE(Growth().SaveLocally());
  // The first save succeeds and gives the number of matching log lines for one try; exchange also
  // resets the counter for the locked attempts.
  const int loggedByOneTry = std::exchange(logged, 0);
  {
    const LockedFile other(DataFolder() / "marobel.db", LockedFile::Hold::Writing);
    // A false here means not yet: the save stays pending and is tried again as frames run.
    EXPECT_FALSE(Growth().SaveLocally());
    Wait(3);
    EXPECT_EQ(logged, loggedByOneTry);
    // Minimised for an hour while the file is still held.
    Pause();
    // The skipped hour must not count towards the wait, or the panel would stand as soon as play
    // resumes.
    SkipTime(kTicksPerHour);
    Resume();
    Wait(1);
    EXPECT_FALSE(Shows("セーブデータに書き込めない"));
    EXPECT_TRUE(Growth().IsSaving());
  }
  onLog = nullptr;
  // With the lock gone, the pending save completes without being asked for again.
  Settle();
  EXPECT_FALSE(Growth().IsSaving());
  EXPECT_FALSE(Shows("セーブデータに書き込めない"));
  Growth().SendUserInfo();
  Settle();
  EXPECT_EQ(ServerCoin(), kReward1);
}

TEST_F(FieldSaveTest, AMasterDataRefreshWaitsForASaveFileHeldForAMomentAndOneHeldOnStopsPlay) {
  const std::filesystem::path file = DataFolder() / "marobel.db";
  for (const auto hold : {LockedFile::Hold::Reading, LockedFile::Hold::Writing}) {
    for (const int seconds : {1, 60}) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(hold) << " " << seconds);
      const bool isReleased = seconds == 1;
      StartAtTitle(Regular());
      // Versions of 0 and an empty table make the server send its master data anew, so the refresh
      // has something to write.
      DBManager::Set("UPDATE User SET uni_version = 0, material_version = 0");
      DBManager::Truncate("BaseUni");
      // Holding the reply gives time to lock the file between the request and the write.
      Peer().Next("top/top", Answer::Held());
      EnterHome();
      HoldSaveFileFor(hold, seconds);
      Peer().Release();
      Settle();
      EXPECT_EQ(Shows("セーブデータに書き込めない"), !isReleased);
      EXPECT_FALSE(Shows("サーバーからの応答"));
      EXPECT_EQ(Growth().isInitialized, isReleased);
      const JsonValue reply = AskServer("top/top", {{"user_id", UserId()}, {"version", 0}, {"mversion", 0}});
      // The table is filled in full or not at all, and the version moves with it. A version stored
      // without its rows would tell the server that the game already has them.
      EXPECT_EQ(std::ssize(DBManager::Get("SELECT uni_id FROM BaseUni")), isReleased ? reply["unis"].Count() : 0);
      EXPECT_EQ(DBManager::Get("SELECT uni_version FROM User").at(0)["uni_version"].Int(),
                isReleased ? reply["version"].Int() : 0);
      Quit();
      beforeFrame = nullptr;
      EXPECT_EQ(QuitReason().has_value(), !isReleased);
      // Without a reason the file's own path is compared and passes; with one, the text has to
      // name the file.
      EXPECT_THAT(QuitReason().value_or(file.string()), testing::HasSubstr(file.string()));
    }
  }
}

TEST_F(FieldSaveTest, ClosingDuringTheCatchUpLosesNoTime) {
  StartWith({});
  Quit();
  SkipTime(12 * kTicksPerHour);
  Start();
  TapAt({});
  WaitUntil([] { return Growth().uniCount > 0; });
  // Urchins have begun to appear but the catch-up is not finished, so Quit lands in its midst.
  ASSERT_FALSE(Growth().isInitialized);
  Quit();
  ComeBack();
  EXPECT_EQ(RipeCount(), kFieldSlots - 1);  // And one material.
}

TEST_F(FieldSaveTest, ClosingDuringTheReplayAfterAResumeLosesNoTime) {
  StartWith({});
  Pause();
  SkipTime(3 * kTicksPerHour);
  Resume();
  Step(3);
  // Three frames into the replay nothing is ripe yet, so the three hours must still be there to
  // replay at the next start.
  ASSERT_EQ(RipeCount(), 0);
  Quit();
  ComeBack();
  EXPECT_EQ(RipeCount(), kFieldSlots);
}

TEST_F(FieldSaveTest, RowsThatNoLongerFitAreSkipped) {
  // The first row is the one that fits. The others repeat its slot, name species 999 or 0, lie at
  // slot -1 or just past the last, have level 3 or -1, or are a material with an unknown id, a
  // material with a level, or of kind 9.
  StartWith({Ripe(1, kLeft),
             Ripe(2, kLeft),
             Ripe(999, 1),
             Ripe(0, 2),
             Ripe(1, -1),
             Ripe(1, kFieldSlots),
             {.id = 1, .num = 3, .level = 3},
             {.id = 1, .num = 4, .level = -1},
             {.id = 999, .num = 5, .kind = UniKind::Material},
             {.id = 1, .num = 6, .level = 1, .kind = UniKind::Material},
             {.id = 1, .num = 7, .kind = UniKind{9}}});
  ASSERT_EQ(Growth().uniCount, 1);
  EXPECT_EQ(At(kLeft)->id, 1);
  // Slots 1 to 7 of the skipped rows must stay free to grow in; just the one at kLeft is taken.
  EXPECT_EQ(std::ssize(Growth().makeNums), kFieldSlots - 1);
}

TEST_F(FieldSaveTest, ASaveOrARefreshThatFailsChangesNothing) {
  StartWith({Ripe(1, kLeft)});
  Growth().SaveLocally();
  // The triggers make the inserts of a save and of a refresh fail. They are set after the first
  // save, which has to succeed to leave a known state behind.
  for (const char* refusal :
       {"CREATE TEMP TRIGGER a BEFORE INSERT ON PendingUni BEGIN SELECT RAISE(ABORT, 'full'); END",
        "CREATE TEMP TRIGGER b BEFORE INSERT ON BaseUni BEGIN SELECT RAISE(ABORT, 'full'); END"}) {
    DBManager::Set(refusal);
  }
  Growth().maturiRest = 5;
  EXPECT_FALSE(Growth().SaveLocally());
  Step();
  EXPECT_TRUE(Shows("セーブデータに書き込めない"));
  // The row still has 80 and not the 5 set above, so nothing of the failed save was kept.
  EXPECT_EQ(DBManager::Get("SELECT maturi_rest FROM User")[0]["maturi_rest"].Int(), 80);
  EXPECT_EQ(GrowthInfo::LoadUni().size(), 1U);

  const JsonValue species = AskServer("top/top", {{"user_id", UserId()}, {"version", 0}, {"mversion", 0}})["unis"];
  EXPECT_THROW(GrowthInfo::SetUniInfo(species, 99), Error);
  // The refresh failed with an error, yet the table still holds as many species as the server
  // lists, so the old rows were not lost to it.
  EXPECT_EQ(std::ssize(DBManager::Get("SELECT uni_id FROM BaseUni")), species.Count());
}

}  // namespace
}  // namespace urchin::test
