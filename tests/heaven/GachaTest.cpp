/*
 * Plays the gacha from the shop and from the start-up notice, then tests its carousel and its
 * table of shares directly. Most cases start in the shop with a seeded player and let the peer
 * alter a reply of the server before the game reads it. The cans on the screen are then compared
 * with those on the server, since an edited reply changes what the game sees and not what was
 * charged. The later cases need no shop: the carousel is stepped frame by frame, and the shares
 * are compared as text.
 */
#include <array>

#include "engine/animation/Animator.h"
#include "engine/ui/RawImage.h"
#include "framework/data/ImageLoader.h"
#include "heaven/ShopFixture.h"
#include "heaven/gacha/AutoSlideShow.h"
#include "heaven/gacha/GachaProbability.h"
#include "home/state/GrowthInfo.h"
#include "platform/DesktopVideo.h"
#include "platform/Platform.h"

namespace urchin::test {
namespace {

/// Keeps the first `count` elements of a list of the reply.
void Shorten(const JsonValue& reply, std::string_view key, int count) {
  // `count` must not exceed the length of the list, as nothing here checks it. Set works through
  // the const reference, so the edit reaches the caller's reply.
  const JsonValue all = reply[key];
  reply.Set(key, JsonValue::MakeArray({all.begin(), all.begin() + count}));
}

class GachaTest : public ShopFixture {
 protected:
  /// Gives the name of the throw that the animation showed.
  std::string Draw(std::string_view button) {
    Tap(button);
    EXPECT_FALSE(Visible("MainBanner"));
    EXPECT_FALSE(CanTap("Return"));
    const Animator& animator = Find("GachaAnimation").Get<Animator>();
    WaitUntil([&] { return animator.State().starts_with("Throw"); });
    // Copied here because the animator goes away with the animation, before the name is returned.
    std::string act(animator.State());
    WaitUntil([&] { return FindAll("GachaAnimation").empty(); });
    Settle();
    return act;
  }
};

TEST_F(GachaTest, RunShortBuyAPackComeBackAndDraw) {
  StartInShop(Player().WithMoney(4), "GachaButton");
  Tap("GachaButton");
  EXPECT_TRUE(Shows("このタワケがー"));
  EXPECT_EQ(CansShown(), "4");
  TapText("はい");
  ChoosePack();
  Tap("BuyButton");
  CloseDialog();
  Tap("RuleButton");
  Tap("PaymentRule/Return");
  Tap("ShopPayment/Return");
  // The 4 cans from the start and the 5 of the pack.
  EXPECT_EQ(CansShown(), "9");
  EXPECT_FALSE(Visible("MenuBanner"));

  // Fixes the kind, name and rarity of the draw, which would otherwise be up to the server, so
  // that the card can be checked exactly. The charge stays the server's own: 9 - 5 = 4.
  Peer().Next("gacha/exec", Answer::Edited([](const JsonValue& reply) {
                reply.Set("type", "1");
                reply["result"].Set("name", "金色");
                reply["result"].Set("rare", "5");
              }));
  EXPECT_EQ(Draw("GachaButton"), "ThrowOne");
  EXPECT_EQ(TextOf("GachaResult/Card/NameText"), "オーラ:金色");
  EXPECT_EQ(FindAll("StarAnimation").size(), 3u);
  Tap("GachaResult/Return");
  EXPECT_TRUE(Visible("MainBanner"));
  EXPECT_EQ(CansShown(), "4");
  EXPECT_EQ(CansOnServer(), "4");
}

TEST_F(GachaTest, ADrawThatTimedOutAfterTheServerMadeItIsChargedOnceWhenResent) {
  StartInShop(Player().WithMoney(10), "GachaButton");
  Peer().Next("gacha/exec", Answer::HeldAfterServer());
  Tap("GachaButton");
  WaitUntil([&] { return Shows("接続がタイムアウトしたぞ！"); });
  // The server has already taken its 5 cans although the game saw no answer. The resend must bring
  // the result of that draw and leave the 5 that remain.
  ASSERT_EQ(CansOnServer(), "5");
  TapText("はい");
  WaitUntil([&] { return CanTap("GachaResult/Return"); });
  Tap("GachaResult/Return");
  EXPECT_EQ(CansShown(), "5");
  EXPECT_EQ(CansOnServer(), "5");
}

TEST_F(GachaTest, OnlyASingleDrawAnnouncesItsNote) {
  StartInShop(Player().WithMoney(50), "GachaButton");
  Peer().Next("gacha/exec", Answer::Edited([](const JsonValue& reply) { reply.Set("type", "2"); }));
  Draw("GachaButton");
  EXPECT_TRUE(Shows("召喚獣がダブってしまった。"));
  CloseDialog();
  EXPECT_EQ(TextOf("GachaResult/Card/NameText"), "神の裏手型");
  EXPECT_TRUE(Visible("Prize/TicketImage"));
  Tap("GachaResult/Return");

  Peer().Next("gacha/exec10", Answer::Edited([](const JsonValue& reply) {
                // Every draw is first made an ordinary one, as the server's own draw may hold
                // duplicates. The last then becomes the only note, and Cell9 must hold the only
                // ticket.
                for (const JsonValue& draw : reply["results"]) draw.Set("type", "0");
                reply["results"][9].Set("type", "2");
              }));
  EXPECT_EQ(Draw("Gacha10Button"), "ThrowTen");
  EXPECT_FALSE(Shows("ダブって"));
  EXPECT_EQ(FindAll("TicketImage"), FindAll("Cell9/TicketImage"));
  // The picture of a duplicate is dimmed but still loaded.
  EXPECT_EQ(Find("Cell9/Image").Get<RawImage>().color.a, 0.5f);
  EXPECT_TRUE(Find("Cell9/Image").Get<RawImage>().texture);
  Tap("GachaResult10/Return");
  // The single draw took 5 of the 50 cans and the ten draws took the other 45.
  EXPECT_EQ(CansShown(), "0");
  EXPECT_EQ(CansOnServer(), "0");
}

TEST_F(GachaTest, EveryDuplicateInTheGridIsANoteToTrade) {
  PlayerSeed player = Player().WithMoney(45);
  for (int id = 1; id <= 10; ++id) player.WithSummon(id);
  StartInShop(player, "GachaButton");
  Draw("Gacha10Button");
  const int notes = static_cast<int>(FindAll("TicketImage").size());
  EXPECT_GT(notes, 0);
  EXPECT_EQ(AskServer("trade/gets")["ticket_count"].Int(), notes);
  // Each of the ten draws ends as a note or as an aura, so 3 notes would leave 7 auras.
  EXPECT_EQ(AskServer("user/get_auras")["auras"].Count(), 10 - notes);
}

TEST_F(GachaTest, ShortAndBrokenResultsLetThePlayerGoOn) {
  StartInShop(Player().WithMoney(50), "GachaButton");
  Peer().Next("gacha/exec10", Answer::Edited([](const JsonValue& reply) { Shorten(reply, "results", 3); }));
  Draw("Gacha10Button");
  EXPECT_TRUE(Visible("Cell2"));
  EXPECT_FALSE(Visible("Cell3"));
  Tap("GachaResult10/Return");

  Peer().Next("gacha/exec", Answer::Edited([](const JsonValue& reply) { reply["result"].Remove("rare"); }));
  Tap("GachaButton");
  CloseDialog();
  EXPECT_TRUE(CanTap("GachaButton"));
  // Compared with the server and not with a fixed number: the draw may have been charged although
  // its result could not be shown.
  EXPECT_EQ(CansShown(), CansOnServer());
}

TEST_F(GachaTest, AShortLineUpShowsWhatThereIs) {
  StartAtHome(Player());
  EnterHub();
  for (const int count : {0, 1, 2}) {
    SCOPED_TRACE(count);
    // With the summons removed, the auras alone make up the line-up, and its length is exactly
    // `count`.
    Peer().Next("gacha/top", Answer::Edited([count](const JsonValue& reply) {
                  Shorten(reply, "summons", 0);
                  Shorten(reply, "auras", count);
                }));
    Tap("GachaButton");
    EXPECT_EQ(Shows("仕入れ中"), count == 0);
    // The waits leave time for the carousel to turn by itself, which must neither add nor lose an
    // item when there are fewer items than places.
    for (int turn = 0; turn < 3; ++turn, Wait(2.5f)) {
      EXPECT_EQ(std::ssize(FindAll("GachaItem")), count);
      EXPECT_EQ(Visible("Main/GachaItem/NameText"), count > 0);
      // Both searches must find the same nodes: only the item in the middle bears a name.
      EXPECT_EQ(FindAll("GachaItem/NameText"), FindAll("Main/GachaItem/NameText"));
    }
    Tap("ShopGacha/Return");
  }
}

TEST_F(GachaTest, TheMiddleItemOpensItsCard) {
  StartInShop(Player(), "GachaButton");
  Tap("Detail");
  Tap("SummonDetail/Return");
  AutoSlideShow& carousel = Find("Carousel").Get<AutoSlideShow>();
  // A turn of its own between the taps would upset the count below.
  carousel.SetEnabled(false);
  // Goes one step beyond the first page and so wraps around to the last, which is an aura. From
  // page 2, three taps lead over 1 and 0 to the end.
  for (int page = carousel.Page(); page >= 0; --page) Tap("LeftArrow");
  EXPECT_TRUE(Find("Main/GachaItem/Image").Get<ImageLoader>().FileName().ends_with("_gacha.png"));
  Tap("Detail");
  EXPECT_TRUE(Visible("UniAuraDetail"));
}

TEST_F(GachaTest, TheStartUpNoticeLeadsToTheGachaAndClosesWithIt) {
  StartAtHome(Player().WithLoginBonus());
  dynamic_cast<DesktopVideo&>(*Platform::Instance().video).hasVideo = false;
  CloseDialog();
  WaitUntil([&] { return CanTap("GetButton"); });
  Tap("GetButton");
  // The flag is still false under the notice and must be true again once the gacha is left.
  EXPECT_FALSE(GrowthInfo::Instance().isGrowth);
  Tap("ShowButton");
  EXPECT_FALSE(Visible("GachaInfo"));
  Tap("ShopGacha/Return");
  EXPECT_TRUE(CanTap("ShopButton"));
  EXPECT_TRUE(GrowthInfo::Instance().isGrowth);
}

TEST_F(GachaTest, TheCarouselWrapsAroundAndACalledTurnRestartsItsCount) {
  Start();
  Node& carousel = Build(R"(
    <Node>
      <AutoSlideShow main="Centre/Main" left="Before/Left" right="After/Right"/>
      <Node name="Before" pos="-200 0"><Node name="Left"/></Node>
      <Node name="Centre"><Node name="Main"/></Node>
      <Node name="After" pos="200 0"><Node name="Right"/></Node>
    </Node>)");
  std::vector<Ref<Node>> pages;
  for (int i = 0; i < 5; ++i) pages.emplace_back(carousel.AddChild("Page" + std::to_string(i)));
  // Writes one letter per page: M, L or R for the place that holds it, or a dash when it is
  // inactive. "MR--L" means page 0 in the middle, page 1 on the right and page 4 on the left.
  const auto places = [&] {
    std::string text;
    for (const Ref<Node>& page : pages) text += page->IsActive() ? page->Parent()->name[0] : '-';
    return text;
  };
  std::array<int, 3> told{};
  AutoSlideShow& show = carousel.Get<AutoSlideShow>();
  show.Init(pages, [&](int left, int middle, int next) { told = {left, middle, next}; });
  EXPECT_EQ(places(), "MR--L");

  Step(50);
  show.MoveLeft();
  EXPECT_EQ(places(), "R--LM");
  // The callback gets the page just left, the page now in the middle and the next one in the
  // direction of the turn. After a turn to the left that is 0, 4, 3, although page 0 now stands on
  // the right.
  EXPECT_EQ(told, (std::array{0, 4, 3}));
  // Page 0 has moved to a parent at x = 200. Its world position must be kept so that it can slide
  // there from the middle.
  EXPECT_EQ(pages[0]->WorldPosition().x, 0) << "a page must not jump at the turn";

  // The turn by hand came at step 50. Without a new count, the automatic turn would fall within
  // these 98 steps; with it, the turn comes on the 99th.
  Step(98);
  EXPECT_EQ(show.Page(), 4);
  Step();
  EXPECT_EQ(places(), "MR--L");
  EXPECT_EQ(told, (std::array{4, 0, 1}));
}

TEST(GachaProbabilityTest, SharesAreCutToTwoDecimals) {
  const auto rows = [](const std::vector<const char*>& probabilities) {
    const JsonValue list = JsonValue::MakeArray();
    for (const char* value : probabilities) list.Add(JsonValue::MakeObject({{"rare", "3"}, {"probability", value}}));
    return list;
  };
  // Each share is taken of the sum over both lists. 2 of 3 gives 66.666..., which is cut to 66.66
  // and not rounded to 66.67. A sum of 0 must give 0%, not the result of a division by zero.
  const struct {
    std::vector<const char*> auras, summons;
    const char* text;
  } kCases[] = {
      {{"2"}, {"1"}, "オーラ レア3 : 66.66%\n召喚獣 レア3 : 33.33%\n"},
      {{"0.5", "74.5"}, {"25"}, "オーラ レア3 : 0.5%\nオーラ レア3 : 74.5%\n召喚獣 レア3 : 25%\n"},
      {{}, {"0"}, "召喚獣 レア3 : 0%\n"},
      {{}, {}, ""},
  };
  for (const auto& c : kCases) EXPECT_EQ(GachaProbability::Describe(rows(c.auras), rows(c.summons)), c.text);
}

}  // namespace
}  // namespace urchin::test
