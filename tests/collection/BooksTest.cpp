/*
 * Opens the books of items, auras, summons and species from the menu and checks their layout,
 * texts and pictures, along with the detail cards behind them. What the seeded player owns decides
 * which entries are plain and which are hidden as silhouettes with question marks. Positions are
 * compared as lists of x values, which checks the number of nodes and their spacing together.
 */
#include "CollectionTest.h"
#include "collection/books/SummonDetail.h"
#include "collection/books/UniAuraDetail.h"
#include "framework/ui/PrefabManager.h"

namespace urchin::test {
namespace {

class BooksTest : public CollectionTest {
 protected:
  std::vector<float> XsOf(std::string_view path) const {
    std::vector<float> xs;
    for (const Node* node : FindAll(path)) xs.push_back(node->position.x);
    return xs;
  }
  void TurnPage() {
    Tap("RightArrow");
    // Lets the turn of the page finish before the new page is read or tapped.
    Wait(0.5f);
  }
};

TEST_F(BooksTest, TheItemBookListsItemsBeforeMaterialsFiveToARowAndPassesOverALostPicture) {
  PlayerSeed player = Player().WithItem(1).WithItem(2).WithItem(3);
  for (const int material : {1, 2, 3, 4}) player.WithMaterial(material, 10 + material);
  StartInMenu(player);
  // Loses the picture of one item: its cell must stay in place without a texture while the others
  // load.
  Peer().Next("data/item/heal02.png", Answer::Status(404));
  Tap("ItemBookButton");
  // Three items and four materials make seven cells, 120 apart. The sixth starts a new row at -246
  // again.
  EXPECT_EQ(XsOf("UniItemBookList"), (std::vector<float>{-246, -126, -6, 114, 234, -246, -126}));
  EXPECT_FALSE(Shows("からっぽ"));
  WaitUntil([&] { return Find("UniItemBookList/Image").Get<RawImage>().texture != nullptr; });
  EXPECT_FALSE(Nth("UniItemBookList/Image", 1).Get<RawImage>().texture);

  // Index 3 follows the three items and so is the first material, seeded with 10 + 1 = 11.
  Tap(Nth("UniItemBookList", 3));
  EXPECT_EQ(TextOf("Name/Text"), "こんぶ");
  EXPECT_EQ(TextOf("Card/Count/Text"), "×11");
}

TEST_F(BooksTest, AurasAndSummonsShowTheirStarsAndCards) {
  StartInMenu(Player().WithAura(3).WithSummon(1));
  Tap("EquipmentButton");
  // The player owns a single aura, so the stars found all belong to one entry: three of them, 22
  // apart.
  EXPECT_EQ(XsOf("Rare/RareStarIcon"), (std::vector<float>{0, 22, 44}));
  Tap("UniAuraList");
  EXPECT_EQ(TextOf("Atk/Text") + TextOf("Def/Text") + TextOf("Rest/Text"), "+84%+36%25回");
  EXPECT_FALSE(IsSilhouette("Card/Image"));
  Tap("Return");
  Tap("Close");

  OpenMenu("SummonButton");
  Tap("BookButton");
  EXPECT_EQ(XsOf("Rare/RareStarIcon"), (std::vector<float>{0, 22}));
  Tap("SummonList");
  EXPECT_EQ(TextOf("Atk/Text"), "25V");
  EXPECT_EQ(PictureOf("Card/Image"), "/summon/summon01.png");
}

TEST_F(BooksTest, AHiddenCardKeepsItsTextsAndReturnsOnceBeforeItFades) {
  StartAtTitle(Player());
  const JsonValue entry = JsonValue::Parse(R"({"name": "なぞ", "description": "ひみつ", "attribute": 1, "atk": 1.5,
                                               "def": 2, "rest": 0, "filename": "/aura/aura01.png"})");
  int returns = 0;
  // Takes either kind of card, as both share the same Init and node names. The entry is shared
  // too, and its attack of 1.5 reads "+1.5%" on one card and "1.5V" on the other.
  const auto check = [&](auto& card, std::string_view attack) {
    returns = 0;
    card.Init(
        entry, [&] { ++returns; }, /*_isVisible=*/false);
    Settle();
    EXPECT_TRUE(IsSilhouette("Card/Image"));
    EXPECT_EQ(TextOf("Card/Image/Text"), "？");
    EXPECT_TRUE(Shows("なぞ") && Shows("ひみつ") && Shows(attack));
    // Kept as a point, so that the second tap lands on the same spot whatever has become of the
    // button.
    const Vec2 back = CentreOf(Find("Return"));
    TapAt(back);
    EXPECT_EQ(returns, 1);
    TapAt(back);
    Settle();
    EXPECT_EQ(returns, 1);
    EXPECT_TRUE(FindAll("Card/Image").empty());
  };
  check(Open<UniAuraDetail>(PrefabManager::UniAuraDetail()), "+1.5%");
  check(Open<SummonDetail>(PrefabManager::SummonDetail()), "1.5V");
}

TEST_F(BooksTest, TheSpeciesBookMarksCompleteSeriesAndWhatTheExtractCanBring) {
  // Owning species 1 to 5 completes the first series, which is then drawn with the layout
  // UniBookListComp. Species 2 is at its second stage, so its card has two pages.
  StartInMenu(Player().WithExtract(1).WithUni(1).WithUni(2, 2).WithUni(3).WithUni(4).WithUni(5));
  Tap("BookButton");
  EXPECT_EQ(TextOf("Main/UniBookListComp/SeriesText"), "いそ");
  Tap("Shell1");
  TurnPage();
  EXPECT_EQ(TextOf("Card/Pager/PageText"), "2/2");
  EXPECT_EQ(PictureOf("Main/Image2"), "/uni/uni002_b.png");
  Tap("Return");

  TurnPage();
  EXPECT_EQ(TextOf("Main/UniBookList/NameText2"), "???");
  EXPECT_TRUE(IsSilhouette("Main/UniBookList/Shell2/Image"));
  // Shell numbers count from 0. The mark shows what the extract can bring: the third place of this
  // series, but not the second.
  EXPECT_FALSE(Visible("Main/UniBookList/Chance1"));
  EXPECT_TRUE(Visible("Main/UniBookList/Chance2"));
  Tap("Main/UniBookList/Shell2");
  EXPECT_EQ(TextOf("Name/Text") + TextOf("Card/Count/Text") + TextOf("Reward/Text"), "???0個???えん");
  EXPECT_TRUE(IsSilhouette("Shell/Image"));
  Tap("Return");

  TurnPage();
  EXPECT_FALSE(Visible("Main/UniBookList/Chance0"));
}

TEST_F(BooksTest, AMissingSeriesHasNoNameAndAMissingStageIsTheFirst) {
  StartInMenu(Player().WithUni(3, 3));
  Peer().Next("uni/get_serieses", Answer::Edited([](const JsonValue& reply) {
                // The sea urchin is at stage 3, but with the ranks gone its card falls back to the
                // first stage: one picture and no arrow to a further page.
                reply["serieses"].Clear();
                reply["ranks"].Clear();
              }));
  Tap("BookButton");
  EXPECT_EQ(TextOf("SeriesText"), "");
  Tap("Shell2");
  EXPECT_EQ(TextOf("Name/Text"), "アカうに");
  EXPECT_TRUE(Visible("Shell/Image"));
  EXPECT_FALSE(Visible("Image2") || Visible("Image3") || Visible("Card/Pager/RightArrow"));
  // Two stars stand evenly about the middle, 21 to either side, and the third is hidden.
  EXPECT_EQ(std::pair(Find("Star0").position.x, Find("Star1").position.x), std::pair(-21.f, 21.f));
  EXPECT_FALSE(Visible("Star2"));
}

}  // namespace
}  // namespace urchin::test
