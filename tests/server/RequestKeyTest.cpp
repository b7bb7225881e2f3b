// Requests that change what the player owns, sent again with the same key: acted on once, answered alike.

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <thread>

#include "server/ServerTest.h"

namespace urchin::test {
namespace {

using RequestKeyTest = ServerTest;

/// A save of one harvest of species 1, under a key.
Form KeyedSave(int serial) {
  Form form = Gains("1,1");
  form["request_key"] = RequestKey(serial);
  return form;
}

TEST_F(RequestKeyTest, AnotherPlayersSameKeyIsAnotherRequest) {
  SignIn(Player());
  const std::string first = sessionId;
  Ok("user/save", KeyedSave(1));
  SignIn(Player());
  // If keys were shared between players, this save would be answered from the first player's reply
  // and leave the second without coin.
  Ok("user/save", KeyedSave(1));
  const int othersCoin = Coin();
  EXPECT_GT(othersCoin, 0);
  sessionId = first;
  EXPECT_EQ(Coin(), othersCoin);
}

TEST_F(RequestKeyTest, AKeyIsForgottenOnlyOnceItIsBothOldAndFarBack) {
  struct Case {
    int64_t wait;
    int keysAfter;
    bool isForgotten;
  };
  const Case cases[] = {
      {.wait = 31 * kDay, .keysAfter = 0, .isForgotten = false},  // The count keeps it.
      {.wait = 31 * kDay, .keysAfter = 999, .isForgotten = false},
      {.wait = 31 * kDay, .keysAfter = 1000, .isForgotten = true},
      {.wait = 30 * kDay - 1, .keysAfter = 1000, .isForgotten = false},  // The age keeps it.
  };
  // The clock moves before the later keys are sent, so key 1 is the only one of this player's keys
  // to grow old. With keysAfter 1000 the loop sends serials 2 to 1001; with 0 it sends none. A
  // forgotten key makes the last save a new request, which takes the count from 1001 to 1002,
  // while a remembered one leaves it as it was.
  for (const Case& c : cases) {
    SignIn(Player());
    Ok("user/save", KeyedSave(1));
    now += c.wait;
    for (int serial = 2; serial <= c.keysAfter + 1; ++serial) Ok("user/save", KeyedSave(serial));
    const int harvests = Int(Home()["owns"][0]["count"]);
    Ok("user/save", KeyedSave(1));
    EXPECT_EQ(Int(Home()["owns"][0]["count"]), harvests + (c.isForgotten ? 1 : 0))
        << c.wait << "s, " << c.keysAfter << " keys";
  }
}

TEST_F(RequestKeyTest, AKeyThatIsNotThirtyTwoLowerCaseHexDigitsIsRefused) {
  SignIn(Player().WithMoney(10));
  for (const std::string& bad : {std::string(), std::string(31, 'a'), std::string(33, 'a'), std::string(32, 'A'),
                                 std::string(31, 'a') + "g", std::string(31, '0') + "-"}) {
    Form form = Gains("1,1");
    form["request_key"] = bad;
    EXPECT_TRUE(Refuses("user/save", form)) << bad;
    // Refuses compares the whole database before and after, so a bad key has to stop both commands
    // before they write anything.
    EXPECT_TRUE(Refuses("gacha/exec", {{"request_key", bad}})) << bad;
    Ok("gacha/top", {{"request_key", bad}});  // Changes nothing, so the key means nothing to it.
  }
}

TEST_F(RequestKeyTest, ARefusalIsNotRememberedSoItsResendIsJudgedAfresh) {
  SignIn(Player());
  const Form hire = {{"count", "1"}, {"request_key", RequestKey(1)}};
  // The player has no coin yet, so the hire fails. If that refusal were kept under the key, the
  // same form would fail again below, when there is coin to pay.
  EXPECT_TRUE(Refuses("god/call", hire));
  Ok("user/save", Gains("1,1000"));
  const int coin = Coin();
  Ok("god/call", hire);
  EXPECT_LT(Coin(), coin);
}

TEST_F(RequestKeyTest, AResendThatArrivesWhileTheFirstIsActedOnWaitsForItsReply) {
  SignIn(Player().WithMoney(50));
  constexpr int kSenders = 8;
  // Sized in advance, so that each thread writes its own element and none moves the others.
  std::vector<std::string> replies(kSenders);
  {
    // The threads join at the end of this block, so every reply is in before the first is read.
    std::vector<std::jthread> senders;
    for (int i = 0; i < kSenders; ++i) {
      senders.emplace_back([&, i] { replies[i] = Send("gacha/exec", {{"request_key", RequestKey(1)}}).body; });
    }
  }
  EXPECT_THAT(replies, ::testing::Each(replies.front()));
  // Refusals or missing answers could be alike too, but neither would parse as JSON here.
  EXPECT_EQ(Int(Json::parse(replies.front())["has_money"]), 1);
  EXPECT_EQ(Cans(), 50 - Int(Ok("gacha/top")["cost"]));
}

TEST_F(RequestKeyTest, AFolderFromBeforeKeysKeepsItsPlayersAndTakesKeys) {
  SignIn(Player().WithCoin(700));
  server.reset();
  {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open((dataDir / "server.db").c_str(), &database), SQLITE_OK);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> closer(database, sqlite3_close);
    ASSERT_EQ(sqlite3_exec(database, "DROP TABLE request_keys; PRAGMA user_version = 1", nullptr, nullptr, nullptr),
              SQLITE_OK);
  }
  Restart();
  EXPECT_EQ(Coin(), 700);
  const Json first = Ok("user/save", KeyedSave(1));
  EXPECT_EQ(Ok("user/save", KeyedSave(1)), first);
  EXPECT_EQ(Int(Home()["owns"][0]["count"]), 1);
}

}  // namespace
}  // namespace urchin::test
