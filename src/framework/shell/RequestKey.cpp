/*
 * Joins four random words, each padded with zeros (0x2a gives "0000002a"), so that the length
 * never varies.
 */
#include "framework/shell/RequestKey.h"

#include <fmt/format.h>

#include <random>

namespace urchin {

std::string NewRequestKey() {
  std::random_device entropy;
  std::string key;
  constexpr int kWords = 4;  // Of 32 bits each.
  for (int word = 0; word < kWords; ++word) key += fmt::format("{:08x}", uint32_t{entropy()});
  return key;
}

}  // namespace urchin
