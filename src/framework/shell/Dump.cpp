/*
 * Turns a JSON value into indented text for the log and masks the secret keys on the way.
 * DumpValue and DumpMember recurse through objects and arrays and append small pieces to retList,
 * which DumpJsonData then joins into chunks, logs and returns. Loggable and MaskSecrets apply the
 * same key list to single values and to raw text.
 */
#include "framework/shell/Dump.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace urchin {
namespace {

constexpr size_t kChunkLength = 15'500;
constexpr std::string_view kSecretKeys[] = {"session_id", "user_id", "receipt"};
constexpr std::string_view kMask = "***";
constexpr const char* kIndent = "    ";

bool IsSecret(std::string_view key) { return std::ranges::find(kSecretKeys, key) != std::end(kSecretKeys); }

// Counts UTF-8 characters by skipping continuation bytes, those of the form 10xxxxxx: "うに" has 6
// bytes but counts as 2.
size_t CharacterCount(std::string_view text) {
  return std::ranges::count_if(text, [](char byte) { return (byte & 0xc0) != 0x80; });
}

}  // namespace

std::vector<std::string> Dump::DumpJsonData(const JsonValue& dumpData) {
  Dump dump;
  dump.retList.emplace_back("--Dump_Start-----------------------------\n");
  dump.DumpValue("", dumpData, "");
  dump.retList.emplace_back("\n--Dump_End-------------------------------\n");

  std::vector<std::string> chunks(1);
  size_t length = 0;
  for (const std::string& piece : dump.retList) {
    chunks.back() += piece;
    length += CharacterCount(piece);
    // A chunk ends only after a piece with a line break, so it may run somewhat past the limit,
    // but a name is never parted from its value.
    if (length > kChunkLength && piece.find('\n') != std::string::npos) {
      chunks.emplace_back();
      length = 0;
    }
  }
  for (const std::string& chunk : chunks) Log(chunk);
  return chunks;
}

std::string_view Dump::Loggable(std::string_view key, std::string_view value) { return IsSecret(key) ? kMask : value; }

std::string Dump::MaskSecrets(std::string_view body) {
  size_t end = std::string_view::npos;
  for (const std::string_view key : kSecretKeys) {
    // The earliest end of a key wins, and the key itself stays readable: "a=1&user_id=7" becomes
    // "a=1&user_id***". A body without such a key is returned whole.
    if (const size_t at = body.find(key); at != std::string_view::npos) end = std::min(end, at + key.size());
  }
  return fmt::format("{}{}", body.substr(0, end), end == std::string_view::npos ? "" : kMask);
}

void Dump::DumpValue(std::string_view name, const JsonValue& value, const std::string& space) {
  // Tested before the type, so that an object or array under a secret key is masked whole. Array
  // elements are named by their index and so never match themselves.
  if (IsSecret(name)) {
    retList.emplace_back(kMask);
  } else if (value.IsObject() || value.IsArray()) {
    retList.emplace_back(value.IsObject() ? "[Object]" : "[Array]");
    retList.push_back("\n" + space + "{");
    value.IsObject() ? DumpJsonDataObject(value, space + kIndent) : DumpJsonDataArray(value, space + kIndent);
    retList.push_back("\n" + space + "}");
  } else {
    retList.push_back(value.IsNull() ? "null" : value.Text());
  }
}

void Dump::DumpJsonDataObject(const JsonValue& dumpData, const std::string& space) {
  for (const std::string& key : dumpData.Keys()) DumpMember(key, dumpData[key], space);
}

void Dump::DumpJsonDataArray(const JsonValue& dumpData, const std::string& space) {
  for (int i = 0; i < dumpData.Count(); ++i) DumpMember(std::to_string(i), dumpData[i], space);
}

void Dump::DumpMember(std::string_view name, const JsonValue& value, const std::string& space) {
  retList.emplace_back("\n");
  retList.push_back(fmt::format("{}{} : ", space, name));
  DumpValue(name, value, space);
}

}  // namespace urchin
