/*
 * Keeps the JSON text in three layers: an end marker is put behind it, both are enciphered, and
 * the length of the result goes in front. Write builds the layers in that order and Read takes
 * them off in reverse. The length tells whether the file was cut short, and the marker whether the
 * deciphering gave back the text that was written.
 */
#include "framework/data/SaveFile.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <memory>

#include "engine/Engine.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/storage/Files.h"
#include "framework/data/Crypt.h"

namespace urchin {
namespace {

constexpr std::string_view kEndMarker = "[END]";

// The length in front of the text comes in groups of 7 bits, lowest first; the top bit says that another follows.
constexpr unsigned kGroupBits = 7;
// Both the flag for a further group and the first length that no longer fits in one: 127 takes one
// byte, 128 takes two.
constexpr unsigned kMore = 1 << kGroupBits;
constexpr size_t kMaxGroups = 5;

std::string WithLength(std::string_view text) {
  std::string bytes;
  size_t length = text.size();
  // A length of 300 gives the bytes 0xAC and 0x02: the low 7 bits are 44, with the top bit set,
  // and 300 >> 7 leaves 2. An empty text still gets one byte, a zero.
  for (; length >= kMore; length >>= kGroupBits) bytes += static_cast<char>(length | kMore);
  bytes += static_cast<char>(length);
  return bytes.append(text);
}

std::string_view AfterLength(std::string_view bytes) {
  uint64_t length = 0;
  // Five groups hold 35 bits. A length that does not end within them, or within the file, falls
  // through to the error, as an empty file does.
  for (size_t i = 0; i < std::min(bytes.size(), kMaxGroups); ++i) {
    const auto group = static_cast<unsigned char>(bytes[i]);
    length |= uint64_t{group % kMore} << (i * kGroupBits);
    if (group >= kMore) continue;
    // After byte i, size - i - 1 bytes are left. With a length of 300 in two bytes, a file of 302
    // bytes passes (300 < 301) and one of 301 does not. Bytes beyond the length are ignored.
    if (length < bytes.size() - i) return bytes.substr(i + 1, length);
    break;
  }
  throw Error("the save file is cut short");
}

/// Such as "urchin.Album".
std::string FullName(const std::type_info& type) {
  // The demangled name is allocated with malloc, hence `free` as the deleter. It is null on
  // failure, and the raw name serves then.
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  return ReplaceAll(name ? name.get() : type.name(), "::", ".");
}

}  // namespace

// The file is named after the class, so a class that is renamed or moved to another namespace no
// longer finds its old save.
SaveFile::SaveFile(const std::type_info& type)
    : typeName(FullName(type)), filePath(Engine::Instance().DataFolder() / "Database" / (typeName + ".json")) {}

std::optional<std::string> SaveFile::Read() const {
  if (!exists(filePath)) {
    Log("Fileが存在しません。");
    return std::nullopt;
  }
  const std::optional<std::string> bytes = ReadFile(filePath);
  // This must not return nothing: SavableSingleton would take that for a first start, and its next
  // Save would replace the file.
  if (!bytes) throw Error(fmt::format("cannot read {}", filePath.string()));
  const std::string text = Crypt::Decrypt(AfterLength(*bytes));
  // The last marker: a stored text may contain one too.
  const size_t end = text.rfind(kEndMarker);
  if (end == std::string::npos) throw Error(fmt::format("{} is damaged or has another key", filePath.string()));
  return text.substr(0, end);
}

void SaveFile::Write(std::string_view json) const {
  WriteFileAtomically(filePath, WithLength(Crypt::Encrypt(fmt::format("{}{}", json, kEndMarker))));
}

void SaveFile::Delete() const {
  Log(typeName + "Fileを消去します。");
  if (!exists(filePath)) return;
  Log(filePath.string() + "が存在しましたので、消去します。");
  if (std::filesystem::remove(filePath)) Log(filePath.string() + "を消去しました。");
}

}  // namespace urchin
