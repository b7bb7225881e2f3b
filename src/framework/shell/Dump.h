#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/JsonValue.h"

namespace urchin {

/// Writes replies to the log in readable form, without the values that identify a player or a purchase.
class Dump {
 public:
  /// Logs the dump in chunks that a log viewer will not cut, and returns them.
  static std::vector<std::string> DumpJsonData(const JsonValue& dumpData);

  /// `value`, or a mask when `key` names a secret.
  static std::string_view Loggable(std::string_view key, std::string_view value);
  /// For a body that cannot be parsed: everything after the first secret key is cut.
  static std::string MaskSecrets(std::string_view body);

 private:
  void DumpValue(std::string_view name, const JsonValue& value, const std::string& space);
  void DumpJsonDataObject(const JsonValue& dumpData, const std::string& space);
  void DumpJsonDataArray(const JsonValue& dumpData, const std::string& space);
  void DumpMember(std::string_view name, const JsonValue& value, const std::string& space);

  std::vector<std::string> retList;
};

}  // namespace urchin
