/*
 * Visits the heaven scene and the pages that open from it: the video, the shop, the trade and the
 * share page. The fixture enters from home and puts a recorder in place of the opener of links, so
 * that a share leaves its address in a list. Replies of the server are replaced, edited or cut off
 * beforehand, always before the tap that asks for them. The cases then read the texts, sizes,
 * sounds and links that follow, often after leaving and entering again, which loads the scene
 * afresh.
 */
#include <fmt/format.h>

#include "engine/net/Form.h"
#include "engine/scene/Binder.h"
#include "engine/storage/Files.h"
#include "engine/ui/RawImage.h"
#include "framework/sound/SocialSound.h"
#include "platform/Platform.h"
#include "support/GameTest.h"

namespace urchin::test {
namespace {

class HeavenTest : public GameTest {
 protected:
  struct Relay : UrlOpener {
    // Keeps a reference to the fixture's list, which must outlive every Open.
    explicit Relay(std::vector<std::string>& links) : links(links) {}
    void Open(const std::string& url) override { links.push_back(url); }
    std::vector<std::string>& links;
  };

  void StartInHeaven(const PlayerSeed& player = Player()) {
    StartAtHome(player);
    Platform::Instance().urls = std::make_unique<Relay>(links);
    Tap("HeavenButton");
  }

  // Entering again makes the scene ask for top/heaven anew, so a reply prepared before this call
  // takes effect here.
  void Reenter() {
    Tap("Return");
    Tap("HeavenButton");
  }

  void WatchVideo() {
    Tap("UnitubeButton");
    TapText("はい");
    Tap("SkipButton");
  }

  void Share(const char* button) {
    Tap(button);
    TapText("OK");
    Wait(0.2f);
    Settle();
  }

  std::vector<std::string> links;
};

TEST_F(HeavenTest, TheVideoCountsTowardsTheDailyQuestOnceAQuarterHour) {
  StartInHeaven();
  EXPECT_EQ(SocialSound::Instance().SoundName(), "heaven");
  EXPECT_FALSE(Visible("MovieFilter"));
  WatchVideo();
  EXPECT_TRUE(Shows("デイリークエスト達成だ"));
  CloseDialog();
  EXPECT_TRUE(Visible("MovieFilter"));

  Reenter();
  Tap("UnitubeButton");
  EXPECT_TRUE(Shows("うにチューブの視聴は１５分に１回だ"));
  // The second try is refused without a word to the server: only the first viewing was sent.
  EXPECT_EQ(Peer().Sent("user/show_ad").size(), 1u);
}

TEST_F(HeavenTest, TheVideosMessageFollowsTheQuest) {
  // A goal of 0 stands for a quest already done, whatever the count. Otherwise the message depends
  // on goal - watched: 3 - 1 leaves 2 to go, and 0 or less counts as done, so a viewing beyond the
  // goal gets the same message as the one that reaches it.
  const struct {
    int goal;
    int watched;
    std::string message;
  } cases[] = {
      {0, 5, "本日のデイリークエストはすでに達成済みだ"},
      {3, 1, "あと2回でデイリークエスト達成だ"},
      {3, 3, "デイリークエスト達成だ"},
      {3, 4, "デイリークエスト達成だ"},
  };
  StartInHeaven();
  for (const auto& [goal, watched, message] : cases) {
    Peer().Next("user/show_ad",
                Answer::Json(fmt::format(R"({{"quest": {{"reach_count": "{}", "val": "{}"}}}})", goal, watched)));
    WatchVideo();
    EXPECT_EQ(TextOf("Frame/Text"), message);
    CloseDialog();
    Reenter();
  }
}

TEST_F(HeavenTest, ASceneThatCannotBeHadLeadsToTheTitle) {
  // The scene needs the "share" entry. Without it the player gets a dialog and then the title, not
  // a half-built scene.
  Peer().Next("top/heaven", Answer::Without("share"));
  StartInHeaven();
  CloseDialog();
  WaitUntil([&] { return CanTap("TapArea"); });
}

TEST_F(HeavenTest, TheMusicReturnsAfterTheShop) {
  StartInHeaven();
  Tap("ShopButton");
  EXPECT_EQ(SocialSound::Instance().SoundName(), "shop");
  Tap("Return");
  EXPECT_EQ(SocialSound::Instance().SoundName(), "heaven");
  EXPECT_TRUE(CanTap("ShopButton"));
}

TEST_F(HeavenTest, TheTrialDrawDescribesItsAuraOrTheLackOfCans) {
  StartInHeaven(Player().WithMoney(5));
  // Looks the handler up by its name and calls it directly, without a button. The same action runs
  // twice: the 5 cans pay for the first draw, and the second finds too few.
  const Action draw = Scope{Find("Controller"), Find("Controller")}.Handler("HeavenController.OnClickGachaButton");
  for (const char* expected : {"回, 属性:", "うに缶が足りません。"}) {
    draw();
    Settle();
    EXPECT_TRUE(Shows(expected));
    CloseDialog();
  }
}

TEST_F(HeavenTest, NotesAreTradedUntilTheServerRefuses) {
  StartInHeaven(Player().WithNotes(2));
  Peer().Next("trade/gets", Answer::CutOff());
  Tap("TradeButton");
  CloseDialog();
  EXPECT_TRUE(FindAll("TradePage").empty());

  Tap("TradeButton");
  // Two notes pay for two trades. The third may still be asked for, is refused by the server and
  // must leave the count at 0, not at -1.
  for (const char* left : {"1", "0", "0"}) {
    Tap(*FindAll("TradeList/Button").front());
    EXPECT_TRUE(Shows("「神の裏手形」1枚と媚薬マムシを交換してもよいか？"));
    TapText("はい");
    CloseDialog();
    EXPECT_EQ(TextOf("Notes/Text"), left);
  }
  EXPECT_EQ(AskServer("trade/gets")["ticket_count"].Int(), 0);
  Tap("Return");
  EXPECT_FALSE(Visible("MenuBanner"));
  EXPECT_TRUE(CanTap("TradeButton"));
}

TEST_F(HeavenTest, TradeShopAndSharePicturesAreFittedByTheirLongerSide) {
  const auto picture = [](const char* name) {
    return Answer::Json(*ReadFile(InstallFolder() / "content/pictures" / name));
  };
  // Prepared before the scene opens, so that the first request for either picture already gets
  // these sizes.
  Peer().Next("data/item/mamushi.png", picture("news/news01.png"));             // 520 × 280
  Peer().Next("data/item/money.png", picture("extract/extract01_button.png"));  // 136 × 144
  StartInHeaven(Player().WithNotes(1));
  const auto expectSize = [this](std::string_view path, Vec2 size) {
    const Node& image = *FindAll(path).front();
    // The size counts only once the picture has arrived, which shows in the image being enabled.
    WaitUntil([&] { return image.Get<RawImage>().IsEnabled(); });
    EXPECT_NEAR(image.size.x, size.x, 0.01f) << path;
    EXPECT_NEAR(image.size.y, size.y, 0.01f) << path;
  };
  Tap("TradeButton");
  // The longer side fills the box and the other follows: 280 * 100 / 520 = 53.85.
  expectSize("TradeList/Image", {100, 53.85f});
  Tap("Return");
  Tap("ShopButton");
  Tap("ItemShopButton");
  expectSize("ShopItemShopList/Image", {85.71f, 100});  // The god on sale, 240 × 280.
  Tap("ShopItemShop/Return");
  Tap("ShopPage/Top/Return");
  Tap("ShareButton");
  // The box is 240 here and the picture upright: 136 * 240 / 144 = 226.67.
  expectSize("SharePage/Reward/Image", {226.67f, 240});
}

TEST_F(HeavenTest, SharingPaysOnceAndCanBeRepeatedAfterAFault) {
  configuration.shareUrl = "https://microblog.example/";
  StartInHeaven();
  Tap("ShareButton");
  Tap("TwitterButton");
  // A cancelled share must open no link and leave the reward on offer.
  TapText("CANCEL");
  Tap("Return");
  EXPECT_EQ(TextOf("ShareText"), "うに缶");

  Tap("ShareButton");
  Peer().Next("user/add_share", Answer::CutOff());
  Share("TwitterButton");
  CloseDialog();
  Share("LineButton");
  const std::string message = EscapeUrl("うに缶ゲットだぜ！");
  // Both links were opened, since the first share failed only when it was reported to the server.
  // The reward is still paid just once.
  EXPECT_EQ(links, (std::vector{"https://microblog.example/?status=" + message, "line://msg/text/" + message}));
  EXPECT_EQ(Shell().Money, 1);

  Tap("TwitterButton");
  EXPECT_FALSE(Shows("投降"));
  Tap("Return");
  EXPECT_EQ(TextOf("ShareText"), "シェア済み");
  Reenter();
  Tap("ShareButton");
  EXPECT_TRUE(FindAll("SharePage").empty());
}

TEST_F(HeavenTest, TheSharedMessageAbbreviatesCoinAndIsEscaped) {
  const struct {
    std::string type;
    // 10000 coins shrink to 1 and the sign for ten thousand. An item goes by its name without the
    // count, and the space, plus and ampersand must be escaped or they would break the link.
    std::string escaped;
  } cases[] = {{"coin", "1" + EscapeUrl("万えん")}, {"item", "a%20b%2Bc%26d"}};
  StartInHeaven();
  for (const auto& each : cases) {
    Peer().Next("user/add_share", Answer::Json("{}"));
    Peer().Next("top/heaven", Answer::Edited([type = each.type](const JsonValue& reply) {
                  reply["share"].Set("type", type);
                  reply["share"].Set("name", "a b+c&d");
                  reply["share"].Set("count", "10000");
                }));
    Reenter();
    Tap("ShareButton");
    Share("LineButton");
    EXPECT_EQ(links.back(), "line://msg/text/" + each.escaped + EscapeUrl("ゲットだぜ！"));
    Tap("Return");
  }
}

}  // namespace
}  // namespace urchin::test
