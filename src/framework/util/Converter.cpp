/*
 * Formats numbers, dates and remaining times, maps points between screen and canvas, and computes
 * damage and status values. Date texts are cut by DateParts without being converted and then put
 * into a pattern, while remaining times first become whole seconds or begun minutes and are then
 * split into units. Init derives the scale and margin that the non-static conversions need, so it
 * has to run again if the screen size changes.
 */
#include "framework/util/Converter.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"

namespace urchin {
namespace {

constexpr int64_t kMan = 10'000;
constexpr int64_t kOku = kMan * kMan;
constexpr int64_t kCho = kOku * kMan;

/// In ten thousands with at most one decimal. Single precision rounds the last few counts below 10000 units up.
std::string Abbreviated(int64_t count, std::string_view unit) {
  // 12,345 / 1000 is floored to 12 tenths and prints as 1.2; 30,000 gives 30 tenths and prints as
  // a bare 3.
  const int tenths = Saturate<int>(std::floor(static_cast<float>(count) / 1000));
  if (tenths % 10 == 0) return fmt::format("{}{}", tenths / 10, unit);
  return fmt::format("{}.{}{}", tenths / 10, tenths % 10, unit);
}

[[noreturn]] void ThrowNoDateTime(std::string_view text) {
  throw Error(fmt::format("\"{}\" is no date and time", text));
}

// Cuts "date time" at the first space, then at dashes and colons. It checks only the number of
// parts, not that they are digits or in range. Seconds may be absent, which leaves `second` empty.
struct DateParts {
  explicit DateParts(std::string_view text) {
    const size_t gap = text.find(' ');
    if (gap == std::string_view::npos) ThrowNoDateTime(text);
    const auto date = Split(text.substr(0, gap), "-");
    const auto time = Split(text.substr(gap + 1), ":");
    if (date.size() < 3 || time.size() < 2) ThrowNoDateTime(text);
    year = date[0];
    month = date[1];
    day = date[2];
    hour = time[0];
    minute = time[1];
    if (time.size() > 2) second = time[2];
  }

  // Views into the constructor's text, which must outlive this object.
  std::string_view year, month, day, hour, minute, second;
};

std::string DateText(std::string_view datetime, std::string_view pattern) {
  const DateParts parts(datetime);
  // The pattern is a run-time value, hence fmt::runtime. Named arguments let each pattern pick its
  // parts in any order and leave out others.
  return fmt::format(fmt::runtime(pattern), fmt::arg("Y", parts.year), fmt::arg("M", parts.month),
                     fmt::arg("D", parts.day), fmt::arg("h", parts.hour), fmt::arg("m", parts.minute));
}

constexpr int kMinutesPerDay = 24 * 60;

// A time that has already run out counts as 0, so no text shows a negative rest.
int64_t WholeSeconds(int64_t rest) { return std::max<int64_t>(rest, 0) / kTicksPerSecond; }
// Adding 59 before the division rounds up: 3661 seconds give 3720 / 60 = 62 minutes, and 1 second
// still gives 1.
int64_t MinutesBegun(int64_t rest) { return (WholeSeconds(rest) + 59) / 60; }

std::string ClockText(int64_t rest, int hourDigits) {
  const int64_t seconds = WholeSeconds(rest);
  // `hourDigits` is only a minimum width, so 100 hours print in full. 3661 seconds split into 1, 1
  // and 1.
  return fmt::format("{:0{}}:{:02}:{:02}", seconds / 3600, hourDigits, seconds / 60 % 60, seconds % 60);
}

// The hours are left out below 60 minutes, but a zero minute is kept: 60 gives "1時間0分".
std::string HoursAndMinutes(int64_t minutes) {
  if (minutes < 60) return fmt::format("{}分", minutes);
  return fmt::format("{}時間{}分", minutes / 60, minutes % 60);
}

constexpr int kAttributeCount = 5;
// Attacker in rows, defender in columns: fire, water, thunder, light, dark.
constexpr float kCompatibility[kAttributeCount][kAttributeCount] = {
    {1.0f, 0.5f, 1.5f, 1.0f, 1.0f},  //
    {1.5f, 1.0f, 0.5f, 1.0f, 1.0f},  //
    {0.5f, 1.5f, 1.0f, 1.0f, 1.0f},  //
    {1.0f, 1.0f, 1.0f, 1.0f, 1.5f},  //
    {1.0f, 1.0f, 1.0f, 1.5f, 1.0f},
};

// Every call draws its own factor, so attack and defence vary independently within one hit.
float Varied(float value) { return value * Random::Shared().Between(0.95f, 1.05f); }

// The matching attribute adds 50 points to a positive percentage and nothing to a zero one. With
// value 1000 and 25 percent, the share is 0.25 and the result 1250; with the same attribute, the
// share is 0.75 and the result 1750. The bonus is floored before it is added.
int64_t WithBonus(int64_t value, float percent, bool isSameAttribute) {
  constexpr float kSameAttributeBonus = 0.5f;
  float share = percent / 100;
  if (isSameAttribute && share > 0) share += kSameAttributeBonus;
  const float bonus = std::floor(share * static_cast<float>(value));
  // A long double holds every 64-bit integer exactly.
  return Saturate<int64_t>(static_cast<long double>(value) + bonus);
}

}  // namespace

Converter::Converter() { Init(Engine::Instance().ScreenSize()); }

// Fits the whole canvas by the tighter axis and centres it along the other. On a screen of 2
// canvas widths by 3 canvas heights, the scale is 2, the margin above and below is half a canvas
// height in pixels, and stretchHeight is 1.5 times the canvas height.
void Converter::Init(Vec2 screenSize) {
  const bool isTaller = screenSize.y / height > screenSize.x / width;
  scale = isTaller ? screenSize.x / width : screenSize.y / height;
  space = isTaller ? Vec2{0, (screenSize.y - scale * height) / 2} : Vec2{(screenSize.x - scale * width) / 2, 0};
  stretchWidth = isTaller ? width : screenSize.x * height / screenSize.y;
  stretchHeight = isTaller ? screenSize.y * width / screenSize.x : height;
}

// Scales each axis on its own, without the letterbox margin, so the whole screen maps onto the
// whole canvas. The screen size is read at each call, not taken from Init.
Vec2 Converter::GetStretchPos(Vec2 screenPosition) {
  const Vec2 screen = Engine::Instance().ScreenSize();
  return screenPosition * Vec2{width / screen.x, height / screen.y};
}

// Numbers below 10,000, negative ones included, and those from kCho up are written in full. For
// the larger unit the number is first divided by kMan: 123,456,789 becomes 12,345 and then "1.2億".
std::string Converter::GetJpNumeric(int64_t num) {
  if (num < kMan || num >= kCho) return std::to_string(num);
  return num < kOku ? Abbreviated(num, "万") : Abbreviated(num / kMan, "億");
}

std::string Converter::GetCommaNumeric(int coin) {
  const std::string digits = std::to_string(coin);
  const size_t firstDigit = coin < 0 ? 1 : 0;
  std::string text = digits.substr(0, firstDigit);
  for (size_t at = firstDigit; at < digits.size(); ++at) {
    // Counts the digits still to come, so a minus sign does not shift the groups. 1234567 gets
    // commas with 6 and 3 digits left; the first test keeps 123456 from starting with one.
    if (at > firstDigit && (digits.size() - at) % 3 == 0) text += ',';
    text += digits[at];
  }
  return text;
}

DateTime Converter::GetDateTime(std::string_view datetime) {
  const DateParts parts(datetime);
  // Reports the whole text in the error, not just the part that failed to parse.
  const auto number = [datetime](std::string_view digits) {
    const std::optional<int> parsed = ParseNumber<int>(digits);
    if (!parsed) ThrowNoDateTime(datetime);
    return *parsed;
  };
  return DateTime::Of(number(parts.year), number(parts.month), number(parts.day), number(parts.hour),
                      number(parts.minute), number(parts.second));
}

std::string Converter::GetYMDHM(std::string_view datetime) { return DateText(datetime, "{Y}/{M}/{D} {h}:{m}"); }
std::string Converter::GetMDHM(std::string_view datetime) { return DateText(datetime, "{M}/{D} {h}:{m}"); }
std::string Converter::GetMDHM2(std::string_view datetime) { return DateText(datetime, "{M}月{D}日 {h}:{m}"); }
std::string Converter::GetMD(std::string_view datetime) { return DateText(datetime, "{M}月{D}日"); }
std::string Converter::GetDHM(std::string_view datetime) { return DateText(datetime, "{D}日 {h}:{m}"); }
std::string Converter::GetHM(std::string_view datetime) { return DateText(datetime, "{h}:{m}"); }
std::string Converter::GetHM2(std::string_view datetime) { return DateText(datetime, "{h}時{m}分"); }

std::string Converter::GetYMD(std::string_view datetime) {
  // The year is compared as text, so only exactly four zeros give the empty result. A malformed
  // text still throws first.
  return DateParts(datetime).year == "0000" ? "" : DateText(datetime, "{Y}/{M}/{D}");
}

std::string Converter::GetRestM(int64_t rest) { return fmt::format("{}分", MinutesBegun(rest)); }
std::string Converter::GetRestS(int64_t rest) { return fmt::format("{}秒", WholeSeconds(rest)); }
std::string Converter::GetRestHM(int64_t rest) { return HoursAndMinutes(MinutesBegun(rest)); }
std::string Converter::GetRestHMS(int64_t rest) { return ClockText(rest, 2); }
std::string Converter::GetRestHMS2(int64_t rest) { return ClockText(rest, 1); }
// Rounds down, unlike the minute texts: 47 hours give "1日".
std::string Converter::GetRestD(int64_t rest) { return fmt::format("{}日", WholeSeconds(rest) / 60 / kMinutesPerDay); }

std::string Converter::GetRestDHM(int64_t rest) {
  const int64_t minutes = MinutesBegun(rest);
  if (minutes < kMinutesPerDay) return HoursAndMinutes(minutes);
  // 2942 minutes are 2 days and 62 minutes, which gives "2日1時間2分".
  return fmt::format("{}日{}", minutes / kMinutesPerDay, HoursAndMinutes(minutes % kMinutesPerDay));
}

std::array<std::string, 3> Converter::GetRestDHMArray(int64_t rest) {
  const int64_t minutes = MinutesBegun(rest);
  // Days, hours from 0 to 23 and minutes from 0 to 59, without padding: 2942 minutes give "2", "1"
  // and "2".
  return {std::to_string(minutes / kMinutesPerDay), std::to_string(minutes / 60 % 24), std::to_string(minutes % 60)};
}

std::string Converter::GetBaseAuraFilename(std::string_view filename) {
  // Cuts at the first dot. Without one, find gives npos and substr keeps the whole name.
  return fmt::format("{}_gacha.png", filename.substr(0, filename.find('.')));
}

int64_t Converter::GetDamage(float atk, float def, int atkAttribute, int defAttribute) {
  const float attack = Varied(atk);
  const float defence = Varied(def);
  // Half the attack times the ratio of attack to defence: 100 against 250 gives 50 * 0.4 = 20. A
  // zero defence would divide by zero, so the attack then counts in full.
  const float uncapped = defence == 0 ? attack : (attack * 0.5f) * (attack / defence);
  // Keeps the base between 1% of the attack and the attack itself, a cap reached once defence is
  // at most half the attack. The attribute multiplier comes afterwards, so a hit can exceed the
  // cap by half.
  const float base = std::min(std::max(uncapped, attack * 0.01f), attack);
  return Saturate<int64_t>(std::nearbyint(GetCompatible(atkAttribute, defAttribute) * base));
}

float Converter::GetCompatible(int atkAttribute, int defAttribute) {
  const auto isKnown = [](int attribute) { return attribute >= 0 && attribute < kAttributeCount; };
  // An attribute outside the table is neutral; the check also keeps the index within bounds.
  return isKnown(atkAttribute) && isKnown(defAttribute) ? kCompatibility[atkAttribute][defAttribute] : 1;
}

UniStatus Converter::GetUniStatus(const JsonValue& uniData) {
  const JsonValue equipment = uniData["equipment"];
  const auto total = [&](std::string_view key) {
    // Without equipment the raw value stands. Otherwise only the first item counts, and its field
    // of the same key is read as a percentage.
    if (equipment.Count() == 0) return uniData[key].Long();
    const JsonValue aura = equipment[0];
    return WithBonus(uniData[key].Long(), aura[key].Float(), aura["attribute"].Int() == uniData["attribute"].Int());
  };
  return {total("hp"), total("atk"), total("def")};
}

// Five bands each fill a fifth of the meter, linearly inside the band. 2,750 lies halfway between
// 500 and 5,000, so it gives 0.2 + 0.5 * 0.2 = 0.3. From the last bound on, the meter is full.
float Converter::CalcStatusScale(int64_t status) {
  constexpr std::array<int64_t, 6> kBounds = {0, 500, 5'000, 50'000, 5'000'000, 100'000'000};
  constexpr float kBandShare = 0.2f;
  for (size_t band = 0; band + 1 < kBounds.size(); ++band) {
    if (status >= kBounds[band + 1]) continue;
    const float within =
        static_cast<float>(status - kBounds[band]) / static_cast<float>(kBounds[band + 1] - kBounds[band]);
    return static_cast<float>(band) * kBandShare + within * kBandShare;
  }
  return 1;
}

}  // namespace urchin
