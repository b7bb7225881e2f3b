/*
 * Checks the rules for open and beaten bosses on bare JSON, then drives the boss list page by taps
 * against a scripted peer. Altered replies are queued with Peer().Next before the step that asks
 * for them, since the request leaves as soon as the page or button is used. Results are read back
 * from visible nodes and texts, and from the requests that the peer recorded.
 */
#include "battle/select/BossProgress.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/scenes/PageManager.h"
#include "framework/sound/SocialSound.h"
#include "support/GameTest.h"

namespace urchin::test {
namespace {

JsonValue BossEntry(int id, int series, int isEvent) {
  return JsonValue::MakeObject({{"boss_id", id}, {"series", series}, {"is_event", isEvent}});
}

// The beaten story boss of series 3 opens series 4 and leaves 0 and 3 closed, as they lie behind
// the player. The beaten event boss of series 6 does not open 7. Series -1 is open regardless, and
// whether the entry asked about is itself an event makes no difference.
TEST(BossProgressTest, OnlyAStoryBossOpensTheNextSeries) {
  const BossProgress progress(JsonValue::MakeArray({BossEntry(5, 3, 0), BossEntry(18, 6, 1)}));
  for (const auto& [series, isOpen] :
       {std::pair{-1, true}, {0, false}, {3, false}, {4, true}, {5, false}, {7, false}}) {
    EXPECT_EQ(progress.IsOpen(BossEntry(1, series, 0)), isOpen) << series;
    EXPECT_EQ(progress.IsOpen(BossEntry(1, series, 1)), isOpen) << series;
  }
  // A shared series number is not enough to count as beaten: boss 6 stands in series 6 like the
  // beaten boss 18, yet stays unbeaten.
  EXPECT_TRUE(progress.IsDefeated(BossEntry(18, 6, 1)));
  EXPECT_FALSE(progress.IsDefeated(BossEntry(6, 6, 0)));
}

class BossListTest : public GameTest {
 protected:
  // Looks the rows up anew at each call, so it also finds rows that were rebuilt after a reload.
  Node& Row(int index) { return *FindAll("BossTopList").at(index); }
};

TEST_F(BossListTest, TheWayFromHomeStaysCoveredUntilTheListHasComeAndLeadsBack) {
  StartAtHome(Player());
  Peer().Next("boss/get_bosses", Answer::Held());
  Tap("BossButton");
  WaitUntil([this] { return Peer().HeldCount() == 1; });
  // Long enough for a cover that lifts by itself to be gone, so the check below shows that it
  // waits for the reply.
  Wait(2);
  EXPECT_TRUE(PageManager::Instance().IsCovered());
  Peer().Release();
  Settle();
  EXPECT_EQ(SocialSound::Instance().SoundName(), "bossselect");
  Tap("Return");
  WaitUntil([this] { return Scene() == "Growth" && CanTap("BossButton"); });
}

TEST_F(BossListTest, ALockedBossNamesTheOneToBeatFirst) {
  StartInScene(Player(), "Boss");
  EXPECT_FALSE(Row(0).Find("Lock").IsActive());
  EXPECT_TRUE(Row(1).Find("Lock").IsActive());
  Tap(Row(1));
  EXPECT_TRUE(Shows("ヤドカリ番長を倒せばアンロックされるぞ！"));
  // The tap on a locked row must end at the message and not go on to ask for the parties.
  EXPECT_TRUE(Peer().Sent("user/get_decks").empty());
}

// A player without a party is told so on tapping an open boss, so that message proves the named
// row was found and open. The loop itself would pass silently if no row bore the name.
TEST_F(BossListTest, TheListOpensAtTheNextBossOfTheStory) {
  for (const auto& [series, name] : {std::pair{6, "ウツボ社長"}, {14, "暴食竜王ハラペコン"}}) {
    StartInScene(Player().WithBossesBeaten(series), "Boss");
    for (Node* row : FindAll("BossTopList")) {
      if (row->Find<Text>("Text").GetText() == name) Tap(*row);
    }
    EXPECT_TRUE(Shows("パーティがないではないか！！")) << name;
  }
}

TEST_F(BossListTest, WithoutAPartyThePlayerIsSentToTheEditor) {
  // Deck 2 holds an item but no sea urchin, which does not make it a party.
  StartInScene(Player().WithUni(1).WithItem(1).WithDeck(2, {}, {1}), "Boss");
  const size_t rows = FindAll("BossTopList").size();
  Tap(Row(0));
  EXPECT_TRUE(Shows("パーティがないではないか！！"));
  EXPECT_TRUE(FindAll("BossSelectDeck").empty());
  TapText("はい");
  EXPECT_FALSE(Visible("UniDeck/CloseButton"));
  Tap("Uni3");
  Tap("UniDeckSelectList");
  Tap("Return");
  Tap("Return");
  // One request from the start of the scene and one from the return out of the editor. The equal
  // row count below shows that the reload replaced the rows instead of adding to them.
  EXPECT_EQ(Peer().Sent("boss/get_bosses").size(), 2u);
  EXPECT_EQ(FindAll("BossTopList").size(), rows);
  Tap(Row(0));
  EXPECT_TRUE(CanTap("TryButton"));
  Tap("Return");
  EXPECT_TRUE(CanTap(Row(0)));
}

TEST_F(BossListTest, TheChooserPassesOverAPartyWhoseUrchinsAreGone) {
  StartInScene(Player().WithUni(1).WithDeck(2, {1}), "Boss");
  // The player has nothing with the id 99. As a sea urchin it drops the first deck from the
  // chooser, so the pager counts 1/1; as a summon it merely leaves the second deck's slot empty.
  Peer().Next("user/get_decks", Answer::Edited([](const JsonValue& reply) {
                reply["decks"][0].Set("uni1", "99");
                reply["decks"][1].Set("summon1", "99");
              }));
  Tap(Row(0));
  EXPECT_EQ(TextOf("DeckNameText"), "パーティ2");
  EXPECT_EQ(TextOf("PageText"), "1/1");
  EXPECT_FALSE(Visible("Summon1"));
}

TEST_F(BossListTest, TheBattleGetsThePartysNumberAndKeepsTheAdvertsAway) {
  StartAtHome(Player().WithUni(1).WithDeck(1, {1}).WithDeck(3, {1}));
  Tap("BossButton");
  Tap(Row(0));
  Tap("RightArrow");
  ASSERT_TRUE(Shows("広告"));
  Tap("TryButton");
  const auto sent = Peer().Sent("boss/get_boss_and_deck").at(0);
  EXPECT_EQ(sent.at("boss_id"), "1");
  // Deck 3 is the second page of the chooser, so a page number sent by mistake would read 2.
  EXPECT_EQ(sent.at("num"), "3");
  EXPECT_FALSE(Visible("BossTop"));
  EXPECT_FALSE(Shows("広告"));
  EXPECT_FALSE(Shell().enabledInterstitial);
}

TEST_F(BossListTest, TheListWorksOnAfterAnyOfItsPagesFailsToLoad) {
  StartInScene(Player(), "Boss");
  // The nodes are looked up once and tapped after earlier failures, so the list has to stay
  // standing throughout.
  const std::pair<const char*, Node*> ways[] = {{"user/get_decks", &Row(0)},
                                                {"boss/get_unlock_boss", &Row(1)},
                                                {"user/get_decks", &Find("DeckButton")},
                                                {"boss/get_all_bosses", &Find("BookButton")}};
  const int pages = Shell().frontCanvas->ChildCount();
  for (const auto& [command, button] : ways) {
    Peer().Next(command, Answer::CutOff());
    Tap(*button);
    CloseDialog();
    EXPECT_EQ(Shell().frontCanvas->ChildCount(), pages) << command;
  }
  Tap("DeckButton");
  // Here the list's own reload fails on the way back from the editor, and a row must still be
  // there to tap.
  Peer().Next("boss/get_bosses", Answer::CutOff());
  Tap("Return");
  CloseDialog();
  EXPECT_TRUE(CanTap(Row(0)));
}

TEST_F(BossListTest, AListThatNeverArrivesLeadsToTheTitle) {
  // On the first load there is no earlier list to fall back on, so a reply lacking a field ends at
  // the title.
  Peer().Next("boss/get_bosses", Answer::Without("defeats"));
  StartInScene(Player(), "Boss");
  CloseDialog();
  WaitUntil([] { return Scene() == "Title" && !PageManager::Instance().IsCovered(); });
}

TEST_F(BossListTest, TheBookHidesTheBossesNotYetBeaten) {
  StartInScene(Player().WithBossesBeaten(-1), "Boss");
  EXPECT_TRUE(Row(0).Find("Defeat").IsActive());
  Peer().Next("boss/get_all_bosses",
              Answer::Edited([](const JsonValue& reply) { reply["bosses"][0].Set("hp", "5000000000"); }));
  Tap("BookButton");
  const auto cells = FindAll("SummonList");
  EXPECT_EQ(cells.at(0)->Find<RawImage>("Image").color, Color::White());
  EXPECT_EQ(cells.at(1)->Find<RawImage>("Image").color, Color::Black());

  Tap(*cells[0]);
  EXPECT_EQ(TextOf("Card/Name/Text"), "ヤドカリ番長");
  EXPECT_EQ(TextOf("Card/Hp/Text"), "50億");
  Tap("Return");
  Tap(*cells[1]);
  EXPECT_EQ(TextOf("Card/Name/Text"), "???");
  EXPECT_EQ(TextOf("Card/Def/Text"), "???");
  EXPECT_EQ(Find("Card/Image").Get<RawImage>().color, Color::Black());
  Tap("Return");
  Tap("Return");
  EXPECT_TRUE(CanTap(Row(0)));
}

}  // namespace
}  // namespace urchin::test
