/*
 * Opens the reward dialogs over the field and checks what they show, whether they stop the field's
 * time and how a video offer ends. The fixture begins at the title with a player, counts the calls
 * of the close callback and reads the shared GrowthInfo, where theWorld is set while time stands
 * still. However a dialog ends, the callback must have run once and the field must be growing
 * again.
 */
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "framework/data/DBManager.h"
#include "framework/ui/Alert.h"
#include "home/state/GrowthInfo.h"
#include "platform/DesktopVideo.h"
#include "platform/Platform.h"
#include "support/GameTest.h"

namespace urchin::test {
namespace {

// The rarity is what the tests vary: 2 brings the video offer in the dialog for a new god, 0 does
// not.
JsonValue Record(int rare) {
  return JsonValue::MakeObject(
      {{"name", "えびす様"}, {"description", "福の神"}, {"filename", "/gods/gods01.png"}, {"rare", rare}});
}

struct RewardDialogTest : GameTest {
  RewardDialogTest() { StartAtTitle(Player()); }

  static GrowthInfo& Field() { return GrowthInfo::Instance(); }
  static DesktopVideo& Video() { return dynamic_cast<DesktopVideo&>(*Platform::Instance().video); }
  std::string PictureOf(std::string_view path) const { return Find(path).Get<RawImage>().texture->Name(); }

  void ShowUni(int type = 0) {
    Alert::ShowGetUni(type, "バフンうに", "1500", "まるい", "/uni/uni002", onClosed);
    Settle();
  }
  // The reply is queued before the taps, because the end of the video sends user/add_gods. Time
  // must stay stopped while the video runs.
  void WatchVideo(const Answer& reply) {
    Peer().Next("user/add_gods", reply);
    Tap("AdsButton");
    EXPECT_TRUE(Field().theWorld);
    Tap("SkipButton");
  }
  // Expects a count of exactly 1, so a test that opens several dialogs has to reset closed before
  // each.
  void ExpectTheFieldToGoOn() const {
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Field().theWorld);
    EXPECT_TRUE(Field().isGrowth);
  }

  int closed = 0;
  Action onClosed = [this] { ++closed; };
};

TEST_F(RewardDialogTest, ANewSpeciesStopsTheFieldUntilItIsClosed) {
  ShowUni(2);
  EXPECT_EQ(TextOf("RewardText"), "報酬：1500えん");
  EXPECT_EQ(PictureOf("Shell"), "Images/Uni/Shell/Shell2");
  // The name was passed as /uni/uni002, and the dialog adds the .png itself.
  EXPECT_EQ(PictureOf("Shell/Image"), "/uni/uni002.png");
  EXPECT_TRUE(Field().theWorld);
  CloseDialog();
  ExpectTheFieldToGoOn();
}

TEST_F(RewardDialogTest, OnlyRareGodsAndDiscoveriesCarryTheOffer) {
  // hasOffer says whether the video button can be tapped, stopsTime whether theWorld is set while
  // the dialog is open. The last two dialogs do neither, even for a god of rarity 2.
  const struct {
    std::function<void()> show;
    bool hasOffer;
    bool stopsTime;
  } cases[] = {
      {[&] { Alert::ShowGetGods(Record(0), onClosed); }, false, true},
      {[&] { Alert::ShowGetGods(Record(2), onClosed); }, true, true},
      {[&] { Alert::ShowGetMaterial("こんぶ", "福の神", "/gods/gods01.png", onClosed); }, true, true},
      {[&] { Alert::ShowCallGods(Record(2), onClosed); }, false, false},
      {[&] { Alert::ShowUpgradeExtract(Record(2), onClosed); }, false, false},
  };
  for (const auto& [show, hasOffer, stopsTime] : cases) {
    closed = 0;
    show();
    Settle();
    EXPECT_EQ(TextOf("DescriptionText"), "福の神");
    EXPECT_EQ(PictureOf("Image"), "/gods/gods01.png");
    EXPECT_EQ(CanTap("AdsButton"), hasOffer);
    EXPECT_EQ(Field().theWorld, stopsTime);
    CloseDialog();
    ExpectTheFieldToGoOn();
  }
}

TEST_F(RewardDialogTest, ACompletedSeriesShowsEachOfItsSpecies) {
  for (const int type : {0, 1, 2}) {
    // One bound value fills three places: type 1 gives the name うに1 and the file /uni/uni011,
    // whose picture is checked below.
    DBManager::Set(
        "INSERT INTO BaseUni (series, type, name, filename) VALUES (4, ?1, 'うに' || ?1, '/uni/uni01' || ?1)", {type});
  }
  Field().seriesNames[4] = "くだもの";
  Alert::ShowSeries(DBManager::Get("SELECT * FROM BaseUni"), onClosed);
  Wait(1);
  EXPECT_EQ(TextOf("SeriesText"), "くだもの");
  EXPECT_EQ(TextOf("NameText2"), "うに2");
  EXPECT_EQ(PictureOf("Shell1"), "Images/Uni/Shell/Shell1");
  EXPECT_EQ(PictureOf("Shell1/Image"), "/uni/uni011.png");
  CloseDialog();
  ExpectTheFieldToGoOn();
}

TEST_F(RewardDialogTest, AVideoCanWinMoney) {
  ShowUni();
  WatchVideo(Answer::Json(R"({"is_got":"0","got_coin":"1","coin":"12345"})"));
  EXPECT_EQ(Peer().Sent("user/add_gods").at(0).at("otohime"), "1");
  EXPECT_EQ(Shell().Coin, 12345);
  // The reply grants no god but money. Its coin is the new balance, sent as text, and the message
  // shortens 12345 to 1.2 times ten thousand.
  EXPECT_TRUE(Shows("1.2万えんゲット！"));
  ExpectTheFieldToGoOn();
}

TEST_F(RewardDialogTest, AGodWonByVideoInheritsTheCallback) {
  ShowUni();
  WatchVideo(Answer::Json(JsonValue::MakeObject({{"is_got", "1"}, {"gods", Record(0)}}).ToJson()));
  EXPECT_EQ(TextOf("NameText"), "えびす様");
  // The god's dialog takes over the callback, so the count is still 0 and time still stopped until
  // that dialog is closed too.
  EXPECT_EQ(closed, 0);
  EXPECT_TRUE(Field().theWorld);
  CloseDialog();
  ExpectTheFieldToGoOn();
}

TEST_F(RewardDialogTest, AFailedRequestEndsTheOffer) {
  ShowUni();
  WatchVideo(Answer::Refusal("だめ"));
  // Closing the refusal is enough; the first dialog does not come back to be closed as well.
  CloseDialog();
  ExpectTheFieldToGoOn();
}

TEST_F(RewardDialogTest, NoVideoKeepsTheDialogAndAFailedOneEndsTheOffer) {
  ShowUni();
  // With no video to show, the tap leaves the dialog open and the offer can be tried again. A
  // video that fails closes the dialog, runs the callback and sends no request.
  Video().hasVideo = false;
  Tap("AdsButton");
  EXPECT_TRUE(Shows("バフンうに"));
  Video().hasVideo = true;
  Video().fails = true;
  Tap("AdsButton");
  EXPECT_FALSE(Shows("バフンうに"));
  EXPECT_TRUE(Peer().Sent("user/add_gods").empty());
  ExpectTheFieldToGoOn();
}

}  // namespace
}  // namespace urchin::test
