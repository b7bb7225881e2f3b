#include "home/state/GrowthInfo.h"

#include "engine/core/Numbers.h"

namespace urchin {

int GrowthInfo::uniGrowth(int type) const {
  const auto& coefficients = type == 1   ? GrowthConfig::uniGrowCoefficient1
                             : type == 2 ? GrowthConfig::uniGrowCoefficient2
                                         : GrowthConfig::uniGrowCoefficient0;
  return Saturate<int>(int64_t{coefficients.at(ex)} * diff);
}

}  // namespace urchin
