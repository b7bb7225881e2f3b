/*
 * Exercises the database layer on a save file in the test's data folder, stopping and starting the
 * engine between writes and reads so that an answer comes from disk and not from memory. The
 * fixture opens the database once at construction, and tests change the files or the options
 * before they reopen it. The save file is moved, removed or overwritten only while the engine is
 * stopped.
 */
#include "framework/data/DBManager.h"

#include "engine/storage/Files.h"
#include "home/state/GrowthInfo.h"
#include "support/GameTest.h"

namespace urchin::test {
namespace {

struct DBManagerTest : GameTest {
  DBManagerTest() { Reopen(); }

  void Reopen() {
    StopEngine();
    StartEngine();
    DBManager::Init();
  }
  static void AddPending(int id) { DBManager::Set("INSERT INTO PendingUni (id) VALUES (?)", {id}); }
  static size_t PendingCount() { return DBManager::Get("SELECT * FROM PendingUni").size(); }
};

TEST_F(DBManagerTest, BoundValuesSurviveARestartUnchanged) {
  ASSERT_TRUE(DBManager::Get("SELECT user_id FROM User").empty());
  const std::string awkward = "うに'); DROP TABLE User; --";
  // The date is bound as text but read back as a number. It is odd and above 2^53, so a detour
  // through a double would change it.
  DBManager::Set("INSERT INTO User (user_id, date) VALUES (?, ?)", {awkward, "639106416000000001"});
  Reopen();
  const DataRow user = DBManager::Get("SELECT * FROM User").at(0);
  EXPECT_EQ(user["user_id"].Text(), awkward);
  EXPECT_EQ(user["date"].Long(), 639'106'416'000'000'001);
  // The insert leaves this column out, so the table's default must agree with a fresh GrowthInfo.
  EXPECT_EQ(user["maturi_rest"].Int(), GrowthInfo().maturiRest);
  EXPECT_TRUE(user["no_such_column"].IsNull());
  EXPECT_THROW(user["user_id"].Int(), Error);
}

TEST_F(DBManagerTest, ALaterStartKeepsThePlayersFileWhenThePackagedOneHasChanged) {
  // A newer game, whose packaged file holds a species.
  const std::filesystem::path newer = DataFolder() / "newer";
  create_directory(newer);
  for (const auto& entry : std::filesystem::directory_iterator(InstallFolder() / "assets")) {
    if (entry.path().filename() != DBManager::dbname) create_symlink(entry.path(), newer / entry.path().filename());
  }
  DBManager::Set("INSERT INTO BaseUni (uni_id) VALUES (?)", {1});
  StopEngine();
  // Moving the file also leaves the data folder without one, so the next Reopen starts from the
  // installed package, which holds no species.
  std::filesystem::rename(DataFolder() / DBManager::dbname, newer / DBManager::dbname);
  const auto species = [] { return DBManager::Get("SELECT uni_id FROM BaseUni").size(); };

  Reopen();
  DBManager::Set("INSERT INTO User (user_id, date) VALUES (?, ?)", {"u1", "1"});
  options.assetFolder = newer;
  Reopen();
  EXPECT_EQ(species(), 0u);
  EXPECT_EQ(DBManager::Get("SELECT user_id FROM User").size(), 1u);

  StopEngine();
  remove(DataFolder() / DBManager::dbname);
  Reopen();
  EXPECT_EQ(species(), 1u);
}

TEST_F(DBManagerTest, ATransactionCountsOnlyWhenCommitted) {
  AddPending(1);
  const auto failingSave = [] {
    Transaction transaction;
    DBManager::Truncate("PendingUni");
    // The NULL id throws before Commit, so unwinding must also undo the Truncate: the pending row
    // is still there and the count stays 1.
    DBManager::Set("INSERT INTO User (user_id) VALUES (NULL)");
    transaction.Commit();
  };
  EXPECT_THROW(failingSave(), Error);
  EXPECT_EQ(PendingCount(), 1);
  {
    Transaction transaction;
    AddPending(2);
    transaction.Commit();
  }
  Reopen();
  EXPECT_EQ(PendingCount(), 2);
}

TEST_F(DBManagerTest, TruncateTakesOnlyTheFixedTables) { EXPECT_THROW(DBManager::Truncate("User WHERE 1"), Error); }

TEST_F(DBManagerTest, RandomOrderFollowsTheSeed) {
  const auto draw = [this](uint64_t seed) {
    // Takes effect only when the engine starts, so it is set before Reopen.
    options.seed = seed;
    Reopen();
    return DBManager::Get("SELECT random() AS r").at(0)["r"].Long();
  };
  EXPECT_EQ(draw(7), draw(7));
  EXPECT_NE(draw(7), draw(8));
}

TEST_F(DBManagerTest, ADamagedFileIsReportedAndLeftAlone) {
  const std::filesystem::path file = DataFolder() / "marobel.db";
  const std::string sound = *ReadFile(file);
  for (const std::string& damaged : {std::string(), std::string(5000, 'x'), sound.substr(0, sound.size() / 2)}) {
    StopEngine();
    WriteFileAtomically(file, damaged);
    EXPECT_THROW(Reopen(), DamagedDatabase);
    // A write after the failed start must neither throw nor touch the damaged bytes.
    AddPending(1);
    EXPECT_EQ(ReadFile(file), damaged);
  }
}

}  // namespace
}  // namespace urchin::test
