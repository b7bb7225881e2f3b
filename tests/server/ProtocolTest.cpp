// The contract as a whole: what each command answers with, and what none of them lets through.

#include <gmock/gmock.h>

#include <set>
#include <sstream>

#include "server/ServerTest.h"

namespace urchin::test {
namespace {

using ProtocolTest = ServerTest;

struct Exchange {
  std::string command;
  Form form;
  std::string keys;    ///< Paths that the reply must have; "a/0/b,c" stands for a[0].b and a[0].c.
  std::string shared;  ///< Exactly the shared keys it has, by the letters of docs/protocol.md.
};

const std::string kThing = "name,description,filename";
const std::string kUni =
    "id,uni_id,name,type,rank,level,harvest,n_count,hp,atk,def,rapid,attribute,filename,filename_icon,aura,equipment";
const std::string kAura = kThing + ",id,aura_id,rare,attribute,hp,atk,def,rest";
const std::string kSummon = kThing + ",id,attribute,atk,rare";
const std::string kExtract = kThing + ",ex_id,cost,color,button1_filename,button2_filename";
const std::string kQuest =
    "quests/0/list/0/quest_id,name,reward_name,reward_val,val,reach_count,filename,is_got,is_reached";
const std::string kReceipt = R"({"Store":"DesktopStandIn","TransactionID":"0123456789abcdef0123456789abcdef",)"
                             R"("Payload":"{\"productId\":\"unikan_5\"}"})";

/// In an order that a player who has everything can play through.
std::vector<Exchange> EveryCommand(const std::string& userId) {
  const Form battle = {{"boss_id", "17"}, {"num", "1"}};
  const Form report = {{"boss_id", "17"}, {"use_items", ""}};
  return {
      {"top/title", {{"user_id", userId}}, "now,name,ads,session_id"},
      {"top/top",
       {{"user_id", userId}, {"version", "0"}, {"mversion", "0"}},
       "session_id,version,mversion,is_update,is_update_material,is_enabled_bonus,has_recent_news,has_event_boss,boss,"
       "new_boss_count login_bonus/7/filename,count,type owns/0/uni_id,count,harvest,rank,level harvest/3/10 "
       "own_materials/0/material_id,count god_comments/help,top,tap,splay otohime_comments/0 material_probs/2 "
       "serieses/14/series_id,name news/0/title news/0/content/0/content,filename materials/8/material_id,rare,"
       "is_enabled,stage," +
           kThing +
           " unis/44/uni_id,type,rare,reward,series,necessary,necessary_count,start_time,"
           "end_time,ex,gods,is_enabled,probability,stage,attribute," +
           kThing + " extract/" + kExtract + " next_extract/" + kExtract + " gacha/summons/9/" + kSummon +
           " gacha/auras/14/" + kAura,
       "UMB"},
      {"user/save", Gains("1,100"), "", "UMB"},
      {"user/add_gods", Gains(""), "is_got,gods", "UMB"},
      {"user/add_coin", {}, "coin", "MB"},
      {"user/add_login_bonus", {{"num", "7"}}, "", "UMB"},
      {"user/remove_ticket", {{"ticket_id", "2"}, {"count", "1"}}, "", "B"},
      {"god/top", {}, "cost,motivation"},
      {"god/call", {{"count", "1000"}}, "", "MB"},
      {"user/add_gods2", {{"count", "2"}}, "gods/1/gods_id,name", "UMB"},
      {"user/get_gods", {}, "gods/6/gods_id,count,rare," + kThing},
      {"user/remove_gods", {{"gods_id", "0"}}, "", "UMB"},
      {"extract/gets", {}, "extracts/7/" + kExtract},
      {"user/upgrade_extract", {}, "extract/" + kExtract + " next_extract/" + kExtract, "MB"},
      {"present/gets", {}, "presents/0/present_id,val,limit," + kThing, "B"},
      {"present/add", {{"id", "1"}}, "", "UMB"},
      {"present/adds", {}, "", "UMB"},
      {"quest/get_begginer", {}, kQuest, "B"},
      {"quest/get_daily", {}, kQuest, "B"},
      {"quest/get_total", {}, kQuest, "B"},
      {"quest/add_begginer", {{"quest_id", "1001"}}, "", "UMB"},
      {"quest/add_daily", {{"quest_id", "2001"}}, "", "UMB"},
      {"quest/add_total", {{"quest_id", "3001"}}, "", "UMB"},
      {"quest/test", {}, "", "UMB"},
      {"user/get_unis", {}, "unis/44/" + kUni + " unis/44/equipment/0/" + kAura},
      {"uni/level_up", {{"id", "1"}}, "n_count,hp,atk,def", "UMB"},
      {"uni/get_necessary_materials", {{"uni_id", "1"}, {"rank", "1"}}, "materials/0/filename,own,count"},
      {"uni/exec_evolution", {{"id", "1"}}, "uni/" + kUni, "UMB"},
      {"uni/get_serieses", {}, "serieses/0/series_id,name ranks/0/uni_id,rank"},
      {"user/get_auras", {}, "auras/0/" + kAura},
      {"user/get_summons", {}, "summons/0/" + kSummon},
      {"user/get_items", {}, "battle_items/2/battle_item_id,count," + kThing + " materials/8/count," + kThing},
      {"user/get_decks",
       {},
       "unis/0/" + kUni +
           " auras/0/id items/0/battle_item_id summons/0/id "
           "decks/2/num,uni1,uni2,uni3,uni4,uni5,item1,item2,summon1,summon2"},
      {"user/save_decks",
       {{"1", ""}, {"2", "1,0,0,0,0,0,0,0,0"}, {"3", ""}, {"add_aura", ""}, {"remove_aura", ""}},
       "",
       "UMB"},
      {"boss/get_boss", {{"series", "3"}}, "boss/filename"},
      {"boss/get_bosses", {}, "bosses/18/boss_id,name,series,is_event,attribute defeats/0/boss_id,is_event,series"},
      {"boss/get_unlock_boss", {{"boss_id", "2"}}, "boss/name"},
      {"boss/get_all_bosses", {}, "bosses/18/boss_id,hp,atk,def,attribute," + kThing},
      {"boss/get_boss_and_deck", battle,
       "deck/4/0/" + kUni + " summon/1/0/" + kSummon +
           " summon/1/0/comments/0/comment item/1/0/battle_item_id,filename "
           "comments/0/comment boss/hp,atk,def,rapid,entire_prob,attribute,name,filename"},
      {"boss/lost", report, "", "UMB"},
      {"boss/get_boss_and_deck", battle, ""},
      {"boss/defeat", report, "story/0/chara,content,series is_got_bonus bonus/name,filename", "UMB"},
      {"top/heaven", {}, "has_share,enable_movie share/name,filename,type,count materials/2/filename", "UMB"},
      {"user/show_ad", {}, "quest/reach_count,val", "UMB"},
      {"user/add_share", {}, "", "UMB"},
      {"product/get_gods", {}, "gods/name,filename"},
      {"product/items", {}, "items/0/product_id,price," + kThing},
      {"product/buy_item", {{"id", "1"}}, "has_money item/type,id,count", "B"},
      {"gacha/top",
       {},
       "cost,cost10 summons/0/" + kSummon + " auras/0/" + kAura +
           " summons_probs/0/rare,probability auras_probs/0/rare,probability"},
      {"gacha/exec", {}, "has_money,type result/rare," + kThing, "MB"},
      {"gacha/exec10", {}, "has_money results/9/type results/9/result/filename,attribute,rare", "MB"},
      {"gacha/exec_aura", {}, "has_money aura/" + kAura, "UMB"},
      {"purchase/products", {}, "list/4/product_id," + kThing},
      {"purchase/payment", {{"receipt", kReceipt}}, "", "UMB"},
      {"trade/gets", {}, "ticket_count trades/0/trade_id,cost," + kThing},
      {"trade/exec", {{"trade_id", "1"}}, "", "UMB"},
      {"top/help", {}, "helps/0/title,filename"},
      {"top/news", {}, "news/0/title news/0/content/0/content,filename"},
      {"top/register", {{"name", "うに"}}, "user_id,session_id,now", "UMB"},
  };
}

std::vector<std::string> MissingKeys(const Json& reply, const std::string& paths) {
  std::vector<std::string> missing;
  std::istringstream words(paths);
  for (std::string word; words >> word;) {
    const size_t keysStart = word.rfind('/') + 1;
    std::istringstream keys(word.substr(keysStart));
    for (std::string key; std::getline(keys, key, ',');) {
      const std::string path = "/" + word.substr(0, keysStart) + key;
      if (!reply.contains(Json::json_pointer(path))) missing.push_back(path);
    }
  }
  return missing;
}

std::string SharedKeysOf(const Json& reply) {
  const auto letterIfAny = [&](const char* letter, const char* paths) {
    return MissingKeys(reply, paths).empty() ? letter : "";
  };
  return std::string(letterIfAny("U", "user/coin,money")) + letterIfAny("M", "mamushi") +
         letterIfAny("B", "present_count reached_quest/begginer,daily,total");
}

bool IsWayIn(const std::string& command) {
  return command == "top/title" || command == "top/top" || command == "top/register";
}

TEST_F(ProtocolTest, EveryCommandAnswersWithTheKeysItsScreenReads) {
  SignIn(Player().WithEverything());
  std::set<std::string> commands;
  for (const auto& [command, form, keys, shared] : EveryCommand(userId)) {
    const Json reply = Ok(command, form);
    EXPECT_THAT(MissingKeys(reply, keys), ::testing::IsEmpty()) << command;
    EXPECT_EQ(SharedKeysOf(reply), shared) << command;
    commands.insert(command);
  }
  EXPECT_EQ(commands.size(), 58u);
}

TEST_F(ProtocolTest, OnlyTheWayInWorksWithoutASession) {
  SignIn(Player().WithEverything());
  for (const std::string& forged : {std::string(), userId, std::string("' OR ''='")}) {
    sessionId = forged;
    for (const Exchange& exchange : EveryCommand(userId)) {
      const std::string& command = exchange.command;
      if (IsWayIn(command)) continue;
      EXPECT_TRUE(Refuses(command, exchange.form));
    }
  }
}

std::string WithoutRequestKeys(const std::string& dump) {
  std::string kept;
  std::istringstream lines(dump);
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("request_keys:")) kept += line + "\n";
  }
  return kept;
}

TEST_F(ProtocolTest, ARequestSentAgainWithItsKeyActsOnceAndIsAnsweredAlike) {
  SignIn(Player().WithEverything());
  int serial = 0;
  std::set<std::string> acted;
  for (Exchange& exchange : EveryCommand(userId)) {
    if (IsWayIn(exchange.command)) continue;
    exchange.form["request_key"] = RequestKey(++serial);
    const std::string before = DumpDatabase();
    const Json first = Ok(exchange.command, exchange.form);
    const std::string after = DumpDatabase();
    if (WithoutRequestKeys(after) != WithoutRequestKeys(before)) acted.insert(exchange.command);
    EXPECT_EQ(Ok(exchange.command, exchange.form), first) << exchange.command;
    EXPECT_EQ(DumpDatabase(), after) << exchange.command;
  }
  // Those whose first sending changed the player's rows; each of the others changes none either way.
  EXPECT_EQ(acted.size(), 28u) << ::testing::PrintToString(acted);
}

TEST_F(ProtocolTest, EveryArgumentIsRequiredAndEveryNumberChecked) {
  SignIn(Player().WithEverything());
  const std::set<std::string> freeTexts = {"name", "version", "mversion"};
  for (const Exchange& exchange : EveryCommand(userId)) {
    for (const auto& [field, value] : exchange.form) {
      Form form = exchange.form;
      form.erase(field);
      EXPECT_TRUE(Refuses(exchange.command, form));
      if (freeTexts.contains(field)) continue;
      for (const char* bad : {"-7", "1x", "1.5", "99999999999999999999", "1 OR 1=1"}) {
        form[field] = bad;
        EXPECT_TRUE(Refuses(exchange.command, form));
      }
    }
    Ok(exchange.command, exchange.form);
  }
}

Form Deck(const std::string& slots, const std::string& putOn = "", const std::string& takeOff = "") {
  return {{"1", slots}, {"2", ""}, {"3", ""}, {"add_aura", putOn}, {"remove_aura", takeOff}};
}

TEST_F(ProtocolTest, WhatThePlayerHasNoRightToIsRefusedAndChangesNothing) {
  Player().WithEverything().Create(dataDir, contentDir, now);  // Owns aura 1 and present 1.
  SignIn(Player()
             .WithCoin(999)
             .WithUni(1, 1, 1, 2)
             .WithUni(2, 3, 10, 5000)
             .WithUni(3, 2)
             .WithMaterial(2, 2)
             .WithItem(1)
             .WithSummon(1)
             .WithDeck(1, {1}));
  const std::pair<const char*, Form> cases[] = {
      {"top/title", {{"user_id", std::string(32, '0')}}},
      {"top/register", {{"name", " \u3000 "}}},
      {"top/register", {{"name", std::string(193, 'a')}}},
      {"top/register", {{"name", "\xff\xfe"}}},
      {"user/save", Gains("1,2", 21)},  // Worth 20.
      {"user/save", Gains("1,2:7,1")},  // Needs a better extract.
      {"user/save", Gains("1,2:46,1")},
      {"user/save", Gains("1,2:1,2")},
      {"user/save", Gains("1,-2")},
      {"user/save", Gains("1,150000:2,150000")},
      {"user/save", Gains("1,2", 20, "10,1")},  // The urchins were already written when the material fails.
      {"user/add_gods2", {{"count", "1"}}},
      {"user/add_login_bonus", {{"num", "8"}}},
      {"user/remove_ticket", {{"ticket_id", "2"}, {"count", "1"}}},
      {"user/remove_gods", {{"gods_id", "1"}}},
      {"user/upgrade_extract", {}},
      {"god/call", {{"count", "1"}}},
      {"present/add", {{"id", "1"}}},
      {"quest/add_begginer", {{"quest_id", "1001"}}},
      {"uni/level_up", {{"id", "1"}}},
      {"uni/level_up", {{"id", "2"}}},
      {"uni/level_up", {{"id", "4"}}},
      {"uni/exec_evolution", {{"id", "2"}}},
      {"uni/exec_evolution", {{"id", "3"}}},  // Has the first material but not the second.
      {"user/save_decks", Deck("4,0,0,0,0,0,0,0,0")},
      {"user/save_decks", Deck("1,1,0,0,0,0,0,0,0")},
      {"user/save_decks", Deck("1,0,0,0,0,1,1,0,0")},
      {"user/save_decks", Deck("1,0,0,0,0,0,0,1,1")},
      {"user/save_decks", Deck("1,0,0,0,0,0,0,2,0")},
      {"user/save_decks", Deck("1,0,0,0,0,0,0,0")},
      {"user/save_decks", Deck("2,0,0,0,0,0,0,0,0", "1:1")},
      {"user/save_decks", Deck("", "", "45")},
      {"boss/get_boss", {{"series", "16"}}},
      {"boss/get_boss_and_deck", {{"boss_id", "2"}, {"num", "1"}}},
      {"boss/get_boss_and_deck", {{"boss_id", "1"}, {"num", "2"}}},
      {"boss/get_boss_and_deck", {{"boss_id", "1"}, {"num", "4"}}},
      {"boss/defeat", {{"boss_id", "1"}, {"use_items", ""}}},
      {"product/buy_item", {{"id", "99"}}},
      {"trade/exec", {{"trade_id", "1"}}},
      {"purchase/payment", {{"receipt", R"({"Store":"Other")" + kReceipt.substr(kReceipt.find(','))}}},
      {"purchase/payment", {{"receipt", R"({"Store":"DesktopStandIn","TransactionID":7,"Payload":[]})"}}},
  };
  for (const auto& [command, form] : cases) EXPECT_TRUE(Refuses(command, form));

  const std::string before = DumpDatabase();
  for (const char* command : {"gacha/exec", "gacha/exec10", "gacha/exec_aura", "product/buy_item"}) {
    EXPECT_EQ(Ok(command, {{"id", "1"}})["has_money"], "0") << command;
  }
  EXPECT_EQ(DumpDatabase(), before);
}

}  // namespace
}  // namespace urchin::test
