/*
 * Walks through the lab and its news, help and staff pages. The fixture goes there from home by
 * way of heaven, whose music goes on playing in the lab. The cases switch the sound off and on
 * across a restart, open pages whose replies fail, and hold back a picture to see the order of
 * loading. The last case meets the news at start-up instead, without entering the lab.
 */
#include "engine/ui/Text.h"
#include "framework/data/ImageLoader.h"
#include "framework/sound/SocialSound.h"
#include "home/state/GrowthInfo.h"
#include "support/GameTest.h"

namespace urchin::test {
namespace {

class LabTest : public GameTest {
 protected:
  void GoToLab() {
    Tap("HeavenButton");
    Tap("LabButton");
  }

  void StartInLab() {
    StartAtHome(Player());
    GoToLab();
  }

  // Asks first whether music plays at all, because a sound name alone does not tell that it can be
  // heard.
  static std::string Playing() {
    return SocialSound::Instance().IsMusicPlaying() ? SocialSound::Instance().SoundName() : "nothing";
  }

  std::string HelpInView() { return Find("Centre/Main/HelpContentList/Image").Get<ImageLoader>().FileName(); }
};

TEST_F(LabTest, TheSoundSwitchIsKeptAndStartsTheMusicOfTheScreenInView) {
  StartInLab();
  Tap("SoundOffButton");
  EXPECT_EQ(Playing(), "nothing");
  Tap("SoundOnButton");
  EXPECT_EQ(Playing(), "heaven");
  Tap("SoundOffButton");

  Restart();
  EnterHome();
  GoToLab();
  EXPECT_EQ(Playing(), "nothing");
  EXPECT_FALSE(Visible("SoundOffButton"));
  // No music has played since the restart, so the switch itself must find out which piece belongs
  // to this screen.
  Tap("SoundOnButton");
  EXPECT_EQ(Playing(), "heaven");
}

TEST_F(LabTest, AHelpTopicOpensAtItsOwnPictureEveryTime) {
  StartInLab();
  Tap("HelpButton");
  // The first round ends at help04. The second must open at help03 again and not where the swipe
  // left off.
  for (int i = 0; i < 2; ++i) {
    TapText("3, 敵とうに祭り");
    EXPECT_EQ(HelpInView(), "/help/help03.png");
    Drag({200, 0}, {-200, 0});
    Wait(0.5f);
    EXPECT_EQ(HelpInView(), "/help/help04.png");
    Tap("Return");
  }
  TapText("1, うにを育てて収穫する");
  EXPECT_EQ(HelpInView(), "/help/help01.png");
}

TEST_F(LabTest, EveryPageLeadsBackAlsoWhenItCannotBeHad) {
  StartInLab();
  EXPECT_FALSE(Visible("MainBanner"));
  // Each fault hits one request only, so the second loop finds both pages in order.
  Peer().Next("top/news", Answer::CutOff());
  Peer().Next("top/help", Answer::Without("helps"));
  for (const char* button : {"NewsButton", "HelpButton"}) {
    Tap(button);
    CloseDialog();
  }
  for (const char* button : {"NewsButton", "HelpButton", "StaffButton"}) {
    Tap(button);
    EXPECT_FALSE(Visible("LabPage"));
    Tap("Return");
  }
  Tap("Return");
  EXPECT_TRUE(Visible("MainBanner"));
  EXPECT_TRUE(CanTap("LabButton"));
}

TEST_F(LabTest, ANewsItemStacksItsBlocksAndLoadsPicturesInTurnPastABrokenOne) {
  StartInLab();
  Peer().Next("top/news", Answer::Json(R"({"news": [{"title": "号外", "content": [
      {"content": "上", "filename": "/news/gone.png"}, {"content": "", "filename": ""},
      {"content": "", "filename": "/news/news02.png"}]}]})"));
  Peer().Next("data/news/gone.png", Answer::Held());
  Tap("NewsButton");
  TapText("号外");
  // The second picture may not be asked for while the first is still held. After the release the
  // first turns out to be missing, and the second must load all the same.
  EXPECT_TRUE(Peer().Sent("data/news/news02.png").empty());
  Peer().Release();
  Node& column = Find("NewsContent/List/Content");
  ASSERT_EQ(column.ChildCount(), 3);
  WaitUntil([&] { return column.Child(2).size.y > 0; });
  EXPECT_EQ(column.Child(0).Get<Text>().GetText(), "上");

  Tap("Return");
  EXPECT_TRUE(CanTap("NewsList"));
}

TEST_F(LabTest, AtStartUpClosingTheNewestItemClosesTheNews) {
  StartAtHome(Player().WithNews());
  EXPECT_TRUE(Shows("下民の諸君、神である。"));
  EXPECT_FALSE(Visible("NewsList"));
  Tap("Return");
  EXPECT_TRUE(FindAll("News").empty());
  EXPECT_FALSE(GrowthInfo::Instance().theWorld);
  // The item came with the start-up data, so the list was not requested.
  EXPECT_TRUE(Peer().Sent("top/news").empty());
}

}  // namespace
}  // namespace urchin::test
