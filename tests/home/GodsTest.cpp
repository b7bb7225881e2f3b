#include <fmt/format.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "framework/data/DBManager.h"
#include "framework/ui/PrefabManager.h"
#include "home/field/WorkingOfGod.h"
#include "support/GameTest.h"
#include "support/Raid.h"

namespace urchin::test {

class GodsTest : public GameTest {
 protected:
  static constexpr int kHour = 3'600'000;

  static GrowthInfo& growth() { return GrowthInfo::Instance(); }
  void OpenGodPage(std::string_view entry) {
    OpenHomeMenu(*this, "GodButton");
    Tap(entry);
  }
  // Needs the home screen and the 1,000 coin that a hire costs. The first Return leaves the hiring
  // page, the second the god menu.
  void HireAndGoHome() {
    OpenGodPage("EntrustButton");
    Tap("ExecuteButton");
    Tap("Return");
    Tap("Return");
  }
  // False for an empty list, so a missing set of comments fails the test.
  bool KamiSaysOneOf(const JsonValue& comments) const {
    const std::string said = TextOf("KamiStage/Comment/Text");
    return std::ranges::any_of(comments, [&](const JsonValue& line) { return line.Text() == said; });
  }
};

TEST_F(GodsTest, EachHireCostsCoinAndAddsThreeHoursUpToTwelve) {
  StartAtHome(Player().WithCoin(5'500));
  OpenGodPage("EntrustButton");
  EXPECT_FALSE(Visible("GodKami/RestText"));
  // The fifth hire is still paid for but adds no hours, since twelve is the limit: 5,500 - 5 *
  // 1,000 = 500.
  for (const int hours : {3, 6, 9, 12, 12}) {
    Tap("ExecuteButton");
    EXPECT_NEAR(growth().kamiRestTime, hours * kHour, 10'000);
  }
  EXPECT_EQ(TextOf("GodKami/Coin/Text"), "500");
  EXPECT_TRUE(TextOf("GodKami/RestText").starts_with("11:59:"));

  // With 500 left a sixth hire is refused by a dialog, and the coin stays as it is.
  Tap("ExecuteButton");
  CloseDialog();
  EXPECT_EQ(Shell().Coin, 500);
}

TEST_F(GodsTest, TheMenuWorksOnAfterAFailedRequestBeforeOrAfterAHire) {
  StartAtHome(Player().WithCoin(1'000));
  Peer().Next("god/top", Answer::Without("motivation"));
  OpenGodPage("EntrustButton");
  CloseDialog();
  Tap("EntrustButton");

  // The request that breaks here follows the payment, so the hire stands: the coin is gone and the
  // god is on the field.
  Peer().Next("god/top", Answer::CutOff());
  Tap("ExecuteButton");
  CloseDialog();
  EXPECT_EQ(TextOf("GodKami/Coin/Text"), "0");
  Tap("Return");
  Tap("Return");
  EXPECT_TRUE(CanTap("KamiStage/God"));
  EXPECT_TRUE(growth().isGrowth);
}

TEST_F(GodsTest, TheEntrustedGodAnswersTheTenthTapAndTheTwentiethSpray) {
  StartAtHome(Player().WithCoin(1'000));
  HireAndGoHome();
  const auto tap = [this](std::string_view path, int times) {
    for (int i = 0; i < times; ++i) TapAt(CentreOf(Find(path)));
  };
  // Nine taps leave the opening comment in place and the tenth replaces it. The sprays have a
  // count of their own, so 19 of them still leave the tap's comment standing.
  tap("KamiStage/God", 9);
  EXPECT_TRUE(KamiSaysOneOf(growth().godTopComments));
  tap("KamiStage/God", 1);
  tap("SplayButton", 19);
  EXPECT_TRUE(KamiSaysOneOf(growth().godTapComments));
  tap("SplayButton", 1);
  EXPECT_TRUE(KamiSaysOneOf(growth().godSplayComments));
  // The reaction does not last; within 21 seconds the god is back to his usual comments.
  Wait(21);
  EXPECT_TRUE(KamiSaysOneOf(growth().godTopComments));
}

TEST_F(GodsTest, OnlyTheOrdinaryGodMakesHurtFaces) {
  StartAtHome(Player().WithCoin(1'000));
  HireAndGoHome();
  RawImage& image = Find("God/Float/Image").Get<RawImage>();
  for (const auto& [path, winces] : {std::pair{"Images/God/God01_1", true}, {"Images/God/God02", false}}) {
    const Picture calm = image.texture = Resources::Instance().LoadPicture(path);
    bool changed = false;
    for (int i = 0; i < 20; ++i) {
      TapAt(CentreOf(image.node()));
      // Collected over all the taps, so one changed face is enough even if the calm one returns.
      changed |= image.texture != calm;
    }
    EXPECT_EQ(changed, winces) << path;
  }
}

TEST_F(GodsTest, TheGodReportsTheHoursHeWorkedWhileTheGameWasClosed) {
  StartAtHome(Player().WithCoin(1'000));
  HireAndGoHome();
  EXPECT_EQ(growth().workingTime, 0);
  Quit();
  SkipTime(6 * kTicksPerHour);
  Start();
  EnterHome();
  WaitUntil([&] { return Visible("WorkingOfGod"); });
  // He was hired for three hours, so he works three of the six that passed.
  EXPECT_NEAR(growth().workingTime, 3 * kHour, 60'000);
  int defeats = 0;
  for (const char* kind : {"Same", "Alpaca", "Squid"}) defeats += std::stoi(TextOf(kind + std::string("/Foe/Count")));
  // The page and the request must tell of the same number of defeats.
  EXPECT_EQ(std::to_string(defeats), Peer().Sent("user/add_gods2").at(0).at("count"));
  Tap("WorkingOfGod/Return");
  EXPECT_FALSE(Visible("WorkingOfGod"));
  // His time ran out while the game was closed, so he is no longer on the field.
  EXPECT_FALSE(Visible("KamiStage/God"));
}

TEST_F(GodsTest, TheReportGroupsTheGodsAndCoversItsEmptySlots) {
  StartAtTitle(Player());
  const auto report = [this](const std::vector<int>& ids, const std::vector<int>& kinds) {
    const JsonValue gods = JsonValue::MakeArray();
    for (int id : ids) gods.Add(JsonValue::MakeObject({{"gods_id", id}, {"name", fmt::format("神{}", id)}}));
    Open<WorkingOfGod>(PrefabManager::WorkingOfGod()).SetResult(gods, kinds);
    Settle();
  };
  // God 5 comes twice and is grouped as "神5" with count 2. The foes are two of kind 2, the squid,
  // and one of kind 0, so alpaca and squid read 0 and 2. Two different gods leave one of the three
  // places covered.
  report({5, 2, 5}, {2, 0, 2});
  EXPECT_EQ(TextOf("Same/Won/Name") + TextOf("Same/Won/Count"), "神52");
  EXPECT_EQ(TextOf("Alpaca/Foe/Count") + TextOf("Squid/Foe/Count"), "02");
  EXPECT_EQ(FindAll("Won/Filter").size(), 1u);
  EXPECT_FALSE(Visible("Etc"));
  Tap("Return");
  // Four different gods are one more than the places, so none is covered and the page marks that
  // there are others.
  report({1, 2, 3, 4}, {0, 0, 0, 0});
  EXPECT_TRUE(FindAll("Won/Filter").empty());
  EXPECT_TRUE(Visible("Etc"));
}

TEST_F(GodsTest, ACalledGodStaysThreeMinutesAlsoAcrossARestart) {
  StartAtHome(Player().WithGods(1));
  OpenGodPage("GodsButton");
  Tap("CallButton");
  CloseDialog();
  EXPECT_FALSE(Visible("GodPage"));
  // The god leaves the server's store when called, not when his time is over.
  EXPECT_EQ(AskServer("user/get_gods")["gods"].Count(), 0);
  SkipTime(kTicksPerMinute);
  Step(6);
  Restart();
  EnterHome();
  // One of the three minutes has passed, and a few seconds of the second are gone too.
  EXPECT_TRUE(TextOf("GodsStage/RestText").starts_with("0:01:5"));
  EXPECT_TRUE(Find("GodsStage/Image").Get<RawImage>().texture);
  SkipTime(2 * kTicksPerMinute);
  Wait(1);
  EXPECT_EQ(growth().godsId, 0);
  EXPECT_FALSE(Visible("GodsStage/Image"));
}

TEST_F(GodsTest, AGodCalledOrHiredWhileTheLastOneFadesStays) {
  StartAtHome(Player().WithGods(1));
  const JsonValue god = AskServer("user/get_gods")["gods"][0];
  // Calls both directly through GrowthInfo, so neither the store nor the price gets in the way of
  // the second call.
  const auto call = [&] {
    growth().CallGods(god);
    growth().CallKami();
  };
  call();
  // Ten milliseconds run out almost at once, and after 15 steps both stages are in the middle of
  // fading.
  growth().godsRestTime = growth().kamiRestTime = 10;
  Step(15);
  const std::array stages = {&Find("GodsStage").Get<CanvasGroup>(), &Find("KamiStage").Get<CanvasGroup>()};
  // Without a fade in progress the second call would prove nothing, so the test stops here.
  for (const CanvasGroup* stage : stages) ASSERT_LT(stage->alpha, 1);
  call();
  Wait(1);
  // The old fade must neither go on nor clear the newcomer when it ends.
  for (const CanvasGroup* stage : stages) EXPECT_EQ(stage->alpha, 1);
  EXPECT_EQ(growth().godsId, 1);
  EXPECT_NEAR(growth().kamiRestTime, 3 * kHour - 1'000, 200);
}

TEST_F(GodsTest, AGodIsRefusedUnlessOneOfItsSpeciesCouldAppearNow) {
  StartAtHome(Player().WithGods(1).WithUni(1, 1, 1, 3));
  OpenGodPage("GodsButton");
  const int hour = Shell().GetDateTime().Hour();
  const auto require = [](int grade, int from, int until, int owned) {
    // Has no WHERE, so every species gets the same terms and none can qualify by its own.
    DBManager::Set("UPDATE BaseUni SET ex = ?, start_time = ?, end_time = ?, necessary = 1, necessary_count = ?",
                   {grade, from, until, owned});
  };
  // Each row breaks one term: the grade, an end hour already reached, a start hour still to come,
  // and four owned where the player has three. At 14 o'clock an end of 14 is too early, while 14
  // to 15 further down is accepted.
  const std::array<int, 4> unmet[] = {{2, 0, 24, 3}, {1, 0, hour, 3}, {1, hour + 1, 24, 3}, {1, 0, 24, 4}};
  for (const auto& terms : unmet) {
    std::apply(require, terms);
    Tap("CallButton");
    ASSERT_TRUE(Shows("はやまるでない！"));
    CloseDialog();
  }
  EXPECT_TRUE(Peer().Sent("user/remove_gods").empty());
  require(1, hour, hour + 1, 3);
  Tap("CallButton");
  EXPECT_EQ(growth().godsId, 1);
}

TEST_F(GodsTest, AnEmptyStoreSaysSoAndCallsNobody) {
  StartAtHome(Player());
  OpenGodPage("GodsButton");
  EXPECT_TRUE(Shows("ひとりもおらん"));
  // Aims at the button's place, whether or not it accepts taps.
  TapAt(CentreOf(Find("CallButton")));
  Settle();
  EXPECT_TRUE(Peer().Sent("user/remove_gods").empty());
  EXPECT_TRUE(CanTap("GodGods/Return"));
}

}  // namespace urchin::test
