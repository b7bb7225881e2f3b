#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/Geometry.h"
#include "engine/core/JsonValue.h"
#include "engine/core/PerRun.h"

namespace urchin {

struct UniStatus {
  int64_t hp = 0;
  int64_t atk = 0;
  int64_t def = 0;

  bool operator==(const UniStatus&) const = default;
};

/// Turns numbers and times into the texts that the screens show, fits the canvas to the screen, and holds the status
/// and battle formulas.
class Converter : public PerRun<Converter> {
 public:
  static constexpr float width = kCanvasSize.x;
  static constexpr float height = kCanvasSize.y;

  /// Measures the screen, once.
  Converter();
  void Init(Vec2 screenSize);

  /// Abbreviated from ten thousand on: "9999", "1.2万", "3億".
  static std::string GetJpNumeric(int64_t num);
  static std::string GetCommaNumeric(int coin);

  // From the server's "2026-03-05 09:07:00". These throw for a text of another shape.
  static DateTime GetDateTime(std::string_view datetime);
  static std::string GetYMDHM(std::string_view datetime);  ///< "2026/03/05 09:07"
  static std::string GetYMD(std::string_view datetime);    ///< "2026/03/05"; empty for the year "0000"
  static std::string GetMDHM(std::string_view datetime);   ///< "03/05 09:07"
  static std::string GetMDHM2(std::string_view datetime);  ///< "03月05日 09:07"
  static std::string GetMD(std::string_view datetime);     ///< "03月05日"
  static std::string GetDHM(std::string_view datetime);    ///< "05日 09:07"
  static std::string GetHM(std::string_view datetime);     ///< "09:07"
  static std::string GetHM2(std::string_view datetime);    ///< "09時07分"

  // From a remaining time in ticks. Where no seconds are shown, minutes are rounded up.
  static std::string GetRestM(int64_t rest);     ///< "62分"
  static std::string GetRestS(int64_t rest);     ///< "3661秒"
  static std::string GetRestHM(int64_t rest);    ///< "1時間2分"
  static std::string GetRestHMS(int64_t rest);   ///< "01:01:01"
  static std::string GetRestHMS2(int64_t rest);  ///< "1:01:01"
  static std::string GetRestDHM(int64_t rest);   ///< "2日1時間2分"
  static std::string GetRestD(int64_t rest);     ///< "2日"
  static std::array<std::string, 3> GetRestDHMArray(int64_t rest);

  /// The gacha picture that belongs to an aura's picture.
  static std::string GetBaseAuraFilename(std::string_view filename);

  Vec2 GetWorldPos(Vec2 screenPosition) const { return (screenPosition - space) / scale; }
  Vec2 GetScreenPos(Vec2 position) const { return position * scale + space - kCanvasSize / 2; }
  static Vec2 GetStretchPos(Vec2 screenPosition);

  /// One hit, with attack and defence each varied by up to 5%.
  static int64_t GetDamage(float atk, float def, int atkAttribute, int defAttribute);
  /// The multiplier of one attribute against another.
  static float GetCompatible(int atkAttribute, int defAttribute);
  /// A sea urchin's status with the bonus of the aura it wears.
  static UniStatus GetUniStatus(const JsonValue& uniData);
  /// How far a status value fills its meter, on a roughly logarithmic scale.
  static float CalcStatusScale(int64_t status);

  // The canvas, stretched to the screen's shape.
  float stretchWidth = width;
  float stretchHeight = height;

 private:
  float scale = 1;  // Pixels to a canvas unit.
  Vec2 space;       // The letterbox margin on each side, in pixels.
};

}  // namespace urchin
