#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace urchin {

/// The enciphered file in which the JSON text of one class is kept, under "Database/" in the data folder.
class SaveFile {
 public:
  explicit SaveFile(const std::type_info& type);

  /// Nothing when there is no file. Throws, and leaves the file alone, when it cannot be read back.
  std::optional<std::string> Read() const;
  /// Whole or not at all.
  void Write(std::string_view json) const;
  void Delete() const;

 private:
  std::string typeName;
  std::filesystem::path filePath;
};

}  // namespace urchin
