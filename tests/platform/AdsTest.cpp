#include <set>

#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "framework/ads/MyAd.h"
#include "platform/DesktopAdNetwork.h"
#include "platform/Platform.h"
#include "support/GameTest.h"

namespace urchin::test {
namespace {

struct AdsTest : GameTest {
  AdsTest() { Start(); }

  // An interstitial comes up on the return to the game, and the short wait gives it time to
  // appear.
  void LeaveAndReturn() {
    Pause();
    Resume();
    Wait(0.3f);
  }
};

// Writes the address into a string of the test, because Platform takes ownership of the opener
// itself.
struct RecordedUrls : UrlOpener {
  explicit RecordedUrls(std::string& last) : last(last) {}
  void Open(const std::string& url) override { last = url; }

  std::string& last;
};

TEST_F(AdsTest, EachBannerKeepsToItsStripAndHidesOnItsOwn) {
  Shell().HideBanner();
  // Shown twice but hidden once below: showing is not counted, so a single HideBanner must do.
  for (int i = 0; i < 2; ++i) Shell().ShowBanner();
  Shell().ShowMyAd();
  const auto strip = [this](const char* name) { return Find(name).WorldTransform().Bounds(Find(name).LocalRect()); };
  EXPECT_EQ(strip("MainBanner"), (Rect{{-320, -568}, {320, -508}}));
  EXPECT_EQ(strip("MenuBanner"), (Rect{{-320, 518}, {320, 568}}));
  Shell().HideBanner();
  EXPECT_FALSE(Visible("MainBanner"));
  EXPECT_TRUE(Visible("MenuBanner"));
}

TEST_F(AdsTest, OneInterstitialBlocksTheGameUntilItIsClosed) {
  LeaveAndReturn();
  // A second return while one is open must not stack another, as one tap on CloseButton has to
  // clear the way.
  LeaveAndReturn();
  EXPECT_TRUE(Shell().existInterstitial);
  EXPECT_FALSE(CanTap("TapArea"));
  Tap("CloseButton");
  EXPECT_FALSE(Shell().existInterstitial);
  EXPECT_TRUE(CanTap("TapArea"));
}

TEST_F(AdsTest, NoInterstitialWhenSwitchedOffOrFailing) {
  Shell().SetIsEnabledAd(false);
  LeaveAndReturn();
  Shell().SetIsEnabledAd(true);
  // Advertisements are on again here, so this time it is the network's failure that must leave
  // nothing behind.
  dynamic_cast<DesktopAdNetwork&>(*Platform::Instance().ads).fails = true;
  LeaveAndReturn();
  EXPECT_FALSE(Visible("Interstitial"));
  EXPECT_FALSE(Shell().existInterstitial);
}

TEST_F(AdsTest, AVideoReportsOnceHowItEnded) {
  std::vector<VideoResult> results;
  RewardedVideo& video = *Platform::Instance().video;
  const auto show = [&] { video.Show([&](VideoResult result) { results.push_back(result); }); };
  show();
  EXPECT_FALSE(video.IsReady());
  EXPECT_FALSE(CanTap("TapArea"));
  Tap("SkipButton");
  show();
  Wait(6);
  // The first video was skipped and the second ran out within the 6 seconds. Exactly two entries
  // prove that neither reported twice.
  EXPECT_EQ(results, (std::vector{VideoResult::Skipped, VideoResult::Finished}));
  EXPECT_TRUE(CanTap("TapArea"));
}

TEST_F(AdsTest, HouseAdsTakeTurnsAndOpenTheLinkInView) {
  std::string opened;
  Platform::Instance().urls = std::make_unique<RecordedUrls>(opened);
  Node& node =
      Build(R"(<Node size="200"><Canvas order="9"/><RawImage/><MyAd/><Button onClick="MyAd.OnClick"/></Node>)");
  const JsonValue ads = JsonValue::MakeArray();
  for (const std::string file : {"/uni/uni001.png", "/uni/uni002.png", "/uni/uni003.png"}) {
    ads.Add(JsonValue::MakeObject({{"filename", file}, {"ios_url", ""}, {"android_url", "link" + file}}));
  }
  node.Get<MyAd>().Init(ads);
  node.Get<MyAd>().Show();
  std::set<std::string> seen;
  for (int turn = 0; turn < 3; ++turn) {
    Tap(node);
    // The texture's name is the file name of the picture in view, so this ties the opened link to
    // what the player sees.
    EXPECT_EQ(opened, "link" + node.Get<RawImage>().texture->Name());
    seen.insert(opened);
    Wait(MyAd::wait);
  }
  // Three turns with three different links: none repeats before all have been shown.
  EXPECT_EQ(seen.size(), 3);
  node.Get<MyAd>().Dispose();
  EXPECT_FALSE(node.IsActive());
}

TEST_F(AdsTest, TheDesktopOpensNothingButWebAddresses) {
  Platform::Instance().urls->Open("/no/such/program");
  EXPECT_TRUE(Logged("not a web address"));
}

}  // namespace
}  // namespace urchin::test
