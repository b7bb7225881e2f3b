/*
 * Walks from home through the quest menu into its lists and checks what each row says, where it
 * stands and how full its meter is. Rows turns the list on screen into plain strings, so that one
 * comparison covers order, progress and state. Quest and Chain build replies for cases that a
 * seeded player would not easily reach.
 */
#include "engine/ui/Text.h"
#include "home/state/GrowthInfo.h"
#include "support/GameTest.h"

namespace urchin::test {
namespace {

class QuestTest : public GameTest {
 protected:
  void OpenQuests(const PlayerSeed& player) {
    StartAtHome(player);
    Shell().firstPage = false;
    Tap("QuestButton");
  }

  /// Each row's name and state, from the top down.
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (const auto& row : Find("QuestList/List/Content").Children()) {
      // An open row reads "a2 5/20". A reached or done row must have an empty ReachText, or its
      // line would come out as "5/5reached" and match nothing.
      std::string line = row->Find<Text>("NameText").GetText() + " " + row->Find<Text>("ReachText").GetText();
      if (row->Find("GetButton").IsActive()) line += "reached";
      if (row->Find("Already").IsActive()) line += "done";
      rows.push_back(line);
    }
    return rows;
  }

  static JsonValue Quest(const char* name, int val, int goal, const char* isReached, const char* isGot) {
    return JsonValue::MakeObject({{"quest_id", "1"},
                                  {"name", name},
                                  {"reward_name", "うに缶"},
                                  {"reward_val", "1"},
                                  {"filename", "/item/money.png"},
                                  {"val", val},
                                  {"reach_count", goal},
                                  {"is_reached", isReached},
                                  {"is_got", isGot}});
  }

  static JsonValue Chain(std::vector<JsonValue> steps) {
    return JsonValue::MakeObject({{"list", JsonValue::MakeArray(std::move(steps))}});
  }
};

TEST_F(QuestTest, TakingARewardPaysItShowsTheNextStepAndClearsTheMarks) {
  // Ten harvests are exactly the goal of the first beginner quest, so its mark is lit from the
  // start.
  OpenQuests(Player().WithDeeds("harvest", 10));
  EXPECT_TRUE(Visible("BegginerButton/Reached"));
  EXPECT_FALSE(Visible("DailyButton/Reached"));
  Tap("BegginerButton");
  EXPECT_EQ(Rows().front(), "うにを10個収穫しよう reached");

  Tap("GetButton");
  EXPECT_EQ(Shell().Money, 1);
  // The chain's next step takes the top row, while the finished one sinks to the bottom.
  EXPECT_EQ(Rows().front(), "育成でレベルを上げよう 0/1");
  EXPECT_EQ(Rows().back(), "うにを10個収穫しよう done");

  Tap("Return");
  EXPECT_FALSE(Visible("BegginerButton/Reached"));
  // The first Return leaves the list for the menu, the second leaves the menu for home; the mark
  // has to be gone in both places.
  Tap("Return");
  EXPECT_TRUE(CanTap("QuestButton"));
  EXPECT_FALSE(Visible("QuestButton/Reached"));
  EXPECT_TRUE(GrowthInfo::Instance().isGrowth);
}

TEST_F(QuestTest, ReachedComeBeforeOpenAndDoneAndMetersNeverOverflow) {
  OpenQuests(Player());
  // A chain shows its finished steps and the first one not yet taken, so a3 stays hidden behind a2
  // although it is reached. For b1, "true" and "2" do not count as yes, which leaves it open, with
  // 9 of 4 cut to 4/4.
  const JsonValue chains = JsonValue::MakeArray({
      Chain({Quest("a1", 5, 5, "1", "1"), Quest("a2", 5, 20, "0", "0"), Quest("a3", 5, 5, "1", "0")}),
      Chain({Quest("b1", 9, 4, "true", "2")}),
      Chain({Quest("c1", 0, 0, "0", "0")}),
      Chain({Quest("d1", 1, 1, "1", "0")}),
  });
  Peer().Next("quest/get_total", Answer::Json(JsonValue::MakeObject({{"quests", chains}}).ToJson()));
  Tap("TotalButton");

  EXPECT_EQ(Rows(), (std::vector<std::string>{"d1 reached", "a2 5/20", "b1 4/4", "c1 0/0", "a1 done"}));
  const auto meter = [&](int row) { return Find("QuestList/List/Content").Child(row).Find("Meter").size.x; };
  // The done row serves as the measure of a full meter. Against it a2 has 5/20, a quarter; b1 is
  // capped; and c1, whose goal is 0, must be full instead of dividing by zero.
  const float full = meter(4);
  EXPECT_GT(full, 0);
  EXPECT_EQ(meter(1), full / 4);
  EXPECT_EQ(meter(2), full);
  EXPECT_EQ(meter(3), full);
}

TEST_F(QuestTest, FailuresLeaveTheMenuAndTheRowsAsTheyWere) {
  OpenQuests(Player().WithDeeds("harvest", 10));
  // A reply without its quests counts as a failure: a message appears and no list is opened.
  Peer().Next("quest/get_begginer", Answer::Without("quests"));
  Tap("BegginerButton");
  CloseDialog();
  EXPECT_TRUE(FindAll("QuestList").empty());

  Tap("BegginerButton");
  const auto before = Rows();
  Peer().Next("quest/add_begginer", Answer::CutOff());
  Tap("GetButton");
  CloseDialog();
  // The reward was not confirmed, so the row must still be there as reached, ready for another
  // try.
  EXPECT_EQ(Rows(), before);
}

}  // namespace
}  // namespace urchin::test
