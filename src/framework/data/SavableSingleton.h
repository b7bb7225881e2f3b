#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/PerRun.h"
#include "engine/storage/Files.h"
#include "framework/data/JsonMapper.h"
#include "framework/data/SaveFile.h"

namespace urchin {

/// Base of a class with one shared object that outlives the run in a save file of its own. The class lists its fields
/// for JsonMapper.
template <class T>
class SavableSingleton {
 public:
  /// Loads the object on first use.
  static T& Instance() {
    if (!Shared()) Load();
    return *Shared();
  }

  static void Save() { Instance()._Save(); }
  void _Save() const { File().Write(JsonMapper::ToJson(Instance())); }

  /// Without a file the object is a new one. A file that cannot be read back throws and changes nothing.
  static void Load() {
    const std::optional<std::string> json = File().Read();
    Shared() = json ? JsonMapper::ToObject<T>(*json) : T{};
  }

  /// Deletes the file; the shared object stays as it is.
  static void Reset() { File().Delete(); }

 protected:
  /// A readable copy of the shared object.
  void writeFile(const std::filesystem::path& path) const { WriteFileAtomically(path, JsonMapper::ToJson(Instance())); }

 private:
  static std::optional<T>& Shared() { return PerRun<std::optional<T>>::Instance(); }
  static SaveFile File() { return SaveFile(typeid(T)); }
};

}  // namespace urchin
