#include "home/field/FieldGrid.h"

#include <array>

namespace urchin {
namespace {

constexpr int wcount = 12;
constexpr int hcount = 22;
/// The share of the canvas's height that the grid covers, from the top.
constexpr float kGridHeight = 0.85f;

/// The cells that lie on the rocks, numbered row by row from the top left.
constexpr std::array posList = {0,   1,   2,   11,  12,  13,  14,  22,  23,  24,  25,  26,  34,  35,  36,  37,  38,
                                39,  45,  47,  48,  49,  50,  51,  57,  58,  59,  60,  61,  62,  63,  68,  69,  70,
                                71,  72,  73,  74,  75,  80,  81,  82,  83,  84,  85,  86,  87,  93,  94,  95,  96,
                                97,  98,  107, 108, 109, 131, 132, 142, 143, 144, 145, 154, 155, 156, 157, 164, 165,
                                166, 167, 168, 169, 170, 176, 177, 178, 179, 180, 181, 182, 188, 189, 190, 191, 192,
                                193, 194, 201, 202, 203, 204, 205, 213, 214, 216, 217, 225, 226, 227, 238, 239};

}  // namespace

std::vector<Vec2> SpawnCoordinates(Vec2 canvas) {
  const float width = canvas.x / wcount;
  const float height = canvas.y * kGridHeight / hcount;
  std::vector<Vec2> coordinates;
  for (size_t i = 0; i < posList.size(); ++i) {
    // Every third cell stays bare, which scatters the rest.
    if (i % 3 == 1) continue;
    const int column = posList[i] % wcount;
    const int row = posList[i] / wcount;
    coordinates.push_back({width * static_cast<float>(column) + width / 2 - canvas.x / 2,
                           canvas.y / 2 - height * static_cast<float>(row) - width / 2});
  }
  return coordinates;
}

}  // namespace urchin
