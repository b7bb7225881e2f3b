/*
 * Checks how data is read, converted and stored: JSON records, narrowing, dates, forms, settings,
 * folder locks and pictures. The plain tests need no engine, while those on StorageTest use its
 * data folder, resources and window. Failures are tested by type and often by message, because the
 * player or maintainer has to learn from it which key or path was at fault.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/core/JsonValue.h"
#include "engine/core/Numbers.h"
#include "engine/net/Form.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/Settings.h"
#include "support/EngineTest.h"

namespace urchin::test {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;
using StorageTest = EngineTest;

TEST(JsonValueTest, KeepsKeyOrderSharesRecordsAndReadsNumbersFromText) {
  const JsonValue reply = JsonValue::Parse(R"({"z":"12","a":[{"hp":5000000000}],"m":1.5})");
  EXPECT_EQ(reply["z"].Int(), 12);
  EXPECT_EQ(reply["a"][0]["hp"].Text(), "5000000000");
  const JsonValue before = reply.Clone();
  // This is a handle to the record inside reply, not a copy, so the change below shows in reply.
  // The clone made before it keeps the old number.
  const JsonValue record = reply["a"][0];
  record.Set("hp", "うに");
  EXPECT_EQ(reply.ToJson(), R"({"z":"12","a":[{"hp":"うに"}],"m":1.5})");
  // 5,000,000,000 does not fit in 32 bits, hence Long.
  EXPECT_EQ(before["a"][0]["hp"].Long(), 5'000'000'000);
}

TEST(JsonValueTest, ABadReadNamesTheKey) {
  const JsonValue reply = JsonValue::Parse(R"({"user":{"coin":"12x","big":5000000000},"list":[]})");
  EXPECT_THAT([&] { reply["user"]["money"]; }, ThrowsMessage<JsonError>(HasSubstr(R"("user" lacks the key "money")")));
  EXPECT_THAT([&] { reply["user"]["coin"].Int(); }, ThrowsMessage<JsonError>(HasSubstr("coin")));
  // Too large for an int is an error here, not a value cut down to fit.
  EXPECT_THROW(reply["user"]["big"].Int(), JsonError);
  EXPECT_THROW(reply["list"][0], JsonError);
  EXPECT_THROW(JsonValue::Parse("<html>"), JsonError);
  // Nesting this deep has to end in an ordinary error instead of exhausting the stack.
  EXPECT_THROW(JsonValue::Parse(std::string(100'000, '[') + std::string(100'000, ']')), JsonError);
}

TEST(NumbersTest, NarrowingStopsAtTheLimits) {
  EXPECT_EQ(Saturate<int>(int64_t{1} << 40), INT32_MAX);
  // This float is exactly 2 to the power 31, one more than the largest int, and a float cannot
  // hold that largest int itself.
  EXPECT_EQ(Saturate<int>(2147483648.f), INT32_MAX);
  EXPECT_EQ(Saturate<int64_t>(-INFINITY), INT64_MIN);
  // NaN lies on neither side of the limits, so it gets a value of its own, 0.
  EXPECT_EQ(Saturate<int>(NAN), 0);
}

TEST(DateTimeTest, CountsTicksFromTheYearOne) {
  EXPECT_EQ(DateTime::Of(1, 1, 1).ticks, 0);
  // A tick is 100 nanoseconds, so the one second past midnight adds the 10,000,000 at the end.
  EXPECT_EQ(DateTime::Of(2000, 1, 1, 0, 0, 1).ticks, 630'822'816'010'000'000);
  // 2025 is not a leap year, and the date must be refused rather than roll over into March.
  EXPECT_THROW(DateTime::Of(2025, 2, 29), Error);
}

TEST(FormTest, EncodesFieldsInOrderAndEscapesThem) {
  Form form{{"name", "う &="}, {"count", 1}};
  // Setting an existing field changes it in its place. A space is encoded as %20, not as a plus
  // sign.
  form.Set("count", -12);
  EXPECT_EQ(form.Encode(), "name=%E3%81%86%20%26%3D&count=-12");
}

TEST_F(StorageTest, SettingsSurviveARestartAndDamagedLines) {
  Engine::Instance().GetSettings().SetInt("sound", 2);
  StopEngine();
  const std::filesystem::path file = DataFolder() / "settings.txt";
  // Written while the engine is stopped, so that the next start reads it. One line has no equals
  // sign and the other no number; both must be skipped without losing the good line after them.
  WriteFileAtomically(file, "junk\nbuild=x\n" + ReadFile(file).value());
  StartEngine();
  EXPECT_EQ(Engine::Instance().GetSettings().GetInt("sound"), 2);
  EXPECT_FALSE(Engine::Instance().GetSettings().HasKey("build"));
}

TEST_F(StorageTest, AFolderIsClaimedByOneAtATime) {
  std::optional<FolderLock> first(DataFolder());
  // The claim also holds against a second one from the same process.
  EXPECT_THAT([&] { FolderLock second(DataFolder()); }, ThrowsMessage<CannotStart>(HasSubstr("もう一つのうに献上")));
  // Destroying the lock gives the folder free again.
  first.reset();
  EXPECT_NO_THROW(FolderLock{DataFolder()});
}

TEST_F(StorageTest, AFolderThatCannotBeClaimedIsNamedWithWhatToDo) {
  namespace fs = std::filesystem;
  const fs::path file = DataFolder() / "file";
  WriteFileAtomically(file, "");
  const fs::path locked = DataFolder() / "locked";
  create_directories(locked / "lock");  // Even root cannot write to that, as it can to a read-only file.
  const fs::path claimed = DataFolder() / "claimed";
  // Held to the end of the test, since the last of these cases needs the folder to be taken.
  const FolderLock claim(claimed);
  struct Case {
    fs::path folder;
    std::string says;
  };
  // In the first case the parent is a file, so the folder cannot be created; in the second the
  // chosen path itself is a file.
  std::vector<Case> cases = {
      {file / "game", fmt::format("データフォルダ {} に書き込めません。", (file / "game").string())},
      {file, fmt::format("データフォルダに選んだ {} はファイルです。", file.string())},
      {locked, fmt::format("ファイル {} に書き込めません。", (locked / "lock").string())},
      {claimed, fmt::format("同じデータフォルダ {} を使っています。", claimed.string())},
  };
  // Root is not stopped by permission bits, so these two cases would wrongly succeed for it.
  if (geteuid() != 0) {
    const fs::path readOnly = DataFolder() / "read-only";
    const fs::path readOnlyLock = DataFolder() / "read-only-lock";
    WriteFileAtomically(readOnlyLock / "lock", "");
    // Changed after the file is written, as it could not be written afterwards.
    permissions(readOnlyLock / "lock", fs::perms::owner_read);
    create_directories(readOnly);
    // Reading and entering stay allowed, so the sole obstacle is creating the lock file.
    permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
    cases.push_back({readOnly, fmt::format("データフォルダ {} に書き込めません。", readOnly.string())});
    cases.push_back({readOnlyLock, fmt::format("ファイル {} に書き込めません。", (readOnlyLock / "lock").string())});
  }
  for (const Case& expected : cases) {
    EXPECT_THAT([&] { FolderLock{expected.folder}; }, ThrowsMessage<CannotStart>(HasSubstr(expected.says)))
        << expected.folder;
  }
}

TEST_F(StorageTest, OnlyWholePicturesDecode) {
  const std::string png = ReadFile(Resources::Instance().Folder() / "Images/Kit/Ribbon.png").value();
  EXPECT_EQ(Texture::Decode(png, "")->Size(), (Vec2{240, 80}));
  // Decode answers a damaged picture with null, whereas FromFile below throws.
  EXPECT_FALSE(Texture::Decode(png.substr(0, png.size() / 2), ""));
  EXPECT_FALSE(Texture::Decode("<html>", ""));
}

TEST_F(StorageTest, APictureOnDiskKnowsItsSizeBeforeItIsDecoded) {
  const std::filesystem::path folder = Resources::Instance().Folder() / "Images";
  EXPECT_EQ(Texture::FromFile(folder / "Back/Deep.jpg", "")->Size(), (Vec2{640, 1136}));
  EXPECT_EQ(Texture::FromFile(folder / "Kit/Ribbon.png", "")->Size(), (Vec2{240, 80}));
  const std::filesystem::path cut = DataFolder() / "cut.jpg";
  WriteFileAtomically(cut, ReadFile(folder / "Back/Deep.jpg").value().substr(0, 20));
  // The error comes from FromFile itself, because it reads the size on opening and 20 bytes do not
  // yield one.
  EXPECT_THROW(Texture::FromFile(cut, ""), Error);
}

TEST_F(StorageTest, APrefetchedPictureReachesTheCardOnceDecodedWithoutBeingDrawn) {
  const std::filesystem::path folder = Resources::Instance().Folder() / "Images/Back";
  const auto jpeg = Texture::FromFile(folder / "Deep.jpg", "");
  const auto png = Texture::FromFile(folder / "Reef.png", "");
  jpeg->Prefetch();
  png->Prefetch();
  // Dropped while it decodes, a picture leaves nothing behind for the next upload to touch.
  Texture::FromFile(folder / "Shore.png", "")->Prefetch();
  // Whether a picture is opaque is known once it has been uploaded.
  for (int tries = 0; tries < 500 && !(jpeg->IsOpaque() && png->IsOpaque()); ++tries) {
    Texture::UploadPrefetched(Engine::Instance().GetWindow());
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(jpeg->IsOpaque());
  EXPECT_TRUE(png->IsOpaque());
}

}  // namespace
}  // namespace urchin::test
