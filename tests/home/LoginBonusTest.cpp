/*
 * Plays the login bonus wheel through the page's buttons and compares three views of it: the nodes
 * on screen, the claims that reached the server peer and the theWorld flag. Every test starts at
 * home with a bonus pending; closing the first message sets the marker going, and GetButton can be
 * tapped once it has stopped. Failures are arranged just before the tap that is to meet them.
 */
#include "home/state/GrowthInfo.h"
#include "platform/DesktopVideo.h"
#include "platform/Platform.h"
#include "support/GameTest.h"

namespace urchin::test {
namespace {

constexpr const char* kClaim = "user/add_login_bonus";

class LoginBonusTest : public GameTest {
 protected:
  static DesktopVideo& Video() { return dynamic_cast<DesktopVideo&>(*Platform::Instance().video); }

  /// Gives the slot that the player sees lit.
  std::string AwaitStop() {
    // The marker is matched to the slots by exact position. One that rests elsewhere gives a text
    // that no claim's num can equal, so the comparison in the test fails.
    WaitUntil([&] { return CanTap("GetButton"); }, 6);
    for (int slot = 0; slot < 8; ++slot) {
      if (Find("Slot" + std::to_string(slot)).position == Find("Wheel/Marker").position) return std::to_string(slot);
    }
    return "between two slots";
  }

  void Spin() {
    StartAtHome(Player().WithLoginBonus());
    CloseDialog();
    AwaitStop();
  }

  // Both halves count: the page's node must be gone, and theWorld, which is set while the page is
  // open, must be cleared again.
  bool IsOver() { return FindAll("LoginBonus").empty() && !GrowthInfo::Instance().theWorld; }
};

TEST_F(LoginBonusTest, TheLitSlotIsClaimedAndAVideoBuysOneMoreSpinOnly) {
  StartAtHome(Player().WithLoginBonus());
  EXPECT_TRUE(GrowthInfo::Instance().theWorld);
  CloseDialog();
  const std::string first = AwaitStop();
  Tap("GetButton");

  // The first video fails and the offer must survive it, since the same YesButton is tapped again.
  // The second video plays, and skipping it still earns the spin.
  Video().fails = true;
  Tap("YesButton");
  Video().fails = false;
  Tap("YesButton");
  Tap("SkipButton");
  const std::string second = AwaitStop();
  Tap("GetButton");

  const auto claims = Peer().Sent(kClaim);
  ASSERT_EQ(claims.size(), 2u);
  EXPECT_EQ(claims[0].at("num"), first);
  EXPECT_EQ(claims[1].at("num"), second);
  // Nothing is tapped after the second claim, so the page has to close without a further offer.
  EXPECT_TRUE(IsOver());
  EXPECT_EQ(TextOf("PresentButton/Count/Text"), "2");
}

TEST_F(LoginBonusTest, TheMarkerHopsAnEvenSixteenToTwentyFourSlotsAndStopsOnTheClaimedOne) {
  for (int spin = 0; spin < 3; ++spin) {
    StartAtHome(Player().WithLoginBonus());
    const auto slotOfMarker = [this] {
      for (int slot = 0; slot < 8; ++slot) {
        if (Find("Slot" + std::to_string(slot)).position == Find("Wheel/Marker").position) return slot;
      }
      // After the first hop, a marker seen off every slot fails the neighbour check below, because
      // (lit + 1) % 8 is never -1. The marker must therefore jump, not slide.
      return -1;
    };
    int lit = slotOfMarker();
    int hops = 0;
    const auto follow = [&] {
      const int now = slotOfMarker();
      if (now == lit) return;
      // The first hop leaves the last stop for a random slot.
      if (hops > 0) {
        // The wheel wraps round: from slot 7 the next is (7 + 1) % 8 = 0.
        EXPECT_EQ(now, (lit + 1) % 8);
      }
      lit = now;
      ++hops;
    };
    WaitUntil([this] { return CanTap("Button"); });
    const Vec2 close = CentreOf(Find("Button"));
    Press(close);
    // Looks once while the button is still down, so that a hop made by then is counted.
    follow();
    Release();
    WaitUntil([&] {
      follow();
      return CanTap("GetButton");
    });
    EXPECT_GE(hops, 16);
    EXPECT_LE(hops, 24);
    EXPECT_EQ(hops % 2, 0);
    Tap("GetButton");
    EXPECT_EQ(Peer().Sent(kClaim).back().at("num"), std::to_string(lit));
  }
}

TEST_F(LoginBonusTest, WithoutAVideoThePageClosesAfterTheFirstPrize) {
  Spin();
  Video().hasVideo = false;
  Tap("GetButton");
  EXPECT_TRUE(IsOver());
}

TEST_F(LoginBonusTest, OnlyCoinIsAbbreviatedAndSurplusPrizesAreLeftOut) {
  Peer().Next("top/top", Answer::Edited([](const JsonValue& reply) {
                // A JsonValue refers to shared data: changing this const copy changes the reply
                // itself.
                const JsonValue prizes = reply["login_bonus"];
                prizes[0].Set("count", "12000");
                prizes[1].Set("count", "12000");
                prizes.Add(prizes[0]);
              }));
  Spin();
  // Both prizes count 12000, but only the coin is shortened, to 12000 / 10000 = 1.2万.
  EXPECT_EQ(TextOf("Slot0/Text"), "×12000");
  EXPECT_EQ(TextOf("Slot1/Text"), "×1.2万");
}

TEST_F(LoginBonusTest, AFailedClaimCanBeRepeated) {
  Spin();
  Peer().Next(kClaim, Answer::CutOff());
  Tap("GetButton");
  CloseDialog();
  Tap("GetButton");
  Tap("NoButton");
  EXPECT_TRUE(IsOver());
  // The claim was sent twice, yet the box must hold a single present.
  EXPECT_EQ(AskServer("present/gets")["presents"].Count(), 1);
}

TEST_F(LoginBonusTest, ThePageCanBeLeftOnceAClaimHasFailed) {
  Spin();
  EXPECT_FALSE(CanTap("LoginBonus/Return"));
  Peer().Next(kClaim, Answer::Status(500));
  Tap("GetButton");
  TapText("いいえ");
  Tap("LoginBonus/Return");
  EXPECT_TRUE(IsOver());
}

TEST_F(LoginBonusTest, AnErrorOverTheFirstMessageDoesNotKeepTheWheelFromStarting) {
  StartAtHome(Player().WithLoginBonus());
  Peer().Next("quest/test", Answer::CutOff());
  Shell().Service("quest/test", {}, {});
  Settle();
  CloseDialog();
  // Two messages lie on top of each other, the error and the wheel's own, so two are closed.
  CloseDialog();
  EXPECT_NO_THROW(AwaitStop());
}

}  // namespace
}  // namespace urchin::test
