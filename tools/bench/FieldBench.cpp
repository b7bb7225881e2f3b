#include <fmt/format.h>

#include <numeric>

#include "bench/Bench.h"
#include "framework/data/DBManager.h"
#include "framework/scenes/PageManager.h"
#include "home/field/Uni.h"
#include "home/state/GrowthInfo.h"
#include "support/FieldSteps.h"

namespace urchin::bench {
namespace {

constexpr int kRounds = 25;
constexpr int kSlideFrames = 72;
constexpr float kFingerSpeed = 18;  // Pixels to a frame.
constexpr int kCatchUps = 5;
constexpr int64_t kTwelveHours = 12 * kTicksPerHour;

/// Knows the species of the field, so that harvesting them opens no dialog.
test::PlayerSeed Farmer() { return test::Player().WithUni(1).WithUni(2); }

std::vector<PendingUni> RipeField() {
  std::vector<PendingUni> field;
  for (int slot = 0; slot < test::kFieldSlots; ++slot) field.push_back(test::Ripe(1 + slot % 2, slot));
  return field;
}

/// Where the finger is after sliding that far over the rocks of one side: along the rows from slot to slot, and back
/// again. The buttons between the two sides stay clear of it.
Vec2 FingerAt(bool isLeft, float distance) {
  std::vector<Vec2> path;
  for (int slot = 0; slot < test::kFieldSlots; ++slot) {
    if ((test::PlaceOfSlot(slot).x < 0) == isLeft) path.push_back(test::PlaceOfSlot(slot));
  }
  path.insert(path.end(), path.rbegin() + 1, path.rend() - 1);
  for (size_t leg = 0;; leg = (leg + 1) % path.size()) {
    const Vec2 from = path[leg];
    const Vec2 to = path[(leg + 1) % path.size()];
    const float length = (to - from).Length();
    if (distance <= length) return Lerp(from, to, distance / length);
    distance -= length;
  }
}

bool IsRipe(const Ref<Uni>& object) { return object->level == Uni::kRipe && !object->isHarvested; }

double Sum(const Samples& samples) { return std::accumulate(samples.begin(), samples.end(), 0.0); }

}  // namespace

BENCH(Field) {
  StartAtTitle(Farmer().WithGods(0));
  GrowthInfo& growth = GrowthInfo::Instance();
  std::optional<JsonValue> festival;
  Samples bare;
  Frames all;
  Samples whole;  // In reference frames.
  Samples logic;
  for (int round = 0; round < kRounds; ++round) {
    // The slide empties the field, which each round sows anew from the title.
    Show([&] {
      if (round > 0) {
        PageManager::Instance().ChangeScene("Title", Cover::None);
        Settle();
      }
      test::EnterWithField(*this, RipeField());
      if (!festival) festival = AskServer("user/get_gods")["gods"][0];
      growth.CallMaturi(*festival);
      Settle();
      CloseDialog();
    });
    if (!growth.isMaturi || std::ranges::count_if(growth.unis, IsRipe) != test::kFieldSlots) {
      throw Error("the festival did not begin on a full field");
    }

    // Each frame counts against the reference frame of its own round, since the load of the machine drifts.
    const double reference = ReferenceFrame(kSlideFrames);
    bare.push_back(reference);
    // The rounds take the two sides in turn, and each starts its slide where the last one on its side ended.
    const bool isLeft = round % 2 == 0;
    const int lapsOnThisSide = round / 2;
    float distance = static_cast<float>(lapsOnThisSide * kSlideFrames) * kFingerSpeed;
    Show([&] { Press(FingerAt(isLeft, distance)); });
    const Frames frames = Record([&] {
      for (int frame = 0; frame < kSlideFrames; ++frame) MoveTo(FingerAt(isLeft, distance += kFingerSpeed));
    });
    Show([&] { Release(); });
    if (!growth.isMaturi) throw Error("the festival ended during the slide");
    AppendShares(whole, frames.whole, reference);
    AppendShares(logic, frames.logic, reference);
    all.whole.insert(all.whole.end(), frames.whole.begin(), frames.whole.end());
    all.logic.insert(all.logic.end(), frames.logic.begin(), frames.logic.end());
  }
  Report("67 ripe in a festival under a sliding finger, median frame", Median(whole), 2,
         fmt::format("{:.2f} ms; reference {:.2f} ms", Median(all.whole), Median(bare)));
  Report("the same, 99th percentile of the frame but its drawing", Percentile(logic, 0.99), 0.25,
         fmt::format("{:.2f} ms; reference {:.2f} ms", Percentile(all.logic, 0.99), Median(bare)));
}

BENCH(CatchUp) {
  StartWithField(*this, Farmer(), {});
  Samples bare;
  Samples work;
  for (int round = 0; round < kCatchUps; ++round) {
    Quit();
    SkipTime(kTwelveHours);
    Start();
    DBManager::Truncate("PendingUni");
    TapAt(CentreOf(Find("TapArea")));
    // The replay begins in the frame after the one that restores the field's clock.
    WaitUntil([] { return GrowthInfo::Instance().preDate.ticks != 0; });
    const Frames frames = Record([&] {
      while (!GrowthInfo::Instance().isInitialized) Step();
    });
    if (GrowthInfo::Instance().uniCount != test::kFieldSlots) throw Error("the replay left the field unfilled");
    work.push_back(Sum(frames.logic));
    bare.push_back(ReferenceFrame());
  }
  const double reference = Median(bare);
  Report("12 hours caught up from an empty field, work in all its frames", Median(work) / reference, 30,
         fmt::format("{:.2f} ms of work against {:.2f} ms", Median(work), reference));
}

}  // namespace urchin::bench
