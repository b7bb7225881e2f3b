/*
 * Starts the game with various save files, settings, servers and clocks, and checks what the title
 * shows and what stops the game before it. Tests that need a special data folder write or lock its
 * files before Start, often after one Start and Quit that create a real database. Others queue the
 * answer to top/title, the request that brings the player's name and the server's time. The last
 * tests use the title's buttons and change scenes.
 */
#include <gmock/gmock.h>

#include "engine/core/Strings.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Input.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/data/DBManager.h"
#include "framework/data/PictureCache.h"
#include "framework/scenes/PageManager.h"
#include "framework/scenes/TitleController.h"
#include "framework/sound/SocialSound.h"
#include "support/GameTest.h"
#include "support/LockedFile.h"

namespace urchin::test {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Optional;

using TitleTest = GameTest;

TEST_F(TitleTest, ANewPlayerGetsMusicAndNoStoryButton) {
  Start();
  EXPECT_EQ(Peer().Sent("top/title").at(0).at("user_id"), "");
  EXPECT_TRUE(SocialSound::Instance().IsMusicPlaying());
  EXPECT_FALSE(Visible("StoryButton"));
  EXPECT_FALSE(Visible("DemoText"));
  EXPECT_EQ(Engine::Instance().GetSettings().GetInt("build"), 18);
}

TEST_F(TitleTest, TheServerClockStartsFromTheReplyAndFollowsTheDevice) {
  Peer().Next("top/title", Answer::Edited([](const JsonValue& reply) { reply.Set("now", "2030-01-02 03:04:05"); }));
  StartAtTitle(Player().WithName("うに太郎"));
  EXPECT_EQ(Shell().UserName, "うに太郎");
  EXPECT_TRUE(CanTap("StoryButton"));
  // The five hours pass while the game is paused, so a clock that added up frames would miss them.
  // From 03:04:05 it must reach 08:04:05, with a second allowed for the frames in between.
  Pause();
  SkipTime(5 * kTicksPerHour);
  Resume();
  Step();
  EXPECT_NEAR(Shell().GetDateTime().MillisecondsSince(DateTime::Of(2030, 1, 2, 8, 4, 5)), 0, 1000);
}

TEST_F(TitleTest, AnUnreachableServerLeavesATitleThatTriesAgain) {
  // This answer meets the first request; the tap sends another, which the peer answers normally.
  Peer().Next("top/title", Answer::CutOff());
  Start();
  CloseDialog();
  EXPECT_TRUE(Shows("タップして再接続"));
  Tap("TapArea");
  EXPECT_TRUE(Shows("タップしてスタート"));
  EXPECT_FALSE(Visible("Opening"));
}

TEST_F(TitleTest, TheDemoSwitchChoosesTheOtherServer) {
  // The live address leads to no server, so a title without an error shows that the demo switch
  // has picked another one.
  configuration.liveUrl = "http://127.0.0.1:1/mb/";
  Start();
  EXPECT_TRUE(Shows("ネットワークエラー"));
  configuration.isDemo = true;
  Restart();
  EXPECT_TRUE(Shows("デモサーバー"));
  EXPECT_FALSE(Shell().IsShowingError());
}

TEST_F(TitleTest, OnlyAStoredOneSwitchesSoundOn) {
  // A stored value other than 1 means off, whereas a new player without any stored value hears
  // music.
  WriteFileAtomically(DataFolder() / "settings.txt", "sound=2\n");
  Start();
  EXPECT_FALSE(SocialSound::Instance().IsMusicPlaying());
}

TEST_F(TitleTest, ADamagedDatabaseIsExplainedAndLeftAlone) {
  const std::string damaged(4096, 'x');
  WriteFileAtomically(DataFolder() / "marobel.db", damaged);
  Start();
  EXPECT_TRUE(Shows("セーブデータが壊れていて"));
  EXPECT_TRUE(Shows((DataFolder() / "marobel.db").string()));
  Quit();
  // The bytes are compared after quitting, so a repair or a write on the way out would be noticed
  // too.
  EXPECT_EQ(ReadFile(DataFolder() / "marobel.db"), damaged);
}

TEST_F(TitleTest, ADatabaseThatCannotBeWrittenStopsTheGameBeforeTheTitle) {
  Start();
  Quit();
  for (const LockedFile::Hold hold : {LockedFile::Hold::Writing, LockedFile::Hold::Whole}) {
    SCOPED_TRACE(static_cast<int>(hold));
    // The lock lasts for one round of the loop, so the last Start below finds the file free and
    // reaches the title.
    const LockedFile other(DataFolder() / "marobel.db", hold);
    Start();
    EXPECT_TRUE(Shows("セーブデータに書き込めない"));
    EXPECT_TRUE(Shows((DataFolder() / "marobel.db").string()));
    EXPECT_NE(Scene(), "Title");
    // Closing the window over the panel is its とじる.
    Quit();
    EXPECT_THAT(QuitReason(), Optional(AllOf(HasSubstr("セーブデータに書き込めないので"),
                                             HasSubstr((DataFolder() / "marobel.db").string()))));
  }
  Start();
  EXPECT_EQ(Scene(), "Title");
}

TEST_F(TitleTest, APathOfAnyLengthStaysInsideTheStopPanelsAndKeepsItsFileName) {
  const auto repeated = [](std::string_view folder, int times) {
    std::filesystem::path path;
    for (int time = 0; time < times; ++time) path /= folder;
    return path;
  };
  const struct {
    std::filesystem::path subfolder;
    bool isDamaged;
  } cases[] = {
      {repeated("urchin-tribute-saves", 5), true},  // some 130 letters in all
      {repeated("urchin-tribute-saves", 5), false},
      {repeated("urchin-tribute-saves", 13), false},  // some 300
      {repeated("とてもながいフォルダのなまえ", 6), true},
  };
  for (const auto& [subfolder, isDamaged] : cases) {
    SCOPED_TRACE(testing::Message() << subfolder.string() << " " << isDamaged);
    // The subfolder is set before DataFolder() is asked, so the file lies below the long path.
    options.dataSubfolder = subfolder;
    const std::filesystem::path file = DataFolder() / "marobel.db";
    std::optional<LockedFile> other;
    if (isDamaged) {
      WriteFileAtomically(file, std::string(4096, 'x'));
    } else {
      Start();
      Quit();
      other.emplace(file, LockedFile::Hold::Writing);
    }
    Start();
    Text& shown = Find("Content/File").Get<Text>();
    EXPECT_FALSE(shown.Overflows()) << shown.GetText();
    // The start of the path and its file name must both remain, so whatever is left out has to
    // come from between them.
    EXPECT_TRUE(shown.GetText().starts_with(file.string().substr(0, 12))) << shown.GetText();
    EXPECT_TRUE(shown.GetText().ends_with("/marobel.db")) << shown.GetText();
    EXPECT_TRUE(Composed(shown.GetText()));  // No letter is cut in two.
    Quit();
    // The lock goes before the file is removed, since some systems refuse to delete an open file.
    // The removal matters because the first two cases share a folder, and the damaged file would
    // otherwise meet the second case's first start.
    other.reset();
    std::filesystem::remove(file);
  }
}

TEST_F(TitleTest, ADatabaseHeldForAMomentAtTheStartCostsOnlyTheWait) {
  Start();
  Quit();
  // A program that holds the file whole keeps the start from reading it, too.
  for (const auto hold : {LockedFile::Hold::Reading, LockedFile::Hold::Writing, LockedFile::Hold::Whole}) {
    SCOPED_TRACE(static_cast<int>(hold));
    // The file is held for a short while as the game starts, so the start has to try again rather
    // than show the panel. Unlike a lasting lock, this must leave no reason for stopping.
    HoldSaveFileFor(hold, 1);
    Start();
    EXPECT_EQ(Scene(), "Title");
    EXPECT_TRUE(Shows("タップしてスタート"));
    EXPECT_FALSE(Shell().IsShowingError());
    Quit();
    EXPECT_EQ(QuitReason(), std::nullopt);
    // Clears the hook that runs before each frame, so nothing from this round reaches into the
    // next.
    beforeFrame = nullptr;
  }
}

TEST_F(TitleTest, ThePanelOfASaveThatCannotBeUsedEndsTheGameByItsButtonEnterOrEsc) {
  Start();
  Quit();
  const std::filesystem::path file = DataFolder() / "marobel.db";
  // Keeps the bytes of a good database, so each round with a lock begins with the same intact
  // file.
  const std::string database = ReadFile(file).value();
  const std::function<void(TitleTest&)> ways[] = {
      [](TitleTest& game) { game.Tap("CloseButton"); },
      [](TitleTest&) { Input::Instance().PressKey(Key::Enter); },
      [](TitleTest&) { Input::Instance().PressKey(Key::Escape); },
  };
  for (const bool isDamaged : {true, false}) {
    for (size_t way = 0; way < std::size(ways); ++way) {
      SCOPED_TRACE(testing::Message() << isDamaged << " " << way);
      WriteFileAtomically(file, isDamaged ? std::string(4096, 'x') : database);
      std::optional<LockedFile> other;
      // The lock is taken after the write, as it has to hold the very file that the game will
      // open.
      if (!isDamaged) other.emplace(file, LockedFile::Hold::Writing);
      Start();
      // Showing the panel does not stop the engine yet; the reason appears once the button or a
      // key has been used, and it names the file.
      EXPECT_FALSE(Engine::Instance().StopReason());
      ways[way](*this);
      Step();
      const std::string words = isDamaged ? "セーブデータが壊れていて読めません。" : "セーブデータに書き込めないので";
      EXPECT_THAT(Engine::Instance().StopReason(), Optional(AllOf(HasSubstr(words), HasSubstr(file.string()))));
      Quit();
    }
  }
}

TEST_F(TitleTest, TheCacheGoesOnlyAfterAYes) {
  Start();
  // A file in a subfolder shows that the whole tree is removed, not just the files at its top.
  WriteFileAtomically(PictureCache::Folder() / "deep/a.bytes", "x");
  Tap("DeleteCacheButton");
  TapText("いいえ");
  EXPECT_TRUE(exists(PictureCache::Folder()));
  Tap("DeleteCacheButton");
  TapText("はい");
  EXPECT_FALSE(exists(PictureCache::Folder()));
}

TEST_F(TitleTest, TheRulesScrollToTheirEndAndClose) {
  Start();
  Tap("RuleButton");
  EXPECT_TRUE(Visible("DownArrow") && !Visible("UpArrow"));
  // The wheel is turned far past the end, so the page must stop at its limit and swap the arrows.
  Wheel({}, -50);
  EXPECT_TRUE(Visible("UpArrow") && !Visible("DownArrow"));
  Tap("Return");
  EXPECT_EQ(Shell().frontCanvas->ChildCount(), 0);
}

TEST_F(TitleTest, RegisteringUnderTheFixedNameMakesAReturningPlayer) {
  Start();
  // Registers without a name being typed. The name seen after the restart has therefore come back
  // with the title's reply.
  Find("Controller").Get<TitleController>().Register();
  Settle();
  Restart();
  EXPECT_EQ(Shell().UserName, "うに");
}

TEST_F(TitleTest, AControllerGoesWithItsSceneUnlessTheNextOneLiesOnTheSurface) {
  Start();
  PageManager& pages = PageManager::Instance();
  const Ref<TitleController> first = Find("Controller").Get<TitleController>();
  pages.ChangeScene("Title", Cover::White);
  Settle();
  // The Ref turns false when its controller is destroyed, so it can be asked after the scene has
  // gone.
  EXPECT_FALSE(first);

  // Naming the controller as the surface one keeps its scene while the next is laid over it. Two
  // stages then exist together until DisposeSurfaceScene takes one away.
  pages.surfaceController = Find("Controller").Get<TitleController>();
  pages.ChangeSceneOnTheSurface("Title");
  Settle();
  EXPECT_EQ(FindAll("Stage").size(), 2);
  pages.DisposeSurfaceScene();
  EXPECT_EQ(FindAll("Stage").size(), 1);
}

}  // namespace
}  // namespace urchin::test
