/*
 * Builds parties in the UniDeck editor, saves them and compares the form that reaches the scripted
 * server. The fixture either opens the editor directly, counting its three callbacks, or goes
 * through the home menus. A slot opens a picker, a cell makes the choice, and leaving the editor
 * sends the changes. Parties travel as nine numbers: five urchins, two items, two summons, with 0
 * for an empty slot and an empty text for a party that did not change.
 */
#include "collection/party/UniDeck.h"
#include "engine/ui/RawImage.h"
#include "framework/ui/PrefabManager.h"
#include "support/GameTest.h"

namespace urchin::test {
namespace {

using Fields = ScriptedPeer::Fields;

class PartyEditorTest : public GameTest {
 protected:
  /// Species 1 to 3; the first wears aura 1, and aura 2 is free.
  static PlayerSeed Collector() {
    return Player().WithUni(1).WithUni(2).WithUni(3).WithAura(3, 1).WithAura(6).WithSummon(1).WithSummon(2);
  }

  void OpenEditor() {
    // The callbacks count, in this order, a finished load, leaving by Return and leaving by
    // CloseButton. The editor does not remove itself on the last; its owner does.
    Open<UniDeck>(PrefabManager::UniDeck()).Init([this] { ++loads; }, [this] { ++returns; }, [this] { ++closes; });
    Settle();
  }
  void StartInEditor(const PlayerSeed& player) {
    StartAtTitle(player);
    OpenEditor();
  }
  void TurnPage(std::string_view arrow) {
    Tap(arrow);
    // Gives the page time to turn before the next tap looks for a slot.
    Wait(0.5f);
  }
  void TapCell(std::string_view cell, int index) { Tap(*FindAll(cell).at(index)); }
  // Index counts the cells that the picker lists, not ids: with items 1 and 3 owned, index 1 is
  // item 3.
  void Put(std::string_view slot, std::string_view cell, int index) {
    Tap(slot);
    TapCell(cell, index);
    Tap("Return");
  }
  void OpenAuras(std::string_view slot) {
    Tap(slot);
    Tap("AuraButton");
  }
  /// Leaves the editor, and gives the form that it sent.
  Fields Save() {
    // The full path tells the editor's own Return from the one in a picker, which Put taps.
    Tap("UniDeck/Return");
    Fields form = Peer().Sent("user/save_decks").at(saves++);
    // The session and request keys are taken out so that forms compare by their contents alone,
    // also between a failed save and its repetition.
    form.erase("session_id");
    form.erase("request_key");
    return form;
  }
  bool IsShown(std::string_view path) { return Visible(std::string("Main/UniDeckList/").append(path)); }

  int loads = 0;
  int returns = 0;
  int closes = 0;
  // How many forms Save() has read, failed ones included. A save caused by CloseButton is not
  // counted, so a later Save() would give that older form.
  int saves = 0;
};

TEST_F(PartyEditorTest, TwoPartiesAreBuiltSavedAndFoundAgainAfterARestart) {
  StartAtHome(Collector().WithItem(1).WithItem(3));
  Tap("UniButton");
  CloseDialog();
  Tap("DeckButton");
  Put("Uni1", "UniDeckSelectList", 2);
  Put("Uni5", "UniDeckSelectList", 1);
  Put("Item2Button", "UniDeckItemList", 1);
  // Two turns lead to party 3. Party 2 is passed without a change and is therefore sent as an
  // empty text.
  TurnPage("RightArrow");
  TurnPage("RightArrow");
  Put("Uni2", "UniDeckSelectList", 2);
  Put("Summon1Button", "UniDeckSummonList", 1);
  // Party 1 has urchin 3 in slot 1, urchin 2 in slot 5 and item 3 in the second item slot. Urchin
  // 3 may stand in party 3 as well.
  EXPECT_EQ(
      Save(),
      (Fields{
          {"1", "3,0,0,0,2,0,3,0,0"}, {"2", ""}, {"3", "0,3,0,0,0,0,0,2,0"}, {"add_aura", ""}, {"remove_aura", ""}}));
  EXPECT_FALSE(Visible("UniDeck"));
  EXPECT_TRUE(CanTap("DeckButton"));

  Restart();
  EnterHome();
  Tap("SummonButton");
  CloseDialog();
  Tap("DeckButton");
  EXPECT_TRUE(IsShown("Uni5/Mask") && IsShown("Item2"));
  EXPECT_FALSE(IsShown("Uni2/Mask") || IsShown("Item1") || IsShown("Summon1"));
  EXPECT_EQ(TextOf("Uni2/HpText"), "-");

  Put("Uni2", "UniDeckSelectList", 0);
  // Closing saves just as Return does, but takes the menu along, so the home button can be tapped
  // again.
  Tap("CloseButton");
  EXPECT_EQ(Peer().Sent("user/save_decks").back().at("1"), "3,1,0,0,2,0,3,0,0");
  EXPECT_TRUE(CanTap("SummonButton"));
}

TEST_F(PartyEditorTest, OnlyAChangedChoiceOrTheUrchinPickerCausesASave) {
  StartInEditor(Collector().WithDeck(1, {1}, {}, {1}));
  Tap("Summon1Button");
  // Summon 2 and then summon 1 again: the party ends as it began, so nothing is sent.
  TapCell("UniDeckSummonList", 1);
  TapCell("UniDeckSummonList", 0);
  Tap("Return");
  Tap("CloseButton");
  EXPECT_TRUE(Peer().Sent("user/save_decks").empty());
  EXPECT_EQ(std::pair(returns, closes), std::pair(0, 1));
  EXPECT_TRUE(Visible("UniDeck")) << "its menu removes it";

  Find("UniDeck").Destroy();
  OpenEditor();
  // Looking into the urchin picker is enough for a save, even though nothing is chosen and the
  // party stays the same.
  Tap("Uni2");
  Tap("Return");
  EXPECT_EQ(Save().at("1"), "1,0,0,0,0,0,0,1,0");
}

TEST_F(PartyEditorTest, ThePickersHoldBackWhatTheOtherSlotsHaveTaken) {
  // The player has one of item 1 and two of item 2. Party 1 uses one of each, and urchin 3 stands
  // in party 2.
  StartInEditor(Collector().WithItem(1, 1).WithItem(2, 2).WithDeck(1, {1, 2}, {1, 2}, {1}).WithDeck(2, {3}));
  Tap("Uni1");
  const std::string own = TextOf("Detail/Main/NameText");
  const auto cells = FindAll("UniDeckSelectList");
  // The slot's own urchin stays open to choice, the one in slot 2 is barred, and urchin 3 is free
  // because other parties do not count.
  EXPECT_FALSE(cells[0]->Find("Filter").IsActive());
  EXPECT_TRUE(cells[1]->Find("Filter").IsActive());
  EXPECT_FALSE(cells[2]->Find("Filter").IsActive());
  TapAt(CentreOf(*cells[1]));
  EXPECT_EQ(TextOf("Detail/Main/NameText"), own);
  Tap("Return");

  Tap("Item2Button");
  EXPECT_EQ(FindAll("UniDeckItemList").size(), 1u) << "the only soup is in slot 1";
  Tap("Return");
  // The second item 2 is still unused, so slot 1 lists item 1 and item 2, and index 1 takes the
  // latter. Both slots then hold item 2.
  Put("Item1Button", "UniDeckItemList", 1);
  // Summon 1 is taken by the first slot and is not listed, so index 0 is summon 2.
  Put("Summon2Button", "UniDeckSummonList", 0);
  Tap("Summon1Button");
  Tap("RemoveButton");
  Tap("Return");
  EXPECT_FALSE(IsShown("Summon1"));
  EXPECT_EQ(Save().at("1"), "1,2,0,0,0,2,2,0,2");
}

TEST_F(PartyEditorTest, AnAuraMovesBetweenPartiesOnlyAfterTheQuestion) {
  StartInEditor(Collector().WithDeck(1, {1}).WithDeck(2, {2}));
  EXPECT_TRUE(IsShown("Uni1/Aura"));
  TurnPage("RightArrow");
  const std::string plainAttack = TextOf("Uni1/AtkText");
  OpenAuras("Uni1");
  TapCell("UniDeckAuraList", 0);
  EXPECT_TRUE(Shows("ムラサキうにが装備中のオーラを外して、装備してもよいか？"));
  // Declining leaves the aura where it is, and the attack bonus still reads as none.
  TapText("いいえ");
  EXPECT_EQ(TextOf("Aura/Atk/Text"), "-");
  TapCell("UniDeckAuraList", 0);
  TapText("はい");
  Tap("Return");
  EXPECT_NE(TextOf("Uni1/AtkText"), plainAttack);
  TurnPage("LeftArrow");
  EXPECT_FALSE(IsShown("Uni1/Aura"));

  const Fields form = Save();
  // Pairs in add_aura are urchin:aura, so 2:1 puts aura 1 on urchin 2, while remove_aura names
  // urchin 1, which lost it. Party 1 itself is unchanged.
  EXPECT_EQ(std::tuple(form.at("1"), form.at("add_aura"), form.at("remove_aura")), std::tuple("", "2:1", "1"));
  const JsonValue unis = AskServer("user/get_decks")["unis"];
  EXPECT_EQ(std::pair(unis[0]["aura"].Int(), unis[1]["aura"].Int()), std::pair(0, 1));
}

TEST_F(PartyEditorTest, OnlyTheLastAuraChangeOfAnUrchinIsSaved) {
  StartInEditor(Collector().WithDeck(1, {1, 2, 3}));
  const auto change = [this](std::string_view slot, std::string_view cell, int index) {
    OpenAuras(slot);
    TapCell(cell, index);
    Tap("Return");
  };
  // Urchin 1 starts with aura 1 and aura 2 is free. Urchin 2 takes aura 2 and gives it back,
  // urchin 3 is emptied, urchin 1 moves to aura 2, and urchin 3 gets aura 1. Just the last state
  // of each of them is sent: 1:2, 3:1 and a removal for 2.
  change("Uni2", "UniDeckAuraList", 1);
  change("Uni2", "UniDeckAuraListEmpty", 0);
  change("Uni3", "UniDeckAuraListEmpty", 0);
  change("Uni1", "UniDeckAuraList", 1);
  change("Uni3", "UniDeckAuraList", 0);  // Freed by the change before, so nothing is asked.
  const Fields form = Save();
  EXPECT_EQ(form.at("add_aura"), "1:2,3:1");
  EXPECT_EQ(form.at("remove_aura"), "2");
}

TEST_F(PartyEditorTest, ADragTurnsThePartyOrScrollsTheGridWithoutChoosing) {
  StartInEditor(Player().WithEverything());
  const Vec2 slot = CentreOf(Find("Uni2"));
  // The drag starts on a slot, so it must turn the page without also counting as a tap that opens
  // the picker.
  Drag(slot, slot - Vec2{200, 0});
  Wait(1);
  EXPECT_EQ(TextOf("PageText"), "2/3");
  EXPECT_FALSE(Visible("UniDeckSelect"));

  Tap("Uni1");
  const Node& cell = *FindAll("UniDeckSelectList").at(10);
  const Vec2 from = CentreOf(cell);
  Drag(from, from + Vec2{0, 200});
  EXPECT_GT(CentreOf(cell).y, from.y + 100);
  // The detail is still empty because the cell under the drag was not chosen.
  EXPECT_TRUE(Visible("Detail/Empty"));
}

TEST_F(PartyEditorTest, TheAuraTabWantsAnUrchinFirst) {
  StartInEditor(Collector());
  // The party has no urchin in this slot, so there is nobody to wear an aura and the tab does not
  // open until a cell is chosen.
  OpenAuras("Uni1");
  EXPECT_TRUE(Shows("先に選ぶ"));
  CloseDialog();
  EXPECT_FALSE(Visible("UniDeckAuraList"));
  TapCell("UniDeckSelectList", 1);
  Tap("AuraButton");
  EXPECT_EQ(FindAll("UniDeckAuraList").size(), 2u);
}

TEST_F(PartyEditorTest, SlotsWhoseThingsAreGoneAreEmptyAndStillWork) {
  StartAtTitle(Collector().WithItem(1).WithDeck(1, {2}));
  // Queued before the editor opens, since opening sends the request. The player owns nothing
  // numbered 99, so those three slots must show as empty.
  Peer().Next("user/get_decks", Answer::Edited([](const JsonValue& reply) {
                for (const char* slot : {"uni2", "item1", "summon2"}) reply["decks"][0].Set(slot, "99");
              }));
  OpenEditor();
  EXPECT_FALSE(IsShown("Uni2/Mask") || IsShown("Item1") || IsShown("Summon2"));
  Put("Item1Button", "UniDeckItemList", 0);
  // The unknown ids are written back as 0, not as 99.
  EXPECT_EQ(Save().at("1"), "2,0,0,0,0,1,0,0,0");
}

TEST_F(PartyEditorTest, AFailedSaveCanBeTriedAgainOrGivenUp) {
  StartInEditor(Collector());
  EXPECT_FALSE(Visible("DiscardButton"));
  Put("Uni1", "UniDeckSelectList", 0);
  Peer().Next("user/save_decks", Answer::CutOff());
  const Fields failed = Save();
  CloseDialog();
  EXPECT_TRUE(IsShown("Uni1/Mask"));
  // The editor keeps its choices after the failure, so the second try sends the same form.
  EXPECT_EQ(Save(), failed);

  OpenEditor();
  Put("Uni1", "UniDeckSelectList", 1);
  Peer().Next("user/save_decks", Answer::Refusal("だめじゃ"));
  Save();
  CloseDialog();
  Tap("DiscardButton");
  // One return comes from the repeated save, the other from discarding.
  EXPECT_EQ(returns, 2);
  // The refused choice of urchin 2 never took effect; the server still has urchin 1 from the first
  // editor.
  EXPECT_EQ(AskServer("user/get_decks")["decks"][0]["uni1"].Int(), 1);
}

TEST_F(PartyEditorTest, AnEditorThatCannotLoadRemovesItself) {
  StartAtTitle(Collector());
  for (const Answer& answer : {Answer::CutOff(), Answer::Without("auras")}) {
    Peer().Next("user/get_decks", answer);
    OpenEditor();
    CloseDialog();
    EXPECT_TRUE(FindAll("UniDeck").empty());
  }
  // The load callback must not run for a reply that is cut off or lacks a part.
  EXPECT_EQ(loads, 0);
}

TEST_F(PartyEditorTest, ASlowPictureDoesNotReplaceALaterChoice) {
  StartInEditor(Collector().WithDeck(1, {1}));
  Tap("Uni1");
  Wait(1);
  const Picture chosen = Find("Body/Image").Get<RawImage>().texture;
  // Without a loaded picture here, the comparison at the end could succeed with two empty ones.
  ASSERT_TRUE(chosen);
  // The picture of urchin 2 is held back until urchin 1 has been chosen again. When it arrives at
  // last, it belongs to an earlier choice and must be ignored.
  Peer().Next("data/uni/uni002.png", Answer::Held());
  TapCell("UniDeckSelectList", 1);
  TapCell("UniDeckSelectList", 0);
  Peer().Release();
  Wait(1);
  EXPECT_EQ(Find("Body/Image").Get<RawImage>().texture, chosen);
}

}  // namespace
}  // namespace urchin::test
