#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Delegate.h"
#include "engine/core/JsonValue.h"
#include "engine/core/PerRun.h"
#include "framework/data/DataRow.h"
#include "home/state/GrowthConfig.h"
#include "home/state/KeptGains.h"
#include "home/state/PendingUni.h"

namespace urchin {

class Enemy;
class Uni;

/// The state of the home field, shared by all screens and kept across scene changes. Times are milliseconds of
/// field time.
struct GrowthInfo : PerRun<GrowthInfo> {
  /// The growth units that the current slice gives a sea urchin of that type.
  int uniGrowth(int type) const;

  /// Of a species, 0 for one the player has none of; reading it adds no entry.
  int OwnedCount(int id) const;
  /// The species has harvests enough for its next level.
  bool CanLevelUp(int id) const;
  bool CanLevelUp(int rank, int level, int harvests) const;
  // These count harvests as owned and as pending.
  void GainUni(int id, int count);
  void GainMaterial(int id, int count);

  void CallGods(const JsonValue& godsData) const { callGods(godsData, false); }
  void CallMaturi(const JsonValue& godsData) const { callMaturi(godsData); }
  void CallKami() const { callKami(); }

  // These send the pending gains (GrowthInfoFlush.cpp). They become kept gains with a key of their own in the local
  // save, which is written before they go, and leave it only with the server's answer; whatever else ends their
  // request, they go again with the same key with the next flush, as do the kept gains of an earlier run.
  void SendUserInfo(Delegate<const JsonValue&> onComplete = {}, Action onAbort = {});
  /// Sends the kept gains that no request carries, as at the start, so that the counts that follow include them.
  void SendKept();
  /// Also asks whether a god was won. It waits for a free road.
  void ExecuteGetGods(Delegate<const JsonValue&> onComplete, bool otohime, Action onAbort = {});
  void ResetUniAdd();
  void ResetMaterialAdd();
  /// Gains are pending, or kept ones wait for a flush.
  bool HasGains() const;
  /// The money of the player's that the server may not have heard of yet.
  int UnheardCoin() const;

  // The local database (GrowthInfoStorage.cpp). The first two replace the master data, all or nothing.
  static void SetUniInfo(const JsonValue& species, int version);
  static void SetMaterialInfo(const JsonValue& materials, int version);
  // These take over the server's counts, and add the gains that it has not heard of yet.
  void SetUniOwn(const JsonValue& owns);
  void SetMaterialOwn(const JsonValue& owns);
  /// Reads back the field's clock and timers.
  void LoadUser();
  static std::vector<PendingUni> LoadUni();
  /// Adds the gains that an earlier run could not send. Once at the start.
  void LoadGains();
  /// Writes the pending gains and, while the field runs, the field and its timers, all or nothing. A save that fails
  /// stops the game for good with a word to the player, since what the server pays for from now on would be offered
  /// again at the next start. Returns whether it is written now. A file that another program holds for a moment is
  /// written on the following frames, for up to a few seconds, while IsSaving.
  bool SaveLocally();
  bool IsSaving() const;
  /// Runs `then` once no save waits for the file, at once when none does, or `orElse` if the save fails.
  void WhenSaved(Action then, Action orElse);
  /// The one way in which the field sends what it has changed: it saves locally, so that nothing the server acts on
  /// is offered again at the next start, and then runs `send`, at once if the save is written now and else as soon
  /// as it is and the road is free. `orElse` runs instead if the save fails.
  void AfterSave(Action send, Action orElse = {});
  /// Saves locally at once, and flushes as soon as the road is free.
  void SaveInfo(Delegate<const JsonValue&> onComplete = {}, Action onAbort = {});

  // What is on the field.
  std::vector<Ref<Uni>> unis;
  std::vector<int> makeNums;  ///< The free cells.
  int uniCount = 0;
  std::vector<Ref<Enemy>> enemies;

  bool isGrowth = false;       ///< No page or dialog rests the field; while false, enemies wait.
  bool theWorld = false;       ///< Field time is stopped.
  bool enabled = false;        ///< The time engine runs.
  bool isInitialized = false;  ///< The home scene has caught up with the time away.
  bool isActive = false;       ///< Field time is live, not being replayed.
  bool isMaturi = false;       ///< A festival runs.
  bool reachedUni = false;     ///< Some species has harvests enough for its next level.
  bool cannotSave = false;     ///< A local save has failed: the field stands, and no gains are sent.
  bool isExistBoss = false;
  bool isExistGods = false;

  DateTime preDate;     ///< The server time up to which the field has been stepped.
  int dft = 0;          ///< What the current step has still to replay.
  int diff = 0;         ///< The length of the slice being stepped.
  int workingTime = 0;  ///< What the entrusted god has spent on the field during the current replay.

  // By species or material id. The "add" members are the gains that no request has carried yet.
  std::map<int, int> addCoin;  ///< By the species that earned it; 0 for money that an older file kept without one.
  /// The gains that requests carry or have carried, until the server's answer to them has been read.
  std::vector<std::shared_ptr<KeptGains>> outbox;
  std::map<int, int> uniOwn;
  std::map<int, int> uniAdd;
  std::map<int, int> uniHarvest;  ///< Harvests towards the next level.
  std::map<int, int> uniRank;
  std::map<int, int> uniLevel;  ///< 0 until first harvested.
  std::map<int, int> materialOwn;
  std::map<int, int> materialAdd;
  std::map<int, std::string> seriesNames;

  int ex = 0;        ///< The extract level in force, 0 to 5.
  int exlevel = 10;  ///< The id of the player's extract grade.
  int exValidityCount = 0;
  int exRestTime = 0;   ///< The spray's cool-down.
  int maturiRest = 80;  ///< Harvests until the next festival.
  int maturiRestTime = 0;
  int godsId = 0;  ///< The visiting god, or 0.
  int godsRestTime = 0;
  std::string godsFilename;
  int kamiRestTime = 0;   ///< The entrusted god is present while this is above 0.
  int materialRest = 50;  ///< Spawns until the next material.
  int enemyRest = GrowthConfig::enemyCreateTime;
  int stage = 0;
  int mamushi = 0;  ///< Viper tonics owned.

  // From the server.
  JsonValue harvest;  ///< The harvests that a level-up takes, by rank and then by level.
  JsonValue godHelpComments;
  JsonValue godTopComments;
  JsonValue godTapComments;
  JsonValue godSplayComments;
  JsonValue otohimeComments;
  JsonValue extractList;
  JsonValue uniInfo;
  std::vector<int> materialProbs;  ///< The weights of the rarities from 1 up.

  // How pages, dialogs and the shell reach the home scene. Each reads as empty once its holder is gone.
  Delegate<Uni&> executeHarvest;
  Delegate<std::vector<PendingUni>&> listPending;  ///< Appends what the local save is to keep of the field.
  Action setQuest;
  Action setPresent;
  Delegate<int> setMamushi;
  Delegate<int> addMamushi;
  Action checkUni;
  Delegate<bool> setUni;
  Delegate<const JsonValue&> extractLoad;
  Action extractInit;
  Action kamiSplay;
  Delegate<const JsonValue&, bool /*inherit*/> callGods;
  Delegate<const JsonValue&> callMaturi;
  Action callKami;

 private:
  /// The values of the User row's update and of the field's PendingUni rows, as the local save writes them.
  std::vector<SqlValue> SaveUser() const;
  std::vector<SqlValue> SaveUni() const;
};

}  // namespace urchin
