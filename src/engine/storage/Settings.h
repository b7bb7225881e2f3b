#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace urchin {

/// The key-value settings store: a text file of "key=number" lines.
class Settings {
 public:
  explicit Settings(std::filesystem::path file);

  bool HasKey(const std::string& key) const { return values.contains(key); }
  /// 0 for a missing key.
  int GetInt(const std::string& key) const;
  void SetInt(const std::string& key, int value);
  /// Writes the file if anything changed. The engine also does so when it shuts down.
  void Save();

 private:
  std::filesystem::path file;
  std::map<std::string, int> values;
  bool isChanged = false;
};

}  // namespace urchin
