#include "collection/Records.h"

#include "framework/util/Util.h"

namespace urchin {

bool IsAtLastLevel(const JsonValue& uni) { return uni["n_count"].Int() == 0; }

std::string UniPictureOf(const JsonValue& uni) { return Util::GetUniImage(uni["filename"].Text(), uni["rank"].Int()); }

std::string UniIconOf(const JsonValue& uni) {
  return Util::GetUniIconImage(uni["filename_icon"].Text(), uni["rank"].Int());
}

std::string CellLevelOf(const JsonValue& uni) {
  return "Lv <color=yellow>" + (IsAtLastLevel(uni) ? "MAX" : uni["level"].Text()) + "</color>";
}

std::string CardLevelOf(const JsonValue& uni) { return "<color=white>Lv</color>" + uni["level"].Text(); }

std::string PaceOf(const JsonValue& uni) { return "1/" + uni["rapid"].Text() + "回"; }

std::string HeldCountOf(const JsonValue& item) { return "×" + item["count"].Text(); }

}  // namespace urchin
