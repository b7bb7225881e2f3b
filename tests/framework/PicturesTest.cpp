/*
 * Runs the picture loaders in a started game against a scripted peer and checks what is
 * downloaded, cached on disk, kept decoded and shown. The fixture builds cells that hold one image
 * beside the three loaders, and counts the downloads of one picture. Loads end some frames after
 * they begin, so the tests wait for a callback or let the game settle before they look. Special
 * answers are queued on the peer before the load that is to meet them.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/render/Texture.h"
#include "engine/storage/Files.h"
#include "framework/data/ImageLoader2.h"
#include "framework/data/PictureCache.h"
#include "framework/data/TextureLoader.h"
#include "framework/ui/PictureChain.h"
#include "support/GameTest.h"

namespace urchin::test {
namespace {

const std::string kUni = "/uni/uni001.png";

struct PicturesTest : GameTest {
  PicturesTest() { Start(); }

  Node& Cell() { return Build("<Node><RawImage/><ImageLoader/><ImageLoader2/><TextureLoader/></Node>"); }
  // Uses a new cell for each call. The callback runs after a failed load too, so the returned
  // image is in its final state either way; callers check IsEnabled() to tell the two apart.
  RawImage& Load(const std::string& fileName) {
    Node& cell = Cell();
    bool hasEnded = false;
    // The callback writes to a local variable by reference, so the wait has to come before the
    // return.
    cell.Get<ImageLoader>().Load(fileName, [&](RawImage&) { hasEnded = true; });
    WaitUntil([&] { return hasEnded; });
    return cell.Get<RawImage>();
  }
  size_t Downloads() { return Peer().Sent("data" + kUni).size(); }
};

TEST_F(PicturesTest, APictureIsDownloadedOnceAndShared) {
  const RawImage& first = Load(kUni);
  ASSERT_TRUE(first.IsEnabled());
  // In the cache name each slash becomes three underscores and .bytes is added: /uni/uni001.png
  // gives ___uni___uni001.png.bytes.
  EXPECT_TRUE(exists(DataFolder() / "cache/___uni___uni001.png.bytes"));
  TextureLoader& loader = Cell().Get<TextureLoader>();
  loader.Load(kUni);
  Step(2);
  // A different loader in a second cell must end up with the very same texture object, not an
  // equal copy.
  EXPECT_EQ(loader.texture2d, first.texture);

  Restart();
  EXPECT_EQ(Load(kUni).texture->Size(), (Vec2{256, 256}));
  EXPECT_EQ(Downloads(), 1);
  // Without the folder the next load asks the peer again, although the picture has just been
  // decoded, so the count goes from 1 to 2.
  remove_all(PictureCache::Folder());
  Load(kUni);
  EXPECT_EQ(Downloads(), 2);
}

TEST_F(PicturesTest, TheLatestPicturesStayDecodedWhenNoOneShowsThem) {
  const auto showAndClose = [&](const std::string& fileName) {
    RawImage& image = Load(fileName);
    // A weak pointer watches the texture without keeping it alive, so it expires when the cache
    // lets go as well.
    std::weak_ptr<Texture> picture = image.texture;
    image.node().Destroy();
    Step();
    return picture;
  };
  const std::weak_ptr<Texture> first = showAndClose(kUni);
  ASSERT_FALSE(first.expired());
  EXPECT_EQ(showAndClose(kUni).lock(), first.lock());
  for (size_t other = 2; other <= PictureCache::kKeptPictures; ++other) {
    showAndClose(fmt::format("/uni/uni{:03}.png", other));
    EXPECT_FALSE(first.expired()) << other;
  }
  // The loop stops at kKeptPictures, with uni001 counted as the first. This name has to lie beyond
  // the loop: with a limit of 33 or more it would be a repeat and push nothing out.
  showAndClose("/uni/uni033.png");
  EXPECT_TRUE(first.expired());
}

TEST_F(PicturesTest, ASceneChangeLetsTheKeptPicturesGo) {
  RawImage& image = Load(kUni);
  const std::weak_ptr<Texture> picture = image.texture;
  image.node().Destroy();
  Step();
  ASSERT_FALSE(picture.expired());
  SceneTree::Instance().LoadScene("Title");
  Settle();
  EXPECT_TRUE(picture.expired());
}

TEST_F(PicturesTest, WhatIsNoPictureIsNeitherShownNorCached) {
  // The second answer has a good status but a body that is no image, so the status alone must not
  // decide what is cached.
  for (const Answer& answer : {Answer::Status(404), Answer::Status(200, "<html>")}) {
    Peer().Next("data" + kUni, answer);
    EXPECT_FALSE(Load(kUni).IsEnabled());
    EXPECT_FALSE(exists(PictureCache::FileOf(kUni)));
  }
}

TEST_F(PicturesTest, ASpoiltCacheFileIsFetchedAgain) {
  WriteFileAtomically(PictureCache::FileOf(kUni), "half a pict");
  EXPECT_TRUE(Load(kUni).IsEnabled());
  EXPECT_EQ(ReadFile(PictureCache::FileOf(kUni)), ReadFile(InstallFolder() / "content/pictures/uni/uni001.png"));
}

TEST_F(PicturesTest, NoFileNameLeavesTheCacheFolder) {
  // The fourth name is built with its length, so it holds a NUL after the two dots. Going through
  // c_str() cuts a result at its first NUL, as a file system call would. The parent must be the
  // cache folder itself, so a subfolder would fail as well.
  for (const std::string& name : std::vector<std::string>{"../../marobel.db", "/etc/passwd", "..", {"..\0", 3}, ""}) {
    EXPECT_EQ(std::filesystem::path(PictureCache::FileOf(name).c_str()).lexically_normal().parent_path(),
              PictureCache::Folder());
  }
}

TEST_F(PicturesTest, AClosedPageLeavesNoFileAndGetsNoCallback) {
  // Holding the answer keeps the download open while the cell is destroyed; Release then lets it
  // arrive with no cell left to take it.
  Peer().Next("data" + kUni, Answer::Held());
  Node& cell = Cell();
  cell.Get<ImageLoader>().Load(kUni, [](RawImage&) { ADD_FAILURE(); });
  cell.Destroy();
  Step(2);
  Peer().Release();
  Settle();
  EXPECT_FALSE(exists(PictureCache::FileOf(kUni)));
}

TEST_F(PicturesTest, OfTwoLoadsOnOnePictureEachIsCachedAndCalledBackAndTheLaterOneIsShown) {
  const std::string later = "/uni/uni002.png";
  Peer().Next("data" + kUni, Answer::Held());
  ImageLoader& loader = Cell().Get<ImageLoader>();
  std::vector<std::string> ended;
  for (const std::string& name : {kUni, later}) {
    loader.Load(name, [&ended, name](RawImage&) { ended.push_back(name); });
  }
  // The first picture is held back, so the second load ends first. When the first one arrives late
  // it is still cached and called back, but must not replace the newer picture.
  WaitUntil([&] { return !ended.empty(); });
  Peer().Release();
  WaitUntil([&] { return ended.size() == 2; });
  EXPECT_EQ(ended, (std::vector{later, kUni}));
  EXPECT_TRUE(exists(PictureCache::FileOf(kUni)));
  EXPECT_TRUE(exists(PictureCache::FileOf(later)));
  const RawImage& image = loader.node().Get<RawImage>();
  EXPECT_TRUE(image.IsEnabled());
  EXPECT_EQ(image.texture->Name(), later);
}

TEST_F(PicturesTest, TheUncachedLoaderKeepsItsPictureWhenADownloadFails) {
  Node& cell = Cell();
  int ended = 0;
  for (const std::string& name : {kUni, kUni, std::string("/missing.png")}) {
    cell.Get<ImageLoader2>().Load(name, [&](RawImage&) { ++ended; });
    Settle();
  }
  EXPECT_EQ(ended, 3);
  // Downloads() counts uni001 alone, so two loads of it make 2: this loader keeps no file to
  // answer the second from.
  EXPECT_EQ(Downloads(), 2);
  EXPECT_EQ(cell.Get<RawImage>().texture->Name(), kUni);
  EXPECT_FALSE(exists(PictureCache::Folder()));
}

TEST_F(PicturesTest, AChainGoesOnPastLostCellsAndThroughARestart) {
  PictureChain chain;
  std::vector<std::string> events;
  const auto add = [&](const std::string& fileName) -> Node& {
    Node& cell = Cell();
    // The file name is captured by value, because the callback runs long after the caller's
    // temporary string has gone.
    chain.Add(cell.Get<ImageLoader>(), fileName, [&events, fileName](RawImage&) { events.push_back(fileName); });
    return cell;
  };
  Peer().Next("data" + kUni, Answer::Held());
  Node& loading = add(kUni);
  Node& waiting = add("/uni/uni002.png");
  add("/missing.png");
  chain.Start([&] { events.emplace_back("first run done"); });
  Step(5);
  // The held first cell blocks the two behind it, so five steps bring no event, not even from the
  // missing file.
  EXPECT_TRUE(events.empty());

  loading.Destroy();
  waiting.Destroy();
  add("/uni/uni003.png");
  // One cell was lost during its load and one before its turn; neither reports. The second Start
  // replaces the first run's end callback, so "first run done" does not appear, while the failed
  // picture still counts as ended.
  chain.Start([&] { events.emplace_back("done"); });
  WaitUntil([&] { return !chain.IsLoading(); });
  EXPECT_THAT(events, ::testing::ElementsAre("/missing.png", "/uni/uni003.png", "done"));
}

}  // namespace
}  // namespace urchin::test
