#pragma once

#include <array>

namespace urchin {

/// The fixed numbers of the home field. Times are milliseconds of field time unless they say otherwise.
struct GrowthConfig {
  static constexpr int createTime = 2'000;  ///< Between two spawns.
  // The growth units that the first and the second stage take.
  static constexpr int uniGrowthTime1 = 1'800'000;
  static constexpr int uniGrowthTime2 = 3'600'000;
  static constexpr int bossGrowthTime1 = 2'700'000;
  static constexpr int bossGrowthTime2 = 5'400'000;
  static constexpr int godGrowthTime1 = 3'600'000;
  static constexpr int godGrowthTime2 = 7'200'000;

  static constexpr int probMax = 10'000;          ///< Chances are out of this.
  static constexpr int enemyCreateTime = 20'000;  ///< Between two rolls for an enemy.
  static constexpr int enemyProb = 4'000;
  static constexpr int enemyAtackTime = 4'000;

  static constexpr int exRecoveryTime = 15;        ///< The seconds of cool-down that one spray adds.
  static constexpr int exRecovery = 15;            ///< Divides one spray's gain.
  static constexpr int exValidityMax = 1'000'000;  ///< Above it the viper boost is in force.

  static constexpr int maturiCount = 200;  ///< Harvests from one festival to the next.
  static constexpr int maturiTime = 30'000;
  static constexpr int godsTime = 180'000;     ///< The stay of a visiting god.
  static constexpr int kamiTime = 10'800'000;  ///< The stay that one call of the entrusted god buys.
  static constexpr int kamiTimeLimit = 43'200'000;
  static constexpr int materialRest = 300;  ///< Spawns from one material to the next.

  static constexpr int split = 30'000;    ///< The longest slice stepped at once.
  static constexpr int lpf = 1'200'000;   ///< The most that one step replays.
  static constexpr int maxPreTime = -12;  ///< In hours: how far back a replay may begin.

  // By enemy kind: the sea urchins that an attack destroys, and the taps that defeat it.
  static constexpr std::array enemyDestroyNum = {10, 20, 30, 10, 10};
  static constexpr std::array enemyHp = {20, 30, 40, 10, 10};

  // By extract level: growth units to a millisecond, for each type of sea urchin.
  static constexpr std::array uniGrowCoefficient0 = {1, 22, 45, 135, 360, 2000};
  static constexpr std::array uniGrowCoefficient1 = {1, 5, 10, 30, 80, 800};
  static constexpr std::array uniGrowCoefficient2 = {1, 3, 7, 22, 60, 600};
  /// By extract level: the percentages from which a spray's gain and the levels' bands are worked out.
  static constexpr std::array<float, 6> exPer = {70, 50, 40, 10, 2, 2};
};

}  // namespace urchin
