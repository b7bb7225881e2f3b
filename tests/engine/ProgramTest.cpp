/*
 * Starts the executable as a child process and judges it from outside, by its output and its exit
 * status. Tests with a running game wait for a known piece of output before they send a signal or
 * start a rival, so that they meet the game in a known state. Within a test the launches share one
 * data folder, which is how a second copy, a damaged save or a held file reaches the next game.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include <csignal>
#include <optional>

#include "engine/storage/Files.h"
#include "support/ChildProcess.h"
#include "support/EngineTest.h"
#include "support/LockedFile.h"

namespace urchin::test {
namespace {

using ::testing::HasSubstr;

/// Runs the real executable.
class ProgramTest : public EngineTest {
 protected:
  // The default driver needs no screen. A test that wants the window to fail passes the name of
  // another one.
  ChildProcess Launch(std::vector<std::string> arguments, const std::string& videoDriver = "dummy") {
    arguments.insert(arguments.begin(), {"--data-dir", DataFolder() / "game"});
    // Without a display, a refusal is said on the terminal alone and leaves no window waiting for a click.
    return {"urchin",
            std::move(arguments),
            {"SDL_VIDEODRIVER=" + videoDriver, "SDL_AUDIODRIVER=none", "DISPLAY=", "WAYLAND_DISPLAY="}};
  }
};

TEST_F(ProgramTest, RunsSilentWithoutASoundDeviceRefusesASecondCopyAndLeavesCleanlyOnASignal) {
  WriteFileAtomically(DataFolder() / "game.conf", "debug = true\nsize = \"320x568\"\n");
  // The second round starts in the folder that the first game has just left, so it also shows that
  // an ending by signal does not leave the folder taken.
  for (const int signal : {SIGINT, SIGTERM}) {
    ChildProcess game = Launch({"--config", DataFolder() / "game.conf"});
    ASSERT_TRUE(game.WaitFor("--Dump_End")) << game.Output();
    ChildProcess second = Launch({});
    EXPECT_EQ(second.Finish(), 1);
    EXPECT_THAT(second.Output(), HasSubstr("もう一つのうに献上"));
    // The first game must still be running and end with 0 after the second copy was turned away.
    EXPECT_EQ(game.Finish(signal), 0) << game.Output();
  }
}

TEST_F(ProgramTest, WhatKeepsTheGameFromStartingIsSaidInOneLine) {
  const auto expectRefusal = [](ChildProcess game, const char* reason) {
    EXPECT_EQ(game.Finish(), 1);
    EXPECT_THAT(game.Output(), HasSubstr(reason));
    // Exactly one newline means that the reason stands alone, with no log lines or second message
    // around it.
    EXPECT_EQ(std::ranges::count(game.Output(), '\n'), 1) << game.Output();
  };
  expectRefusal(Launch({"--nonsense"}), "--nonsense");
  expectRefusal(Launch({"--size", "0x5"}), "--size");
  expectRefusal(Launch({"--server", "file:///etc"}), "--server");
  expectRefusal(Launch({"--config", "/nowhere"}), "/nowhere");
  expectRefusal(Launch({}, "none"), "cannot open a window");
  // Built without Launch, so that no video driver is named and the missing display itself is the
  // reason.
  expectRefusal({"urchin",
                 {"--data-dir", DataFolder() / "game"},
                 {"DISPLAY=", "WAYLAND_DISPLAY=", "XDG_RUNTIME_DIR=", "SDL_AUDIODRIVER=none"}},
                "there is no display");
  // /dev/null is no folder, so nothing can be created beneath it, whoever runs the test.
  expectRefusal({"urchin", {"--data-dir", "/dev/null/game"}}, "データフォルダ /dev/null/game に書き込めません");
  // A lock file that an earlier launch left here would keep the folder of the same name from being
  // created.
  remove(DataFolder() / "game/lock");
  create_directories(DataFolder() / "game/lock");  // Root, too, cannot write to that.
  expectRefusal(Launch({}), fmt::format("ファイル {} に書き込めません", (DataFolder() / "game/lock").string()).c_str());
  remove(DataFolder() / "game/lock");
}

TEST_F(ProgramTest, ADamagedServerDatabaseIsNamed) {
  const std::filesystem::path file = DataFolder() / "game/server/server.db";
  WriteFileAtomically(file, "not a database");
  ChildProcess game = Launch({});
  EXPECT_EQ(game.Finish(), 1);
  EXPECT_THAT(game.Output(), HasSubstr(fmt::format("ゲームのサーバーを始められません（cannot set up the players' "
                                                   "database {}: file is not a database）",
                                                   file.string())));
}

TEST_F(ProgramTest, WithoutADisplayASaveThatCannotBeUsedStopsTheGameWithItsPanelsWords) {
  const std::filesystem::path file = DataFolder() / "game/marobel.db";
  ChildProcess first = Launch({"--debug"});
  ASSERT_TRUE(first.WaitFor("--Dump_End")) << first.Output();
  EXPECT_EQ(first.Finish(SIGTERM), 0);
  // The bytes of a sound save are kept because the damaged round, which runs first, overwrites the
  // file. The second round puts them back, so that the lock on the file is then the one thing
  // wrong.
  const std::string database = ReadFile(file).value();
  for (const bool isDamaged : {true, false}) {
    SCOPED_TRACE(isDamaged);
    WriteFileAtomically(file, isDamaged ? std::string(4096, 'x') : database);
    std::optional<LockedFile> other;
    if (!isDamaged) other.emplace(file, LockedFile::Hold::Writing);
    ChildProcess game = Launch({});
    const std::string words = isDamaged ? "セーブデータが壊れていて読めません。" : "セーブデータに書き込めないので";
    ASSERT_TRUE(game.WaitFor(fmt::format("urchin: {}", words))) << game.Output();
    EXPECT_EQ(game.Finish(), 1);
    EXPECT_THAT(game.Output(), HasSubstr(file.string()));
  }
}

TEST_F(ProgramTest, ClosingWhileTheSaveFileIsHeldWaitsForItAndEndsWithThePanelsWordsIfItStaysHeld) {
  const std::filesystem::path file = DataFolder() / "game/marobel.db";
  ChildProcess first = Launch({"--debug"});
  ASSERT_TRUE(first.WaitFor("--Dump_End")) << first.Output();
  EXPECT_EQ(first.Finish(SIGTERM), 0);
  for (const bool isReleased : {true, false}) {
    SCOPED_TRACE(isReleased);
    // An optional, so that the lock can be dropped in the middle of a round rather than at its
    // end.
    std::optional<LockedFile> other(std::in_place, file, LockedFile::Hold::Writing);
    ChildProcess game = Launch({});
    ASSERT_TRUE(game.WaitFor("waits for its file")) << game.Output();
    ::kill(game.Id(), SIGTERM);
    // Let go only after the signal, so the game is already asked to close while its save is still
    // held. Released, it finishes with 0; held on, it gives up with 1 and the panel's words.
    if (isReleased) other.reset();
    EXPECT_EQ(game.Finish(), isReleased ? 0 : 1) << game.Output();
    EXPECT_EQ(game.Output().find("urchin: セーブデータに書き込めないので") != std::string::npos, !isReleased)
        << game.Output();
  }
}

}  // namespace
}  // namespace urchin::test
