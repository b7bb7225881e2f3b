#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace urchin {

/// The numbers behind the spray: the stock, and the validity count that sprays raise and time wears off.
/// The count decides the level, which decides how fast sea urchins grow.
class Extract : public Object {
 public:
  static constexpr int kFullStock = 200;
  static constexpr int kTopLevel = 5;

  /// Takes over the cool-down and the count from GrowthInfo.
  void Init();
  /// One spray.
  void Execute();
  void UseMamushi();
  /// One slice of field time; hands the results to GrowthInfo.
  void UpdateExtract();

  int rest = kFullStock;    ///< Sprays left.
  std::string restTimeStr;  ///< Minutes and seconds until the stock is full.
  float scale = 0;          ///< How full the gauge is; each level below the top takes a quarter.
  int validity = 0;         ///< The level.

 private:
  void UpdateExtractTime(int diff);
  void UpdateExtractValidity(int diff, bool isMaturi);

  int restTime = 0;  // The cool-down, in milliseconds.
  int validityCount = 0;
};

}  // namespace urchin
