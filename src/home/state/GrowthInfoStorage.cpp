/*
 * Moves the growth state between memory and the local database, both ways. Server records replace
 * the base tables, and server counts are set in memory with the gains not yet settled added on
 * top. For a save, the state is copied into a plan, the plan is written in one transaction that
 * PatientWrite may try again, and whoever waited is then called. OwedSave holds the plan and its
 * waiting callers between those steps. LoadGains has to run before the server's counts are set,
 * since gains loaded later would be missing from them.
 */
#include <fmt/format.h>

#include <optional>
#include <span>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "framework/data/DBManager.h"
#include "framework/data/PatientWrite.h"
#include "framework/shell/SocialInfo.h"
#include "home/state/GrowthInfo.h"

namespace urchin {
namespace {

using Columns = std::span<const std::string_view>;

constexpr auto kUniColumns = std::to_array<std::string_view>(
    {"uni_id", "name", "type", "rare", "reward", "series", "necessary", "necessary_count", "start_time", "end_time",
     "ex", "gods", "description", "is_enabled", "filename", "probability", "stage", "attribute"});
constexpr auto kMaterialColumns =
    std::to_array<std::string_view>({"material_id", "name", "rare", "description", "filename", "is_enabled", "stage"});
constexpr auto kPendingColumns = std::to_array<std::string_view>({"id", "num", "level", "rest", "kind"});
constexpr auto kGainColumns = std::to_array<std::string_view>({"kind", "id", "count"});
// A batch of gains takes one row for each positive count, with its key, command, args and refusals
// repeated in each.
constexpr auto kOutboxColumns =
    std::to_array<std::string_view>({"request_key", "command", "args", "refusals", "kind", "id", "count"});

/// Money's id is the species that earned it, or 0 in a file of the game before it was kept by species.
enum GainKind { kMoney, kUniGain, kMaterialGain };

/// Empties the table and fills it with `values`, row after row.
void Replace(std::string_view table, Columns columns, const std::vector<SqlValue>& values) {
  // Both steps belong in a caller's transaction, or a failure between them would leave the table
  // empty. The values have to fill whole rows: six values for three columns give the groups (?, ?,
  // ?), (?, ?, ?).
  DBManager::Truncate(table);
  // An INSERT without a single group is not valid SQL, so the table just stays empty.
  if (values.empty()) return;
  const std::string group = fmt::format("({})", fmt::join(std::vector(columns.size(), '?'), ", "));
  const std::vector<std::string_view> groups(values.size() / columns.size(), group);
  DBManager::Set(fmt::format("INSERT INTO {} ({}) VALUES {}", table, fmt::join(columns, ", "), fmt::join(groups, ", ")),
                 values);
}

void Refresh(std::string_view table, Columns columns, const JsonValue& records, std::string_view versionColumn,
             int version) {
  std::vector<SqlValue> values;
  for (const JsonValue& record : records) {
    for (const std::string_view column : columns) {
      // These three columns are bound as text and the others as whole numbers, so a new text
      // column has to be named here too.
      const bool isText = column == "name" || column == "description" || column == "filename";
      values.push_back(isText ? SqlValue(record[column].Text()) : SqlValue(record[column].Long()));
    }
  }
  // Rows and version go in together, so that a failure cannot leave the new version beside the old
  // rows.
  Transaction transaction;
  Replace(table, columns, values);
  DBManager::Set(fmt::format("UPDATE User SET {} = ?", versionColumn), {version});
  transaction.Commit();
}

// The nine placeholders are filled by position from SaveUser, whose values have to keep this
// order.
constexpr std::string_view kUserStatement =
    "UPDATE User SET date = ?, ex = ?, ex_rest = ?, maturi_rest = ?, gods = ?, gods_rest = ?, gods_filename = ?, "
    "kami_rest = ?, material_rest = ?";

/// What a local save writes. The field and its timers are there only if the field ran when it was asked for.
struct SavePlan {
  std::optional<std::vector<SqlValue>> user;
  // Absent and empty differ: without a value PendingUni is left as it is, while an empty list
  // clears it.
  std::optional<std::vector<SqlValue>> field;
  std::vector<SqlValue> gains;
  std::vector<SqlValue> outbox;
};

/// The save that is still to be written, and what waits for it.
struct OwedSave : PerRun<OwedSave> {
  std::optional<SavePlan> plan;
  bool isWaiting = false;  ///< For its file: the plan is read at the next try.
  std::vector<std::pair<Action, Action>> waiting;
};

/// Each row is `before`, then the kind, id and count.
void AddRows(std::vector<SqlValue>& values, const std::vector<SqlValue>& before, GainKind kind,
             const std::map<int, int>& counts) {
  for (const auto& [id, count] : counts) {
    // Zero counts need no row, since a missing one loads as no gain. As urchin gains, {3: 40, 5:
    // 0} gives the single row 1, 3, 40 after `before`.
    if (count <= 0) continue;
    values.insert(values.end(), before.begin(), before.end());
    values.insert(values.end(), {kind, id, count});
  }
}

std::vector<SqlValue> GainRows(const GrowthInfo& growth) {
  std::vector<SqlValue> values;
  AddRows(values, {}, kMoney, growth.addCoin);
  AddRows(values, {}, kUniGain, growth.uniAdd);
  AddRows(values, {}, kMaterialGain, growth.materialAdd);
  return values;
}

std::vector<SqlValue> OutboxRows(const GrowthInfo& growth) {
  std::vector<SqlValue> values;
  for (const auto& gains : growth.outbox) {
    const std::vector<SqlValue> before = {gains->key, gains->command, gains->args.Encode(), gains->refusals};
    AddRows(values, before, kMoney, gains->coin);
    AddRows(values, before, kUniGain, gains->unis);
    AddRows(values, before, kMaterialGain, gains->materials);
  }
  return values;
}

/// The fields of a form as Form::Encode writes them; the game's own, which need no escapes.
Form Decoded(std::string_view text) {
  Form form;
  for (const std::string_view field : Split(text, "&")) {
    // The first equals sign ends the name, and a piece without one is dropped. So "otohime=1"
    // gives the field otohime with the value 1.
    if (const size_t equals = field.find('='); equals != std::string_view::npos) {
      form.Set(std::string(field.substr(0, equals)), std::string(field.substr(equals + 1)));
    }
  }
  return form;
}

// Adds to what the id already has, so rows of the same kind and id sum up. Money is summed in 64
// bits, as two large amounts could overflow an int before Saturate sees them. A row of an unknown
// kind changes nothing.
void AddGain(std::map<int, int>& coin, std::map<int, int>& unis, std::map<int, int>& materials, const DataRow& row) {
  const int id = row["id"].Int();
  const int count = row["count"].Int();
  if (row["kind"].Int() == kMoney) coin[id] = Saturate<int>(int64_t{coin[id]} + count);
  if (row["kind"].Int() == kUniGain) unis[id] += count;
  if (row["kind"].Int() == kMaterialGain) materials[id] += count;
}

// One transaction covers all the tables, since a flush moves gains from the pending ones to the
// outbox: written apart, a stop between the two could lose them or keep them twice.
void Write(const SavePlan& plan) {
  Transaction transaction;
  if (plan.user) {
    if (!PatientWrite::IsRetrying()) Log(kUserStatement);
    DBManager::Set(kUserStatement, *plan.user);
  }
  if (plan.field) Replace("PendingUni", kPendingColumns, *plan.field);
  Replace("PendingGain", kGainColumns, plan.gains);
  Replace("Outbox", kOutboxColumns, plan.outbox);
  transaction.Commit();
}

void Finish(bool isWritten) {
  // The list is emptied before the calls, so that a callback can queue a new wait without
  // disturbing the loop.
  for (const auto& [then, orElse] : std::exchange(OwedSave::Instance().waiting, {})) {
    Guarded("what waited for the local save", isWritten ? then : orElse);
  }
}

// Reads the plan at the moment of the try, so a retry writes the newest state and not the one that
// first failed. A plan has to be owed.
void WriteOwed() { Write(*OwedSave::Instance().plan); }

// Everything is cleared before the callbacks run, so that one of them can start a fresh save.
// After a failure cannotSave is set by then too, which makes later saves and waits fail at once.
void EndSave(bool isWritten) {
  OwedSave& owed = OwedSave::Instance();
  owed.plan.reset();
  owed.isWaiting = false;
  if (!isWritten) GrowthInfo::Instance().cannotSave = true;
  Finish(isWritten);
}

/// A count of 0 for every id that the query finds.
std::map<int, int> NoneOf(std::string_view query, std::string_view column) {
  std::map<int, int> counts;
  for (const DataRow& row : DBManager::Get(query)) counts[row[column].Int()] = 0;
  return counts;
}

}  // namespace

void GrowthInfo::SetUniInfo(const JsonValue& species, int version) {
  Refresh("BaseUni", kUniColumns, species, "uni_version", version);
}

void GrowthInfo::SetMaterialInfo(const JsonValue& materials, int version) {
  Refresh("BaseMaterial", kMaterialColumns, materials, "material_version", version);
}

// Starts from zero for every species in BaseUni, so that table has to be filled first. If the
// server says 10 and a kept batch holds 3, the count ends 3 higher, at 13.
void GrowthInfo::SetUniOwn(const JsonValue& owns) {
  const auto none = NoneOf("SELECT uni_id FROM BaseUni", "uni_id");
  uniOwn = uniHarvest = uniRank = uniLevel = none;
  for (const JsonValue& own : owns) {
    const int id = own["uni_id"].Int();
    uniOwn[id] = own["count"].Int();
    uniHarvest[id] = own["harvest"].Int();
    uniRank[id] = own["rank"].Int();
    uniLevel[id] = own["level"].Int();
  }
  // Taken out before the loop, which thus walks its own copy whatever GainUni does to uniAdd.
  for (const auto& [id, count] : std::exchange(uniAdd, none)) {
    if (count > 0) GainUni(id, count);
  }
  // Kept gains are the player's too, though the server may not have heard of them.
  for (const auto& gains : outbox) {
    for (const auto& [id, count] : gains->unis) {
      // Added straight to the counts and not to uniAdd, or the next flush would send them a second
      // time under another key.
      uniOwn[id] += count;
      uniHarvest[id] += count;
      if (uniLevel[id] == 0) uniLevel[id] = uniRank[id] = 1;
    }
  }
}

void GrowthInfo::SetMaterialOwn(const JsonValue& owns) {
  const auto none = NoneOf("SELECT material_id FROM BaseMaterial", "material_id");
  materialOwn = none;
  for (const JsonValue& own : owns) materialOwn[own["material_id"].Int()] = own["count"].Int();
  for (const auto& [id, count] : std::exchange(materialAdd, none)) {
    if (count > 0) GainMaterial(id, count);
  }
  // As with the species, kept batches raise the count but stay out of materialAdd.
  for (const auto& gains : outbox) {
    for (const auto& [id, count] : gains->materials) materialOwn[id] += count;
  }
}

void GrowthInfo::LoadUser() {
  // at(0) throws if User is empty, so its row has to exist before this is called.
  const DataRow user =
      DBManager::Get("SELECT date, ex, ex_rest, maturi_rest, gods, gods_rest, gods_filename, kami_rest FROM User")
          .at(0);
  preDate = {user["date"].Long()};
  exValidityCount = user["ex"].Int();
  exRestTime = user["ex_rest"].Int();
  maturiRest = user["maturi_rest"].Int();
  godsId = user["gods"].Int();
  godsRestTime = user["gods_rest"].Int();
  godsFilename = user["gods_filename"].Text();
  kamiRestTime = user["kami_rest"].Int();
}

std::vector<PendingUni> GrowthInfo::LoadUni() {
  std::vector<PendingUni> saved;
  for (const DataRow& row : DBManager::Get("SELECT id, num, level, rest, kind FROM PendingUni")) {
    // One unreadable row costs that object and not the whole field.
    try {
      saved.push_back({row["id"].Int(), row["num"].Int(), row["level"].Int(), row["rest"].Long(),
                       static_cast<UniKind>(row["kind"].Int())});
    } catch (const Error& error) {
      LogError(fmt::format("Skipping a saved object: {}", error.what()));
    }
  }
  return saved;
}

// Adds to what is in memory, so a second call would double the pending gains and the outbox.
void GrowthInfo::LoadGains() {
  for (const DataRow& row : DBManager::Get("SELECT kind, id, count FROM PendingGain")) {
    AddGain(addCoin, uniAdd, materialAdd, row);
  }
  std::map<std::string, std::shared_ptr<KeptGains>> byKey;
  // OutboxRows writes batch after batch, so the rowid order brings the outbox back oldest first,
  // as SendWaiting needs it.
  for (const DataRow& row :
       DBManager::Get("SELECT request_key, command, args, refusals, kind, id, count FROM Outbox ORDER BY rowid")) {
    // Null at the first row of a key, which creates the batch; later rows of that key add their
    // counts to it.
    std::shared_ptr<KeptGains>& gains = byKey[row["request_key"].Text()];
    if (!gains) {
      gains = std::make_shared<KeptGains>(KeptGains{.key = row["request_key"].Text(),
                                                    .command = row["command"].Text(),
                                                    .args = Decoded(row["args"].Text()),
                                                    .refusals = row["refusals"].Int()});
      outbox.push_back(gains);
    }
    AddGain(gains->coin, gains->unis, gains->materials, row);
  }
}

// True lets AfterSave send at once. False means that the save is still owed or has failed, and
// WhenSaved tells the two apart.
bool GrowthInfo::SaveLocally() {
  if (cannotSave) return false;
  OwedSave& owed = OwedSave::Instance();
  SavePlan plan = {.gains = GainRows(*this), .outbox = OutboxRows(*this)};
  if (enabled) {
    plan.user = SaveUser();
    plan.field = SaveUni();
  } else if (owed.plan) {
    // What the field was when it last asked is still to be written.
    plan.user = std::move(owed.plan->user);
    plan.field = std::move(owed.plan->field);
  }
  owed.plan = std::move(plan);
  // A try is already due and will read the plan just stored, so no second one is started.
  if (std::exchange(owed.isWaiting, true)) return false;
  return PatientWrite::Run(
      "The local save", WriteOwed, [] { EndSave(true); }, [] { EndSave(false); });
}

std::vector<SqlValue> GrowthInfo::SaveUser() const {
  // In the middle of a replay the field is behind the clock, and the next start is to replay the rest.
  const DateTime now = SocialInfo::Instance().GetDateTime();
  // A gap of exactly split still counts as caught up and saves the present time.
  const DateTime date = now.MillisecondsSince(preDate) > GrowthConfig::split ? preDate : now;
  return {std::to_string(date.ticks),
          exValidityCount,
          exRestTime,
          maturiRest,
          godsId,
          godsRestTime,
          godsFilename,
          kamiRestTime,
          materialRest};
}

// Flattens the objects in the order of kPendingColumns: {4, 2, 3, 500, Material} gives 4, 2, 3,
// 500, 1.
std::vector<SqlValue> GrowthInfo::SaveUni() const {
  std::vector<PendingUni> objects;
  listPending(objects);
  std::vector<SqlValue> values;
  for (const PendingUni& object : objects) {
    values.insert(values.end(), {object.id, object.num, object.level, object.rest, static_cast<int>(object.kind)});
  }
  return values;
}

bool GrowthInfo::IsSaving() const { return OwedSave::Instance().plan.has_value(); }

// Calls orElse at once if saving has failed for good, or `then` at once if nothing is owed.
// Otherwise the pair waits for EndSave, which picks one of them.
void GrowthInfo::WhenSaved(Action then, Action orElse) {
  if (cannotSave) return orElse();
  if (!IsSaving()) return then();
  OwedSave::Instance().waiting.emplace_back(std::move(then), std::move(orElse));
}

// Holds a request back until its gains and key are in the file. Sent earlier, a restart could find
// the gains still pending and send them again under a new key.
void GrowthInfo::AfterSave(Action send, Action orElse) {
  if (SaveLocally()) return send();
  // Another request may have taken the road while the save waited, so the send has to ask for it
  // again.
  WhenSaved([send = std::move(send)] { SocialInfo::Instance().WhenRoadIsFree(send); }, std::move(orElse));
}

}  // namespace urchin
