/*
 * Checks which track the sound player remembers, how many plays of an effect may overlap and how
 * downloaded effects are stored. Every test starts the game and works on the one shared
 * SocialSound, so it begins with the state that the start leaves.
 */
#include "framework/sound/SocialSound.h"

#include "engine/audio/AudioClip.h"
#include "engine/storage/Files.h"
#include "framework/ui/PrefabManager.h"
#include "support/GameTest.h"

namespace urchin::test {
namespace {

struct SocialSoundTest : GameTest {
  SocialSoundTest() { Start(); }

  static SocialSound& Sound() { return SocialSound::Instance(); }
};

TEST_F(SocialSoundTest, ThePreviousTrackCanBeResumed) {
  // The repeated mamushi must not count as a change, or it would become its own predecessor and
  // main could not be resumed. Resuming swaps the two names.
  for (const char* key : {"main", "mamushi", "mamushi"}) Sound().Play(key);
  Sound().Play(Sound().PreSoundName());
  EXPECT_EQ(Sound().SoundName(), "main");
  EXPECT_EQ(Sound().PreSoundName(), "mamushi");
  Sound().Stop();
  EXPECT_FALSE(Sound().IsMusicPlaying());
  // The stopped track has the name that is asked for now; this must not keep Play from starting
  // it.
  Sound().Play("main");
  EXPECT_TRUE(Sound().IsMusicPlaying());
}

TEST_F(SocialSoundTest, SwitchedOffItOnlyRecordsTheTrack) {
  Sound().SetIsEnabled(false);
  Sound().Stop();
  Sound().Play("heaven");
  Sound().PlaySe("button");
  EXPECT_EQ(Sound().SoundName(), "heaven");
  EXPECT_FALSE(Sound().IsMusicPlaying());
  EXPECT_EQ(Sound().PlayingCount("button"), 0);
}

TEST_F(SocialSoundTest, TenPlaysOfAnEffectSoundAtOnceAndALoopHoldsItsPlace) {
  const auto length = static_cast<float>(PrefabManager::SeGet()->Length());
  Sound().PlaySe("get", 3);
  // The loop takes one of ten places, so nine of these twelve plays are heard. After 2.5 lengths
  // the nine are over and the loop is in its third round; at 3.5 it has ended too.
  for (int i = 0; i < 12; ++i) Sound().PlaySe("get");
  EXPECT_EQ(Sound().PlayingCount("get"), 10);
  Wait(length * 2.5f);
  EXPECT_EQ(Sound().PlayingCount("get"), 1);
  Wait(length);
  EXPECT_EQ(Sound().PlayingCount("get"), 0);
}

TEST_F(SocialSoundTest, ABatchIsDownloadedOnceAndGoesOnPastAMissingFile) {
  // The peer answers only below the game's base address.
  SocialConfig::Instance().soundHost = Peer().BaseUrl() + "sounds";
  const std::string served = "sounds/tvb/data/sound/se/new.wav";
  const std::string wav = ReadFile(InstallFolder() / "assets/Sounds/SE/Get.wav").value();
  Peer().Next(served, Answer::Status(200, wav));
  // Both batches name the same files, yet the peer must see one request for the served one. The
  // missing file comes first and must not keep the rest or the callback from following.
  for (int batch = 0; batch < 2; ++batch) {
    bool isDone = false;
    Sound().LoadAllSe({{"lost", "lost.wav"}, {"new", "se/new.wav"}}, [&] { isDone = true; });
    WaitUntil([&] { return isDone; });
  }
  Sound().PlaySe("lost");
  Sound().PlaySe("new");
  EXPECT_EQ(Sound().PlayingCount("lost"), 0);
  EXPECT_EQ(Sound().PlayingCount("new"), 1);
  EXPECT_EQ(Peer().Sent(served).size(), 1);
  // The slash in se/new.wav becomes three underscores. Comparing inside EXPECT_TRUE keeps a
  // failure from printing the whole sound file.
  EXPECT_TRUE(ReadFile(DataFolder() / "sound/se___new.wav") == wav);
}

}  // namespace
}  // namespace urchin::test
