/*
 * Runs writes in the order they were asked for and repeats one that finds the database busy. Run
 * tries a write at once if none is waiting; otherwise it stays queued, and Retry, posted to the
 * engine, works from the front. Any lasting failure empties the queue, calls each orElse and makes
 * Run refuse later writes.
 */
#include "framework/data/PatientWrite.h"

#include <fmt/format.h>

#include <deque>
#include <optional>

#include "engine/Engine.h"
#include "engine/core/JsonValue.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "framework/data/DBManager.h"
#include "framework/shell/SocialInfo.h"

namespace urchin {
namespace {

/// How long a write waits for a file that another program holds, in seconds of game time, which stands still while
/// the game is minimised.
constexpr double kLongestWait = 5;

// The write function may run several times, so a try that ends in BusyDatabase must leave nothing
// half done.
struct Write {
  std::string what;
  std::function<void()> write;
  Action then;
  Action orElse;
  bool isTried = false;
  std::optional<double> busySince;
};

struct Writes : PerRun<Writes> {
  std::deque<Write> queue;  ///< The front one is being tried.
  bool isRetrying = false;
  bool isPosted = false;
  bool hasFailed = false;
};

enum class Outcome { kWritten, kBusy, kFailed };

void Retry();

void Fail(const std::string& what, const Error& error) {
  LogError(fmt::format("{} failed: {}", what, error.what()));
  Writes& writes = Writes::Instance();
  // Set before the orElse calls, so that a Run made from one of them is refused and not queued.
  writes.hasFailed = true;
  const std::deque<Write> failed = std::exchange(writes.queue, {});
  SocialInfo& shell = SocialInfo::Instance();
  dynamic_cast<const DamagedDatabase*>(&error) ? shell.ShowDamagedSave() : shell.ShowUnwritableSave();
  for (const Write& write : failed) Guarded(write.what, write.orElse);
}

/// One try of the front write. `isCalled` while its caller is still on the stack.
Outcome TryFront(bool isCalled) {
  Writes& writes = Writes::Instance();
  Write& front = writes.queue.front();
  // False at a write's first try and true at later ones, which DBManager::Set uses to log
  // statements once.
  writes.isRetrying = std::exchange(front.isTried, true);
  try {
    front.write();
    writes.isRetrying = false;
    return Outcome::kWritten;
  } catch (const BusyDatabase& error) {
    writes.isRetrying = false;
    const double now = Engine::Instance().Time();
    if (!front.busySince) {
      front.busySince = now;
      Log(fmt::format("{} waits for its file: {}", front.what, error.what()));
    }
    // For a write busy since 10.0, a try at 14.9 posts another and one at 15.0 fails.
    if (now - *front.busySince < kLongestWait) {
      if (!std::exchange(writes.isPosted, true)) Engine::Instance().Post(Retry);
      return Outcome::kBusy;
    }
    Fail(front.what, error);
  } catch (const JsonError&) {
    writes.isRetrying = false;
    // At the first try the caller can still catch the error, so its write is removed and neither
    // callback runs. Later nobody is there to catch it, and it counts as a failure.
    if (isCalled) {
      writes.queue.pop_front();
      throw;
    }
    Fail(front.what, Error("a reply that it was to write is incomplete"));
  } catch (const Error& error) {
    writes.isRetrying = false;
    Fail(front.what, error);
  }
  return Outcome::kFailed;
}

/// The writes that have waited, in turn, until one finds the file busy still.
void Retry() {
  Writes& writes = Writes::Instance();
  writes.isPosted = false;
  while (!writes.queue.empty() && TryFront(false) == Outcome::kWritten) {
    Write written = std::move(writes.queue.front());
    // Removed before its callback runs, so that a Run made there does not queue behind a finished
    // write.
    writes.queue.pop_front();
    Guarded(written.what, written.then);
  }
}

}  // namespace

bool PatientWrite::Run(std::string what, std::function<void()> write, Action then, Action orElse) {
  Writes& writes = Writes::Instance();
  if (writes.hasFailed) {
    orElse();
    return false;
  }
  writes.queue.push_back({std::move(what), std::move(write), std::move(then), std::move(orElse)});
  // A write behind others waits even if the file is free by now, which keeps the order. False
  // therefore means waiting or failed.
  if (writes.queue.size() > 1 || TryFront(true) != Outcome::kWritten) return false;
  const Action written = std::move(writes.queue.front().then);
  writes.queue.pop_front();
  written();
  return true;
}

bool PatientWrite::IsWaiting() { return !Writes::Instance().queue.empty(); }

bool PatientWrite::IsRetrying() { return Writes::Instance().isRetrying; }

}  // namespace urchin
