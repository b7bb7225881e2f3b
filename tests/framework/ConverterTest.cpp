/*
 * Pins down the game's number, time and date texts and its formulas for screen fitting, damage,
 * status and the meter. Most cases sit at an edge, where rounding, carrying or a limit shows.
 * Times are written in milliseconds and turned into ticks before the call, and the random damage
 * is judged by its range over many draws.
 */
#include "framework/util/Converter.h"

#include <set>

#include "support/GameTest.h"

namespace urchin::test {
namespace {

using ConverterTest = GameTest;

// The decimal is cut, not rounded: 99,999,995 is 9999.9995万 and reads "9999.9万", though 99,999,999
// already reads "10000万". Negative counts, those below 10,000 and those from 1,000,000,000,000 on
// are written out in full.
TEST_F(ConverterTest, CountsAreAbbreviatedOrGrouped) {
  const std::pair<int64_t, const char*> abbreviated[] = {{9'999, "9999"},
                                                         {-50'000, "-50000"},
                                                         {10'000, "1万"},
                                                         {12'399, "1.2万"},
                                                         {99'999'995, "9999.9万"},
                                                         {99'999'999, "10000万"},
                                                         {123'456'789, "1.2億"},
                                                         {999'990'000'000, "9999.9億"},
                                                         {999'999'999'999, "10000億"},
                                                         {1'000'000'000'000, "1000000000000"}};
  for (const auto& [count, text] : abbreviated) EXPECT_EQ(Converter::GetJpNumeric(count), text);

  const std::pair<int, const char*> grouped[] = {
      {0, "0"}, {-100, "-100"}, {-1000, "-1,000"}, {100'000, "100,000"}, {1'234'567, "1,234,567"}};
  for (const auto& [coin, text] : grouped) EXPECT_EQ(Converter::GetCommaNumeric(coin), text);
}

// Only texts that end in minutes round up: 59 minutes and 59 seconds become 60, which carries to
// "1時間0分". Seconds and days are cut, so a day and 23:59:59 is still "1日". Hours run past 99
// without turning into days, and a time already over shows zeros.
TEST_F(ConverterTest, RemainingTimesRoundMinutesUpAndCarry) {
  const struct {
    std::string (*format)(int64_t);
    int64_t milliseconds;
    const char* text;
  } cases[] = {
      {Converter::GetRestHMS, 3'599'999, "00:59:59"}, {Converter::GetRestHMS, 360'000'000, "100:00:00"},
      {Converter::GetRestHMS, -5'000, "00:00:00"},    {Converter::GetRestHMS2, 3'599'999, "0:59:59"},
      {Converter::GetRestHM, 59'000, "1分"},          {Converter::GetRestHM, 3'599'000, "1時間0分"},
      {Converter::GetRestDHM, 86'399'000, "1日0分"},  {Converter::GetRestDHM, 90'061'000, "1日1時間2分"},
      {Converter::GetRestD, 172'799'000, "1日"},      {Converter::GetRestM, 3'601'000, "61分"},
      {Converter::GetRestS, 61'900, "61秒"},
  };
  for (const auto& [format, milliseconds, text] : cases) EXPECT_EQ(format(milliseconds * kTicksPerMillisecond), text);
  EXPECT_EQ(Converter::GetRestDHMArray(90'061 * kTicksPerSecond), (std::array<std::string, 3>{"1", "1", "2"}));
}

TEST_F(ConverterTest, ServerDatesAreCutOrParsed) {
  const char* date = "2026-03-05 09:07:30";
  EXPECT_EQ(Converter::GetDateTime(date), DateTime::Of(2026, 3, 5, 9, 7, 30));
  EXPECT_EQ(Converter::GetYMDHM(date), "2026/03/05 09:07");
  EXPECT_EQ(Converter::GetMDHM2(date), "03月05日 09:07");
  // The all-zero date stands for no date and gives an empty text, whereas parsing a malformed one
  // throws.
  EXPECT_EQ(Converter::GetYMD("0000-00-00 00:00:00"), "");
  for (const char* bad : {"", "2026-03-05", "2026-03-05 09:07", "2026-xx-05 09:07:30"})
    EXPECT_THROW(Converter::GetDateTime(bad), Error) << bad;
}

TEST_F(ConverterTest, TheCanvasIsFittedToTallAndWideScreens) {
  StartEngine();
  Converter& converter = Converter::Instance();
  converter.Init({1440, 2960});
  // The width is fitted to 640 units, 2.25 pixels each, so the height is 2960 / 2.25 = 1315.56.
  // Half of what exceeds 1136 is 89.78 units, or 202 pixels, which is why y = 202 maps to 0.
  EXPECT_NEAR(converter.stretchHeight, 1315.56, 0.01);
  EXPECT_EQ(converter.GetWorldPos({225, 202}), (Vec2{100, 0}));
  converter.Init({1536, 2048});
  EXPECT_EQ(converter.stretchWidth, 852);
  // Here the height is fitted and the width becomes 852. Half of the extra 212 units is 106, or
  // 191.1 pixels at 2048 / 1136 pixels a unit.
  EXPECT_NEAR(converter.GetScreenPos({}).x, 191.1 - 320, 0.01);
}

TEST_F(ConverterTest, DamageStaysBetweenItsFloorAndCeiling) {
  StartEngine();
  // Without defence a hit varies by 5% around its attack. An attribute advantage multiplies it by
  // 1.5 (1425 to 1575) and a disadvantage by 0.5. Against a huge defence 1% of the attack remains,
  // 100 of 10,000, while an attack of zero deals nothing.
  const struct {
    float atk, def;
    int attacker, defender;
    int64_t least, most;
  } cases[] = {
      {1000, 1000, 0, 0, 429, 581}, {1000, 0, 0, 0, 950, 1050},  {1000, 1, 0, 2, 1425, 1575},
      {1000, 1, 2, 0, 475, 525},    {1000, 1, 4, 3, 1425, 1575}, {1000, 1, -1, 7, 950, 1050},
      {10'000, 1e9, 0, 0, 95, 105}, {0, 0, 0, 0, 0, 0},
  };
  for (const auto& hit : cases) {
    std::set<int64_t> dealt;
    for (int i = 0; i < 100; ++i) dealt.insert(Converter::GetDamage(hit.atk, hit.def, hit.attacker, hit.defender));
    EXPECT_GE(*dealt.begin(), hit.least);
    EXPECT_LE(*dealt.rbegin(), hit.most);
    // A hundred draws that all agree would mean that the spread is missing; only the zero case may
    // give a single value.
    EXPECT_EQ(dealt.size() > 1, hit.least < hit.most);
  }
}

TEST_F(ConverterTest, AnAuraAddsItsShareAndMoreForTheSameAttribute) {
  const auto status = [](const std::string& hp, const std::string& aura) {
    return Converter::GetUniStatus(JsonValue::Parse(R"({"attribute":"1","atk":"100","def":"15","hp":")" + hp +
                                                    R"(","equipment":[)" + aura + "]}"));
  };
  EXPECT_EQ(status("1000", ""), (UniStatus{1000, 100, 15}));
  // Auras are percentages: 20 makes 1000 into 1200, and -10 makes 15 into 13.5, cut to 13.
  EXPECT_EQ(status("1000", R"({"attribute":"2","hp":"20","atk":"0","def":"-10"})"), (UniStatus{1200, 100, 13}));
  // The same attribute adds 50 points to the 20, hence 1700, but leaves the zero and the negative
  // share as they were.
  EXPECT_EQ(status("1000", R"({"attribute":"1","hp":"20","atk":"0","def":"-10"})"), (UniStatus{1700, 100, 13}));
  // Twice 8,589,934,592 is far past 32 bits, so the sum must be carried in 64.
  EXPECT_EQ(status("8589934592", R"({"attribute":"2","hp":"100","atk":"0","def":"0"})").hp, 17'179'869'184);
}

TEST_F(ConverterTest, EachBandOfTheMeterIsLinear) {
  // 250 is half of 500 and gets half of its 0.2. From 500 to 2,750 the fill gains only 0.1, so a
  // later band climbs more slowly.
  const std::pair<int64_t, float> cases[] = {{0, 0},         {250, 0.1f},        {500, 0.2f},       {2'750, 0.3f},
                                             {50'000, 0.6f}, {52'500'000, 0.9f}, {5'000'000'000, 1}};
  for (const auto& [status, fill] : cases) EXPECT_FLOAT_EQ(Converter::CalcStatusScale(status), fill);
}

}  // namespace
}  // namespace urchin::test
