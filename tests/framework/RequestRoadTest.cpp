/*
 * Sends commands through the shell to a scripted peer and checks how each request ends, which
 * dialog a failure shows and what is taken over from a reply. The tests begin at the title with a
 * player. Send queues an answer, sends the command and notes its end as text in outcomes, so the
 * order of the ends can be read from one list. One request travels at a time, and the tests settle
 * the game to let it finish.
 */
#include <gmock/gmock.h>

#include <set>

#include "framework/scenes/PageManager.h"
#include "framework/shell/Dump.h"
#include "framework/ui/Alert.h"
#include "home/state/GrowthInfo.h"
#include "support/GameTest.h"

namespace urchin::test {
namespace {

using ::testing::ElementsAre;

class RequestRoadTest : public GameTest {
 protected:
  void SetUp() override { StartAtTitle(Player()); }

  /// Sends a command that the peer answers by itself, and notes how it ends.
  void Send(const std::string& command, const Answer& answer) {
    Peer().Next(command, answer);
    // The callbacks copy the command, as they run after Send has returned. The key x is read
    // inside the success callback, so a reply without it, such as {}, fails there and is then
    // noted as undone. With kGood the note reads "a/b done".
    Shell().ServiceWithLoading(
        command, {{"n", 1}}, [=, this](const JsonValue& reply) { outcomes.push_back(command + reply["x"].Text()); },
        [=, this] { outcomes.push_back(command + " undone"); });
  }

  const Answer kGood = Answer::Json(R"({"x":" done"})");
  std::vector<std::string> outcomes;
};

TEST_F(RequestRoadTest, EveryFailureIsShownUndoneOnceAndLeavesTheRoadFree) {
  struct Case {
    Answer answer;
    const char* shown;
    const char* wayOut;
  };
  // A 501 shows the paragraph in its body, or a general text if the tags enclose none, as in the
  // second case. A page in place of JSON counts as code 500, and an answer that does not come ends
  // as a timeout. The 502 cases lead out through the title button.
  const Case cases[] = {
      {Answer::Status(501, "<h1>x</h1><p>えんが足りぬ</p><p>y</p>"), "えんが足りぬ", "Button"},
      {Answer::Status(501, "</p>oops<p>"), "エラーが発生しました。", "Button"},
      {Answer::CutOff(), "ネットワークエラーが発生致しました。", "Button"},
      {Answer::Status(404), "エラーコード : 404", "Button2"},
      {Answer::Json("<html>"), "エラーコード : 500", "Button2"},
      {Answer::Held(), "接続がタイムアウトしたぞ！", "Button2"},
      {Answer::Json("{}"), "正しくありません", "Button"},
      {Answer::Json("[1]"), "正しくありません", "Button"},
      {Answer::Status(502, "<p>お昼休み</p>"), "お昼休み", "TitleButton"},
      {Answer::Status(502), "メンテナンス中です", "TitleButton"},
  };
  for (const auto& [answer, shown, wayOut] : cases) {
    SCOPED_TRACE(shown);
    outcomes.clear();
    Send("a/b", answer);
    // The init-capture turns the structured binding into an ordinary variable, since some
    // compilers cannot capture a binding by name.
    WaitUntil([this, shown = shown] { return Shows(shown); });
    Settle();
    Tap(wayOut);
    EXPECT_FALSE(Shell().IsLoading());
    EXPECT_TRUE(CanTap("RuleButton"));
    // A further command shows that the road is free again. The list must then hold exactly one
    // undone for the failure, followed by this success.
    Send("c/d", kGood);
    Settle();
    EXPECT_THAT(outcomes, ElementsAre("a/b undone", "c/d done"));
  }
  EXPECT_TRUE(Logged("Bad reply to a/b: a value lacks the key \"x\""));
}

TEST_F(RequestRoadTest, ASecondRequestIsDroppedAndAWaitingOneFollows) {
  Send("a/b", kGood);
  // The road is taken, so this request is dropped at once and its undone is noted before the first
  // reply arrives. It does not reach the peer, whereas the action given to WhenRoadIsFree waits
  // for a/b to end.
  Send("c/d", kGood);
  EXPECT_TRUE(Shell().IsLoading());
  Shell().WhenRoadIsFree([this] { Send("e/f", kGood); });
  Settle();
  EXPECT_THAT(outcomes, ElementsAre("c/d undone", "a/b done", "e/f done"));
  EXPECT_THAT(Peer().Commands(), ElementsAre("top/title", "a/b", "e/f"));
}

TEST_F(RequestRoadTest, NoIndicatorOutlivesADroppedRequestOrAPageThatHasGone) {
  Peer().Next("a/b", kGood, 2);
  // This request runs without an indicator. The dropped one after it asks for an indicator and
  // must not leave it on.
  Shell().Service("a/b", {}, {});
  Send("c/d", kGood);
  EXPECT_FALSE(Shell().IsLoading());
  Settle();

  Node& page = Build("<Node/>");
  Shell().StartLoading();
  // The callback is tied to the page, so it must not run once the page is destroyed. The indicator
  // has to end all the same.
  Shell().Service("a/b", {}, Callback(&page, [](const JsonValue&) { FAIL(); }));
  page.Destroy();
  Engine::Instance().Step();
  Settle();
  EXPECT_FALSE(Shell().IsLoading());
}

TEST_F(RequestRoadTest, YesResendsTheDialogsOwnRequestWhateverWasSentMeanwhile) {
  Send("a/b", Answer::Status(503));
  Peer().Next("a/b", kGood);
  Settle();
  // While the dialog is open another request goes out and ends, so the newest request is no longer
  // the failed one. The tap must still resend a/b with its own fields and callbacks.
  Send("c/d", kGood);
  Settle();
  TapText("はい");
  EXPECT_THAT(outcomes, ElementsAre("c/d done", "a/b done"));
  // The key cannot be known beforehand, so it is read from the first sending; comparing both
  // sendings with this form shows that the resend repeats it.
  const ScriptedPeer::Fields form{
      {"n", "1"}, {"request_key", Peer().Sent("a/b").at(0).at("request_key")}, {"session_id", Shell().Session_id}};
  EXPECT_THAT(Peer().Sent("a/b"), ElementsAre(form, form));
}

TEST_F(RequestRoadTest, EveryRequestHasAKeyOfItsOwnThatItsResendsKeep) {
  for (const Answer& failure : {Answer::Held(), Answer::Status(500), Answer::GarbageAfterServer()}) {
    // The failure is queued before the good answer that Send adds, so the first sending meets the
    // failure and the resend succeeds.
    Peer().Next("a/b", failure);
    Send("a/b", kGood);
    WaitUntil([this] { return Shows("再接続"); });
    Peer().Release();
    TapText("はい");
    Settle();
  }
  Send("c/d", kGood);
  Settle();
  const auto sent = Peer().Sent("a/b");
  ASSERT_EQ(sent.size(), 6U);
  std::set<std::string> keys;
  // Three rounds of a sending and its resend make six requests: 0, 2 and 4 are first sendings, and
  // the index after each is its resend. Three different keys and that of c/d give the 4 expected
  // below.
  for (size_t request = 0; request < sent.size(); request += 2) {
    EXPECT_THAT(sent[request].at("request_key"), testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(sent[request].at("request_key"), sent[request + 1].at("request_key"));
    keys.insert(sent[request].at("request_key"));
  }
  keys.insert(Peer().Sent("c/d").at(0).at("request_key"));
  EXPECT_EQ(keys.size(), 4U);
}

TEST_F(RequestRoadTest, AnErrorOverADialogLeavesThatDialogItsCallback) {
  // The error opens above a dialog that is already there. Refusing the resend ends the request,
  // and the lower dialog must run its own callback when it is closed later.
  Alert::Show("下の話", [this] { outcomes.emplace_back("dialog"); });
  Send("a/b", Answer::Status(404));
  Settle();
  TapText("いいえ");
  CloseDialog();
  EXPECT_THAT(outcomes, ElementsAre("a/b undone", "dialog"));
}

TEST_F(RequestRoadTest, SharedKeysAreTakenIfTheyAreIntegersAndSomeoneListens) {
  const Answer answer = Answer::Json(R"({"x":"","session_id":"new","user":{"coin":"120","money":"lots"},
    "present_count":3,"mamushi":[],"reached_quest":{"begginer":"0","daily":"1","total":"0"}})");
  Shell().Money = 7;
  GrowthInfo::Instance().addCoin[1] = 5;
  Send("a/b", answer);
  Settle();
  EXPECT_EQ(Shell().Session_id, "new");
  // The coins arrive as the text "120" and the 5 in addCoin is put on top, which makes 125. The
  // text "lots" is no integer, so Money keeps its 7. The present count and the quests are passed
  // over while no listener is set.
  EXPECT_EQ(Shell().Coin, 125);
  EXPECT_EQ(Shell().Money, 7);
  EXPECT_EQ(Shell().PresentCount, 0);
  EXPECT_FALSE(Shell().HasReachedQuest);

  outcomes.clear();
  GrowthInfo::Instance().setQuest = [this] { outcomes.emplace_back("quest"); };
  GrowthInfo::Instance().setPresent = [this] { outcomes.emplace_back("present"); };
  GrowthInfo::Instance().setMamushi = [this](int) { outcomes.emplace_back("mamushi"); };
  Send("a/b", answer);
  Settle();
  // The listeners run before the request's own callback. The empty mamushi list does not call its
  // listener.
  EXPECT_THAT(outcomes, ElementsAre("quest", "present", "a/b"));
  EXPECT_EQ(Shell().PresentCount, 3);
  EXPECT_TRUE(Shell().HasReachedQuest && Shell().ReachedQuest["daily"]);

  // The first reply lacks two of the quest keys and the second has no object at all. Both are
  // ignored as a whole: daily stays true, no listener runs, and the request still succeeds.
  for (const char* partial : {R"({"x":"","reached_quest":{"daily":"0"}})", R"({"x":"","reached_quest":"1"})"}) {
    outcomes.clear();
    Send("a/b", Answer::Json(partial));
    Settle();
    EXPECT_THAT(outcomes, ElementsAre("a/b")) << partial;
    EXPECT_TRUE(Shell().HasReachedQuest && Shell().ReachedQuest["daily"]) << partial;
  }
}

TEST_F(RequestRoadTest, ASceneWhoseFirstReplyNeverComesLeadsBackToACleanTitle) {
  // The cover and the page stand for a scene change that stopped halfway. Closing the refusal must
  // remove both and load the title afresh, hence the second top/title request.
  PageManager::Instance().ExecuteFadeInPageFilter(Cover::White, {});
  const Ref<Node> leftOver = Build(R"(<Node from="Kit/Page"/>)", Shell().frontCanvas.get());
  Peer().Next("a/b", Answer::Refusal("だめ"));
  Shell().ServiceForScene("a/b", {}, [](const JsonValue&) {});
  Wait(2);
  EXPECT_TRUE(Shows("だめ"));
  CloseDialog();
  EXPECT_FALSE(leftOver);
  EXPECT_FALSE(PageManager::Instance().IsCovered());
  EXPECT_TRUE(CanTap("RuleButton"));
  EXPECT_EQ(Peer().Sent("top/title").size(), 2);
}

TEST_F(RequestRoadTest, TheDebugLogNeverHoldsASecret) {
  configuration.isDebug = true;
  Restart();
  // The reply breaks off inside its string, so it cannot be parsed and masked by key. Its text
  // must stay out of the log all the same.
  Peer().Next("a/b", Answer::Json(R"({"session_id":"hush-hush)"));
  Shell().Service("a/b", {{"receipt", "hush-hush"}, {"open", "plain"}}, {});
  Settle();
  EXPECT_TRUE(Logged("Execute Service ::command : a/b\nArgs => \nreceipt : ***\nopen : plain"));
  EXPECT_TRUE(Logged("    name : げみん"));
  for (const std::string& secret : {UserId(), Shell().Session_id, std::string("hush")}) EXPECT_FALSE(Logged(secret));
}

TEST_F(RequestRoadTest, ADumpIsIndentedAndCutIntoChunks) {
  EXPECT_THAT(Dump::DumpJsonData(JsonValue::Parse(R"({"a":[1]})")),
              ElementsAre("--Dump_Start-----------------------------\n[Object]\n{\n    a : [Array]\n    {\n"
                          "        0 : 1\n    }\n}\n--Dump_End-------------------------------\n"));
  const JsonValue line = std::string(10'000, 'x');
  // Three lines of 10,000 letters have to fit into two chunks, so a chunk may hold more than one
  // line.
  EXPECT_EQ(Dump::DumpJsonData(JsonValue::MakeArray({line, line, line})).size(), 2);
}

}  // namespace
}  // namespace urchin::test
