/*
 * Lists the chance of each row of auras and summons as text. Describe adds up the weights of both
 * lists first, and Lines then turns each row into its share of that sum.
 */
#include "heaven/gacha/GachaProbability.h"

#include <fmt/format.h>

#include "engine/core/JsonValue.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"

namespace urchin {
namespace {

std::string Lines(std::string_view kindName, const JsonValue& rows, float sum) {
  std::string lines;
  for (const JsonValue& row : rows) {
    // A weight of 1 in a sum of 3 becomes 3333.3, is cut to 3333 and shown as 33.33%. As shares
    // are cut and not rounded, the lines may add up to less than 100. A sum of 0 gives 0% instead
    // of a division by zero.
    const float percent = sum == 0 ? 0 : std::floor(row["probability"].Float() / sum * 10'000) / 100;
    lines += fmt::format("{} レア{} : {:.7g}%\n", kindName, row["rare"].Text(), percent);
  }
  return lines;
}

}  // namespace

URCHIN_COMPONENT(GachaProbability);

void GachaProbability::Bind(Binder<GachaProbability>& bind) {
  bind.Field("text", &GachaProbability::text).Handler("OnClickReturnButton", &GachaProbability::OnClickReturnButton);
}

void GachaProbability::Init(const JsonValue& _aurasData, const JsonValue& _summonsData, Action _onReturn) {
  onReturn = std::move(_onReturn);
  text->SetText(Describe(_aurasData, _summonsData));
  // Has to follow SetText, since the height depends on the text.
  text->FitHeight();
}

std::string GachaProbability::Describe(const JsonValue& auras, const JsonValue& summons) {
  float sum = 0;
  for (const JsonValue& rows : {auras, summons}) {
    for (const JsonValue& row : rows) sum += row["probability"].Float();
  }
  return Lines("オーラ", auras, sum) + Lines("召喚獣", summons, sum);
}

void GachaProbability::OnClickReturnButton() {
  onReturn();
  node().Destroy();
}

}  // namespace urchin
