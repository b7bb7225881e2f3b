/*
 * Small readings of the server's records: display strings, picture names for the present rank, and
 * helpers that move keys between records.
 */
#include "collection/Records.h"

#include "framework/util/Util.h"

namespace urchin {

// `n_count` at 0 marks the last level; the level number itself is not compared.
bool IsAtLastLevel(const UniRecord& uni) { return uni["n_count"].Int() == 0; }

std::string UniPictureOf(const UniRecord& uni) { return Util::GetUniImage(uni["filename"].Text(), uni["rank"].Int()); }

std::string UniIconOf(const UniRecord& uni) {
  return Util::GetUniIconImage(uni["filename_icon"].Text(), uni["rank"].Int());
}

std::string CardLevelOf(const UniRecord& uni) { return "<color=white>Lv</color>" + uni["level"].Text(); }

std::string PaceOf(const UniRecord& uni) { return "1/" + uni["rapid"].Text() + "回"; }

std::string HeldCountOf(const JsonValue& item) { return "×" + item["count"].Text(); }

JsonValue PickKeys(const JsonValue& reply, std::initializer_list<std::string_view> keys) {
  JsonValue picked = JsonValue::MakeObject();
  for (const std::string_view key : keys) picked.Set(key, reply[key]);
  return picked;
}

// The record is const, yet its contents change, and other holders of the same record see the new
// values.
void CopyKeys(const JsonValue& changes, const JsonValue& record) {
  for (const std::string& key : changes.Keys()) record.Set(key, changes[key]);
}

}  // namespace urchin
