#include "home/field/Extract.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "home/state/GrowthInfo.h"

namespace urchin {
namespace {

constexpr auto& exPer = GrowthConfig::exPer;
constexpr int validityMax = GrowthConfig::exValidityMax;

constexpr int kBandCount = 4;  // Levels 1 to 4 share the count between them.
constexpr float kBandTotal = exPer[1] + exPer[2] + exPer[3] + exPer[4];
constexpr int kBandEntry = 1'000;  // How far into the next band one spray may lift the count.
constexpr int kFestivalLevel = 4;
constexpr int kViperCount = 1'010'000;

constexpr int Gain(int level) { return static_cast<int>(exPer[level] * validityMax / 100 / GrowthConfig::exRecovery); }

constexpr float BandWidth(int level) { return exPer[level] * validityMax / kBandTotal; }

/// The highest count that still belongs to the level.
constexpr float BandLimit(int level) {
  float share = 0;
  for (int band = 1; band <= level; ++band) share += exPer[band];
  return share * validityMax / kBandTotal;
}

}  // namespace

void Extract::Init() {
  restTime = GrowthInfo::Instance().exRestTime;
  validityCount = GrowthInfo::Instance().exValidityCount;
}

void Extract::Execute() {
  restTime += GrowthConfig::exRecoveryTime * 1000;
  if (validityCount > validityMax - Gain(validity)) return;
  validityCount += Gain(validity);
  if (validity < 1 || validity >= kBandCount) return;
  const int limit = static_cast<int>(BandLimit(validity));
  if (validityCount > limit) validityCount = limit + kBandEntry;
}

void Extract::UseMamushi() {
  validityCount = kViperCount;
  restTime = GrowthInfo::Instance().exRestTime = 0;
}

void Extract::UpdateExtract() {
  GrowthInfo& growth = GrowthInfo::Instance();
  UpdateExtractTime(growth.diff);
  UpdateExtractValidity(growth.diff, growth.isMaturi);
  growth.ex = validity;
  growth.exRestTime = restTime;
  growth.exValidityCount = validityCount;
}

void Extract::UpdateExtractTime(int diff) {
  restTime = std::max(restTime, diff) - diff;
  const int missing = static_cast<int>(std::ceil(static_cast<float>(restTime) / 1000 / GrowthConfig::exRecoveryTime));
  rest = std::max(kFullStock - missing, 0);
  const int seconds = restTime / 1000;
  restTimeStr = fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void Extract::UpdateExtractValidity(int diff, bool isMaturi) {
  const auto count = static_cast<float>(validityCount);
  validity = 0;
  while (validity < kBandCount && count > BandLimit(validity)) ++validity;
  const int below = validity - 1;
  scale =
      validity == 0 ? 0 : (static_cast<float>(below) + (count - BandLimit(below)) / BandWidth(validity)) / kBandCount;

  if (validityCount > validityMax - Gain(validity)) validity = kTopLevel;
  if (isMaturi) validity = kFestivalLevel;
  validityCount = std::max(validityCount, diff) - diff;
}

}  // namespace urchin
