/*
 * Plays the opening by taps, from the title through the story to the name dialog and on to the
 * first scene, and follows the name to three places: the request sent, the text shown and the
 * player known after a restart. Peer plays the server: it keeps the requests it got, and an answer
 * queued with Next decides how a coming request ends. Requests add up within a test, so loops
 * compare their number with one taken before.
 */
#include <gmock/gmock.h>

#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "framework/data/DBManager.h"
#include "framework/scenes/PageManager.h"
#include "framework/sound/SocialSound.h"
#include "support/GameTest.h"
#include "support/LockedFile.h"

namespace urchin::test {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Optional;

struct OpeningTest : GameTest {
  // Each tap is followed by a second's wait, so that one tap moves the story one step and the
  // tests can count steps.
  void TapStory(int times) {
    for (int i = 0; i < times; ++i) {
      Tap("Opening");
      Wait(1);
    }
  }
  void PlayToTheNameDialog() {
    Start();
    Tap("TapArea");
    TapStory(8);
  }
  // Type adds to what the field holds, so the field is emptied first.
  void Enter(const std::string& name) {
    Find("NameField").Get<InputField>().SetText("");
    Type(name);
    Tap("DecideButton");
  }
  static size_t UserRows() { return DBManager::Get("SELECT * FROM User").size(); }
};

TEST_F(OpeningTest, ANewPlayerRegistersAndIsKnownAtTheNextStart) {
  PlayToTheNameDialog();
  EXPECT_EQ(SocialSound::Instance().SoundName(), "story");
  Enter("うに 太郎");
  EXPECT_TRUE(Shows("うに 太郎だよ"));
  TapStory(14);
  EXPECT_TRUE(Shows("神が金にものを言わすなよ。。。"));
  EXPECT_FALSE(Shows("私は、神だ。"));
  TapStory(1);
  Wait(1);
  EXPECT_TRUE(Visible("StoryText"));
  TapAt({});
  Step();
  EXPECT_EQ(PageManager::Instance().Scene(), "Growth");

  // A name that survives this came from the save file, not from memory.
  Restart();
  EXPECT_FALSE(Shell().IsNewUser);
  EXPECT_EQ(Shell().UserName, "うに 太郎");
}

TEST_F(OpeningTest, AReplaySkipsTheNameAndEndsOnTheTitle) {
  StartAtTitle(Player().WithName("はなこ"));
  Tap("StoryButton");
  // The same eight taps that bring a new player to the name dialog lead past it here, as the name
  // is known.
  TapStory(8);
  EXPECT_TRUE(Shows("はなこだよ"));
  TapStory(15);
  Wait(1);
  TapStory(1);
  EXPECT_FALSE(Visible("Opening"));
  EXPECT_TRUE(CanTap("StoryButton"));
  EXPECT_TRUE(Peer().Sent("top/register").empty());
}

TEST_F(OpeningTest, TapsDuringTheDescentToTheShoreSkipNothing) {
  Start();
  Tap("TapArea");
  TapStory(4);
  // None of these may count: if one did, the single tap after the wait would bring a later line
  // than the one expected.
  for (int i = 0; i < 8; ++i) TapAt({});
  Wait(1);
  TapStory(1);
  EXPECT_TRUE(Shows("そこの下民、"));
}

TEST_F(OpeningTest, BlankOverlongAndUnreadableNamesAreRefused) {
  PlayToTheNameDialog();
  std::string accents = "a";
  for (int i = 0; i < 300; ++i) accents += "\u0301";
  // The second name has only characters that show nothing, so it is blank too. The third has 11
  // characters, one more than the name accepted at the end of the test.
  const std::pair<std::string, const char*> cases[] = {
      {" \u3000 ", "名前を入力しなさい"},
      {"\u200d\ufe0f\u3000\u2060", "名前を入力しなさい"},
      {"一二三四五六七八九十百", "名前が長すぎるぞ"},
      {std::string(40, 'i'), "名前が長すぎるぞ"},
      // Marks that take no room, typed on past what the field holds.
      {accents, "名前が長すぎるぞ"},
      {"うに🍣", "名前に読めない文字があるぞ"},
      {"\U0001f468\u200d\U0001f469\u200d\U0001f467", "名前に読めない文字があるぞ"},
  };
  for (const auto& [name, complaint] : cases) {
    Enter(name);
    EXPECT_TRUE(Shows(complaint));
    CloseDialog();
  }
  EXPECT_TRUE(Peer().Sent("top/register").empty());
  Enter("一二三四五六七八九十");
  EXPECT_EQ(UserRows(), 1);
}

// Names are put into composed form before they are judged: e and U+0301 become é, while half-width
// kana stay as typed. An m has no composed form with that mark, and a leading mark has no letter
// to join, so both stay loose and are refused. The remaining names are not valid UTF-8: overlong
// forms, a sequence cut short, a surrogate and a value above U+10FFFF.
TEST_F(OpeningTest, ANameIsComposedAndOneThatIsNotTextOrKeepsALooseMarkIsRefused) {
  PlayToTheNameDialog();
  // What is sent, or nothing where the name is refused as unreadable.
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {"Re\u0301mi", "R\u00e9mi"},    {"か\u3099ちゃん", "がちゃん"},
      {"うに 太郎", "うに 太郎"},     {"ﾊﾟﾝ子", "ﾊﾟﾝ子"},
      {"m\u0301", std::nullopt},      {"\u0301うに", std::nullopt},
      {"Re\xc1\x81mi", std::nullopt}, {"\xe0\x81\x81", std::nullopt},
      {"うに\xe3\x81", std::nullopt}, {"\xe3\x81うに", std::nullopt},
      {"\xed\xa0\x80", std::nullopt}, {"\xf4\x90\x80\x80", std::nullopt},
  };
  for (const auto& [name, sent] : cases) {
    // The name that is taken goes no further than the request, so that the next one can be tried.
    if (sent) Peer().Next("top/register", Answer::CutOff());
    const size_t before = Peer().Sent("top/register").size();
    Enter(name);
    if (sent) {
      ASSERT_EQ(Peer().Sent("top/register").size(), before + 1) << name;
      EXPECT_EQ(Peer().Sent("top/register").back().at("name"), *sent);
    } else {
      EXPECT_TRUE(Shows("名前に読めない文字があるぞ")) << name;
      EXPECT_EQ(Peer().Sent("top/register").size(), before) << name;
    }
    CloseDialog();
  }
}

// The typed and the composing text are joined before the name is put into composed form: か with
// U+3099 still being composed sends が.
TEST_F(OpeningTest, WhatIsStillBeingComposedAtDecideIsPartOfTheName) {
  PlayToTheNameDialog();
  // Typed, still being composed at 決定, and the name that is sent, or none where it is refused as unreadable.
  const std::tuple<std::string, std::string, std::optional<std::string>> cases[] = {
      {"", "うに", "うに"},
      {"か", "\u3099", "が"},
      {"", "うに🍣", std::nullopt},
      {"か", "な", "かな"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& [typed, composing, sent] = cases[i];
    // All but the last name go no further than the request.
    const bool isLast = i + 1 == std::size(cases);
    if (sent && !isLast) Peer().Next("top/register", Answer::CutOff());
    const size_t before = Peer().Sent("top/register").size();
    Find("NameField").Get<InputField>().SetText("");
    Type(typed);
    Input::Instance().Compose(composing);
    // Enter while composing is the input method's.
    Input::Instance().PressKey(Key::Enter);
    Step();
    EXPECT_EQ(Peer().Sent("top/register").size(), before) << composing;
    Tap("DecideButton");
    if (sent) {
      ASSERT_EQ(Peer().Sent("top/register").size(), before + 1) << composing;
      EXPECT_EQ(Peer().Sent("top/register").back().at("name"), *sent);
    } else {
      EXPECT_TRUE(Shows("名前に読めない文字があるぞ")) << composing;
      EXPECT_EQ(Peer().Sent("top/register").size(), before) << composing;
    }
    if (!isLast) CloseDialog();
  }
  EXPECT_TRUE(Shows("かなだよ"));
  Restart();
  EXPECT_EQ(Shell().UserName, "かな");
}

TEST_F(OpeningTest, AComposedNameIsShownAsTheServerKnowsIt) {
  PlayToTheNameDialog();
  Type("Re");
  Type("\u0301");
  Type("mi");
  Step();
  EXPECT_EQ(TextOf("NameField/Text"), "R\u00e9mi");
  Tap("DecideButton");
  EXPECT_TRUE(Shows("R\u00e9miだよ"));
  Restart();
  EXPECT_EQ(Shell().UserName, "R\u00e9mi");
}

TEST_F(OpeningTest, AFailedRegistrationCanBeTriedAgain) {
  PlayToTheNameDialog();
  Peer().Next("top/register", Answer::CutOff());
  Enter("うに");
  EXPECT_EQ(UserRows(), 0);
  CloseDialog();
  // The name is still in the field, so deciding again is enough.
  Tap("DecideButton");
  EXPECT_TRUE(Shows("うにだよ"));
  EXPECT_EQ(UserRows(), 1);
}

TEST_F(OpeningTest, ASaveFileHeldAtRegistrationKeepsTheReplyUntilItIsFreeOrStopsTheGame) {
  const std::filesystem::path file = DataFolder() / "marobel.db";
  for (const auto hold : {LockedFile::Hold::Reading, LockedFile::Hold::Writing}) {
    for (const int seconds : {1, 60}) {
      for (const bool isClosed : {false, true}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(hold) << " " << seconds << " " << isClosed);
        // A hold of 1 second ends while the game still waits for the file; one of 60 outlasts that
        // wait.
        const bool isReleased = seconds == 1;
        const size_t registered = Peer().Sent("top/register").size();
        PlayToTheNameDialog();
        // The reply is held back until the file is locked, so that the write meets the lock.
        Peer().Next("top/register", Answer::Held());
        Enter("うに");
        HoldSaveFileFor(hold, seconds);
        Peer().Release();
        if (!isClosed) {
          Wait(0.5F);
          EXPECT_TRUE(Shell().IsLoading());  // The reply has come, and waits for the file.
          Settle();
          EXPECT_EQ(Visible("DecideButton"), !isReleased);  // The story goes on once the player is known.
          EXPECT_EQ(Shows("セーブデータに書き込めない"), !isReleased);
          EXPECT_FALSE(Shows("サーバーからの応答"));
          EXPECT_EQ(UserRows(), isReleased ? 1 : 0);
        }
        // Where the game was given no time before this, quitting itself has to wait for the file:
        // after a hold of 1 second the player must be saved in that case too.
        Quit();
        beforeFrame = nullptr;
        // Only the write is tried again; the registration is not sent a second time.
        EXPECT_EQ(Peer().Sent("top/register").size(), registered + 1);
        if (isReleased) {
          EXPECT_EQ(QuitReason(), std::nullopt);
        } else {
          EXPECT_THAT(QuitReason(),
                      Optional(AllOf(HasSubstr("セーブデータに書き込めないので"), HasSubstr(file.string()))));
        }

        Start();
        EXPECT_EQ(Shell().IsNewUser, !isReleased);
        Quit();
        // Without this, a round that saved the player would leave the next one with no name dialog
        // to reach.
        std::filesystem::remove(file);
      }
    }
  }
}

TEST_F(OpeningTest, DecidingOverAndOverRegistersOnce) {
  PlayToTheNameDialog();
  Type("うに");
  Step();
  const Ref<InputField> field = Find("NameField").Get<InputField>();
  for (int frame = 0; frame < 30; ++frame) {
    // Invoked directly, past the button and its handling of clicks, so submitting itself must let
    // only the first of the 30 through.
    field->onSubmit.Invoke();
    Step();
  }
  EXPECT_EQ(Peer().Sent("top/register").size(), 1);
  EXPECT_EQ(UserRows(), 1);
}

}  // namespace
}  // namespace urchin::test
