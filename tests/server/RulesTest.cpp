// What the commands do to a player's things.

#include <gmock/gmock.h>

#include "server/ServerTest.h"

namespace urchin::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using RulesTest = ServerTest;

TEST_F(RulesTest, ANewPlayerIsKnownByNameAndSessionAfterARestart) {
  const Json title = Ok("top/title", {{"user_id", ""}});
  EXPECT_EQ(title["now"], "2024-03-09 08:00:00");
  EXPECT_FALSE(title.contains("session_id"));

  Register();
  EXPECT_THAT(userId, ::testing::MatchesRegex("[0-9a-f]{32}"));
  Restart();
  // Restart leaves sessionId in the fixture alone, so this answer shows that the session itself
  // was kept on disk.
  EXPECT_EQ(Ok("quest/test")["present_count"], "3");
  EXPECT_EQ(Ok("top/title", {{"user_id", userId}})["name"], "うに 太郎");

  const std::string firstId = userId;
  Register();  // The same seed, at the same point of its draws.
  EXPECT_NE(userId, firstId);
}

TEST_F(RulesTest, MasterDataIsSentOnlyToAClientWhoseCopyDiffers) {
  SignIn(Player());
  const Json first = Home();
  EXPECT_EQ(first["is_update"], "1");
  // The version is the server's own while mversion is still 0, so the unis are left out and the
  // materials are sent: the two copies are judged apart.
  const Json second = Ok("top/top", {{"user_id", userId}, {"version", first["version"]}, {"mversion", "0"}});
  EXPECT_EQ(second["is_update"], "0");
  EXPECT_THAT(second["unis"], IsEmpty());
  EXPECT_EQ(second["is_update_material"], "1");
}

TEST_F(RulesTest, StartUpDialogsComeOnceAndTheDailyOnesAgainAfterMidnight) {
  const auto dialogs = [this] {
    const Json home = Home();
    return std::vector{Int(home["is_enabled_bonus"]), Int(home["has_recent_news"]), Int(home["has_event_boss"])};
  };
  SignIn(Player().WithStartupDialogs());
  EXPECT_THAT(dialogs(), ElementsAre(1, 1, 1));
  Ok("user/add_login_bonus", {{"num", "1"}});
  EXPECT_THAT(dialogs(), ElementsAre(0, 0, 0));
  Ok("user/add_login_bonus", {{"num", "4"}});
  EXPECT_TRUE(Refuses("user/add_login_bonus", {{"num", "4"}}));
  EXPECT_EQ(Ok("present/adds")["user"], Json({{"coin", "3000"}, {"money", "3"}}));

  // The clock starts at 08:00, so this stops at 23:59:59 and the next second is midnight. The news
  // flag, in the middle, is the one that does not come back.
  now += 16 * kHour - 1;
  EXPECT_THAT(dialogs(), ElementsAre(0, 0, 0));
  now += 1;
  EXPECT_THAT(dialogs(), ElementsAre(1, 0, 1));
}

TEST_F(RulesTest, HarvestsAddUpAndPayTheirRewards) {
  SignIn(Player());
  Ok("user/save", Gains("1,3:2,1", 42, "4,2"));
  Ok("user/add_gods", Gains("1,2", 20));
  const Json home = Home();
  // Harvests pay coin by themselves, as other tests see with add_coin 0. The total is 42 + 20 = 62
  // and no more, so add_coin is not paid on top of that.
  EXPECT_EQ(home["user"]["coin"], "62");
  EXPECT_THAT(Column(home["owns"], "count"), ElementsAre(5, 1));
  EXPECT_THAT(Column(home["own_materials"], "count"), ElementsAre(2));
}

TEST_F(RulesTest, CoinStopsShortOfWhatTheClientCanCount) {
  SignIn(Player().WithExtract(8));
  for (int i = 0; i < 3; ++i) Ok("user/save", Gains("45,200000"));
  EXPECT_EQ(Coin(), 999'999'999);
}

TEST_F(RulesTest, AVideoBringsTheFestivalOrCoinThatThePageAddsItself) {
  SignIn(Player());
  Form form = Gains("");
  form["otohime"] = "1";
  int festivals = 0;
  int coin = 0;
  for (int i = 0; i < 20; ++i) {
    const Json reply = Ok("user/add_gods", form);
    // The two flags differ in each reply. The player's new figures come only with the festival;
    // for coin the reply gives just the amount, yet the server has to book it as well, which the
    // sum below proves.
    EXPECT_NE(reply["is_got"], reply["got_coin"]);
    EXPECT_EQ(reply.contains("user"), reply["is_got"] == "1");
    festivals += Int(reply["is_got"]);
    coin += Int(reply["coin"]);
  }
  EXPECT_GT(coin, 0);
  EXPECT_EQ(Coin(), coin);
  const Json gods = Ok("user/get_gods")["gods"];
  EXPECT_THAT(Column(gods, "gods_id"), ElementsAre(0));
  EXPECT_THAT(Column(gods, "count"), ElementsAre(festivals));
}

TEST_F(RulesTest, TheGodChargesHisOwnPriceAndWorksOnlyForWhatHeWasPaid) {
  SignIn(Player().WithCoin(1500));
  Ok("god/call", {{"count", "1"}});
  EXPECT_EQ(Coin(), 1500 - Int(Ok("god/top")["cost"]));
  EXPECT_EQ(Ok("user/add_gods2", {{"count", "29"}})["gods"].size(), 29u);
  // Coming after 29, a request for 2 more is refused, so the server counts across requests what
  // one hire still covers, and that is fewer than 31.
  EXPECT_TRUE(Refuses("user/add_gods2", {{"count", "2"}}));
}

TEST_F(RulesTest, TheLastExtractLeavesANextOneThatCanBeShownButNotBought) {
  SignIn(Player().WithExtract(7).WithCoin(50'000'000));
  const int cost = Int(Home()["next_extract"]["cost"]);
  const Json reply = Ok("user/upgrade_extract");
  EXPECT_EQ(reply["extract"]["ex_id"], "8");
  EXPECT_EQ(reply["next_extract"]["cost"], "0");
  EXPECT_EQ(Coin(), 50'000'000 - cost);
  // The cost shown is 0, so it is the end of the extracts that stops this and not a lack of coin.
  EXPECT_TRUE(Refuses("user/upgrade_extract"));
}

TEST_F(RulesTest, TrainingToTheTopAgreesWithTheHomeScreensTableAndNeverWeakens) {
  SignIn(Player().WithEverything().WithUni(1, 1, 1, 10'000));
  const Json table = Home()["harvest"];
  Json uni = Ok("user/get_unis")["unis"][0];
  int harvest = 10'000;
  // Each round takes one step, a level while the uni is marked and otherwise an evolution, until
  // an unmarked uni of rank 3 has nowhere left to go. The table gives the harvest that a step
  // needs, by rank and level.
  while (true) {
    const Json before = uni;
    const int need = Int(table.at(uni["rank"]).at(uni["level"]));
    const bool isMarked = harvest >= need && (uni["rank"] != "2" || need >= 1);  // As the client decides it.
    ASSERT_EQ(isMarked, uni["n_count"] != "0") << uni;
    if (!isMarked && uni["rank"] == "3") break;
    uni = isMarked ? Ok("uni/level_up", {{"id", "1"}}) : Ok("uni/exec_evolution", {{"id", "1"}})["uni"];
    // A level uses up the harvest it needed and an evolution uses none, so this running figure has
    // to match the server's after every step.
    if (isMarked) harvest -= need;
    ASSERT_EQ(Int(uni["harvest"]), harvest);
    ASSERT_GT(Int(uni["atk"]), Int(before["atk"]));
  }
  EXPECT_THAT(Column(Ok("user/get_items")["materials"], "count"), ElementsAre(19, 18, 20, 19, 20, 20, 20, 20, 20));
}

TEST_F(RulesTest, AurasComeOffBeforeTheyGoOnAndHaveOneWearer) {
  SignIn(Player().WithUni(1).WithUni(2).WithUni(3).WithAura(4, 1).WithAura(5, 2));
  const auto save = [this](const char* putOn, const char* takeOff) {
    Ok("user/save_decks", {{"1", ""}, {"2", ""}, {"3", ""}, {"add_aura", putOn}, {"remove_aura", takeOff}});
    return Column(Ok("user/get_unis")["unis"], "aura");
  };
  // add_aura holds uni:aura pairs and remove_aura holds unis. Uni 1 is named in both here and ends
  // up wearing aura 1; in the opposite order it would end with none.
  EXPECT_THAT(save("1:1", "1"), ElementsAre(1, 2, 0));
  EXPECT_THAT(save("3:1,1:2", ""), ElementsAre(2, 0, 1));
  // The 1 and 2 are unis and not auras, or uni 3 would have lost aura 1. Uni 2 wears nothing by
  // now, which is no error.
  EXPECT_THAT(save("", "1,2"), ElementsAre(0, 0, 1));
}

TEST_F(RulesTest, ABossAppearsWithItsSeriesAndOpensAfterTheOneBefore) {
  SignIn(Player().WithUni(1).WithUni(2).WithDeck(1, {1}).WithBossesBeaten(-1));
  const Form third = {{"boss_id", "3"}, {"num", "1"}};
  EXPECT_THAT(Column(Ok("boss/get_bosses")["bosses"], "boss_id"), ElementsAre(1, 2, 18, 19));
  Ok("user/save", Gains("3,1"));
  EXPECT_THAT(Column(Ok("boss/get_bosses")["bosses"], "boss_id"), ElementsAre(1, 2, 3, 18, 19));
  // Boss 3 is in the list by now but stays shut until boss 2 is beaten, and get_unlock_boss names
  // the one in the way.
  EXPECT_TRUE(Refuses("boss/get_boss_and_deck", third));
  EXPECT_EQ(Ok("boss/get_unlock_boss", third)["boss"]["boss_id"], "2");

  Ok("boss/get_boss_and_deck", {{"boss_id", "2"}, {"num", "1"}});
  Ok("boss/defeat", {{"boss_id", "2"}, {"use_items", ""}});
  EXPECT_EQ(Home()["new_boss_count"], "1");
  Ok("boss/get_boss_and_deck", third);
  Ok("boss/defeat", {{"boss_id", "3"}, {"use_items", ""}});
  EXPECT_TRUE(Refuses("boss/get_boss_and_deck", {{"boss_id", "4"}, {"num", "1"}}));
}

TEST_F(RulesTest, AVictoryIsPaidOnceHoweverOftenItIsReported) {
  SignIn(Player().WithUni(1).WithItem(1, 2).WithItem(2).WithDeck(1, {1}, {1, 1}));
  const Form battle = {{"boss_id", "1"}, {"num", "1"}};
  const Form report = {{"boss_id", "1"}, {"use_items", "1"}};
  Ok("boss/get_boss_and_deck", battle);
  EXPECT_TRUE(Refuses("boss/defeat", {{"boss_id", "1"}, {"use_items", "2"}}));  // Held, but not in the party.
  EXPECT_TRUE(Refuses("boss/defeat", {{"boss_id", "17"}, {"use_items", ""}}));

  const Json first = Ok("boss/defeat", report);
  EXPECT_THAT(first["story"], ::testing::Not(IsEmpty()));
  EXPECT_EQ(first["user"]["money"], first["bonus"]["count"]);
  // The repeat gets the first reply again and spends nothing. The party held item 1 in both slots
  // and the player owned two; one use leaves one, so the second slot empties. A second charge
  // would have emptied both.
  EXPECT_EQ(Ok("boss/defeat", report), first);
  const Json deck = Ok("user/get_decks")["decks"][0];
  EXPECT_EQ(deck["item1"], "1");
  EXPECT_EQ(deck["item2"], "0");

  Ok("boss/get_boss_and_deck", battle);
  EXPECT_THAT(Ok("boss/defeat", report)["story"], IsEmpty());
}

TEST_F(RulesTest, AnAuraWearsOutInBattleAndOnlyInBattle) {
  SignIn(Player().WithUni(1).WithUni(2).WithAura(1, 1).WithAura(1, 2).WithDeck(1, {1}));
  const int uses = Int(Ok("user/get_auras")["auras"][0]["rest"]);
  for (int rest = uses; rest > 0; --rest) {
    const Json battle = Ok("boss/get_boss_and_deck", {{"boss_id", "1"}, {"num", "1"}});
    EXPECT_THAT(Column(battle["deck"][0][0]["equipment"], "rest"), ElementsAre(rest));
    Ok("boss/lost", {{"boss_id", "1"}, {"use_items", ""}});
  }
  // The aura on uni 1 is gone at zero, while the one on uni 2, of the same kind but outside the
  // party, is untouched.
  EXPECT_THAT(Column(Ok("user/get_auras")["auras"], "rest"), ElementsAre(uses));
  EXPECT_THAT(Column(Ok("user/get_unis")["unis"], "aura"), ElementsAre(0, 2));
}

TEST_F(RulesTest, QuestsPayInOrderAndOnceAndDailyOnesStartOver) {
  SignIn(Player());
  EXPECT_EQ(Ok("user/save", Gains("1,99"))["reached_quest"]["daily"], "0");
  // These 99 + 401 = 500 harvests are enough for both daily quests, yet 2002 is refused at first,
  // because the quests can only be collected in order.
  EXPECT_EQ(Ok("user/save", Gains("1,401"))["reached_quest"]["daily"], "1");
  EXPECT_TRUE(Refuses("quest/add_daily", {{"quest_id", "2002"}}));
  EXPECT_TRUE(Refuses("quest/add_total", {{"quest_id", "2001"}}));
  Ok("quest/add_daily", {{"quest_id", "2001"}});
  EXPECT_TRUE(Refuses("quest/add_daily", {{"quest_id", "2001"}}));
  EXPECT_EQ(Ok("quest/add_daily", {{"quest_id", "2002"}})["reached_quest"]["daily"], "0");
  Ok("quest/add_total", {{"quest_id", "3001"}});
  EXPECT_EQ(Cans(), 3);

  now += kDay;
  Ok("user/save", Gains("1,7"));
  const Json daily = Ok("quest/get_daily")["quests"][0]["list"];
  // Only the 7 harvests of the new day count; the 500 of the day before are gone from the daily
  // quests, while the total quest stays paid.
  EXPECT_THAT(Column(daily, "val"), ::testing::Each(7));
  EXPECT_THAT(Column(daily, "is_got"), ::testing::Each(0));
  EXPECT_TRUE(Refuses("quest/add_total", {{"quest_id", "3001"}}));
}

TEST_F(RulesTest, APresentIsReceivedOnceAndNotAfterItsLimit) {
  SignIn(Player().WithPresents(2));
  const Json presents = Ok("present/gets")["presents"];
  EXPECT_EQ(presents[0]["limit"], "2024-03-23 08:00:00");
  EXPECT_EQ(Ok("present/add", {{"id", presents[1]["present_id"]}})["present_count"], "1");
  EXPECT_TRUE(Refuses("present/add", {{"id", presents[1]["present_id"]}}));

  now += 14 * kDay;
  // Exactly 14 days on is 2024-03-23 08:00:00, the limit itself, and that is already too late.
  // present/adds then finds nothing to hand out and still succeeds, so the coin is that of the one
  // present received.
  EXPECT_TRUE(Refuses("present/add", {{"id", presents[0]["present_id"]}}));
  EXPECT_EQ(Ok("present/adds")["present_count"], "0");
  EXPECT_EQ(Coin(), 200);
}

TEST_F(RulesTest, TheVideoRestsFifteenMinutesAndSharingADay) {
  SignIn(Player());
  for (const int goal : {1, 2, 3, 0}) {
    EXPECT_EQ(Ok("top/heaven")["enable_movie"], "1");
    EXPECT_EQ(Int(Ok("user/show_ad")["quest"]["reach_count"]), goal);
    now += 15 * kMinute - 1;
    EXPECT_EQ(Ok("top/heaven")["enable_movie"], "0");
    EXPECT_TRUE(Refuses("user/show_ad"));
    now += 1;
  }
  EXPECT_EQ(Ok("user/add_share")["user"]["money"], "1");
  EXPECT_EQ(Ok("top/heaven")["has_share"], "1");
  EXPECT_TRUE(Refuses("user/add_share"));
  // A whole day passes midnight as well as 24 hours, so this does not tell which of them frees the
  // sharing.
  now += kDay;
  EXPECT_EQ(Ok("top/heaven")["has_share"], "0");
}

TEST_F(RulesTest, TheGachaDrawsAtTheOddsItShowsAndTurnsDuplicatesIntoNotes) {
  constexpr int kDraws = 4000;
  SignIn(Player().WithMoney(100'000));
  const Json top = Ok("gacha/top");
  std::map<std::string, int> drawn;
  int notes = 0;
  for (int i = 0; i < kDraws / 10; ++i) {
    const Json reply = Ok("gacha/exec10");
    for (const Json& result : reply["results"]) {
      ++drawn[(result["type"] == "1" ? "auras_probs" : "summons_probs") + result["result"]["rare"].get<std::string>()];
      notes += result["type"] == "2";
    }
  }
  int summons = 0;
  for (const std::string list : {"auras_probs", "summons_probs"}) {
    for (const Json& row : top[list]) {
      const double chance = Int(row["probability"]) / 100.0;
      const int count = drawn[list + row["rare"].get<std::string>()];
      // Four standard deviations either way: at 10 %, 4000 draws give 400 on average with a
      // deviation of about 19, so 325 to 475 would pass. The server's fixed seed makes the outcome
      // repeatable.
      EXPECT_NEAR(count, kDraws * chance, 4 * std::sqrt(kDraws * chance * (1 - chance))) << list << row;
      if (list == "summons_probs") summons += count;
    }
  }
  EXPECT_EQ(Ok("user/get_summons")["summons"].size(), 10u);
  // Ten summons are owned by now, so each summon drawn beyond the first of its kind became a note.
  EXPECT_EQ(notes, summons - 10);
  EXPECT_EQ(Int(Ok("trade/gets")["ticket_count"]), notes);
  EXPECT_EQ(Cans(), 100'000 - kDraws / 10 * Int(top["cost10"]));
}

TEST_F(RulesTest, TheShopsChargeTheirPricesAndSellEachGodOnHisDay) {
  SignIn(Player().WithMoney(20).WithNotes(3));
  const Json god = Ok("product/items")["items"][0];
  EXPECT_EQ(god["name"], Ok("product/get_gods")["gods"]["name"]);
  Ok("product/buy_item", {{"id", god["product_id"]}});
  EXPECT_EQ(Ok("user/get_gods")["gods"][0]["name"], god["name"]);
  EXPECT_EQ(Ok("product/buy_item", {{"id", "2"}})["item"]["count"], "6");
  EXPECT_EQ(Cans(), 10 - Int(god["price"]));
  EXPECT_EQ(Ok("trade/exec", {{"trade_id", "1"}})["mamushi"], "7");
  EXPECT_EQ(Ok("trade/gets")["ticket_count"], "2");
  now += kDay;
  EXPECT_TRUE(Refuses("product/buy_item", {{"id", god["product_id"]}}));
}

TEST_F(RulesTest, AReceiptIsCreditedOnceButAlwaysAccepted) {
  const auto pay = [this](char digit) {
    const Json payload = {{"productId", "unikan_22"}, {"developerPayload", "x"}};
    const Json receipt = {
        {"Store", "DesktopStandIn"}, {"TransactionID", std::string(32, digit)}, {"Payload", payload.dump()}};
    return Int(Ok("purchase/payment", {{"receipt", receipt.dump()}})["user"]["money"]);
  };
  SignIn(Player());
  EXPECT_EQ(pay('a'), 22);
  Restart();
  // The same receipt adds nothing after a restart, so the credited transaction must be on disk.
  EXPECT_EQ(pay('a'), 22);
  EXPECT_EQ(pay('b'), 44);
  SignIn(Player());
  // Another player gets nothing for the same receipt, but no refusal either, since Ok would throw.
  EXPECT_EQ(pay('a'), 0);
}

}  // namespace
}  // namespace urchin::test
