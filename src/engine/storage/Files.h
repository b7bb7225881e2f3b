#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace urchin {

/// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

enum class Durability {
  Flushed,  ///< On the disk when the call returns.
  Lazy,     ///< For what can be fetched again: does not wait for the disk.
};

/// Added to the name of a file being written, which is then renamed. A process killed meanwhile leaves the draft.
constexpr std::string_view kDraftSuffix = ".tmp";

/// Writes a file so that it appears whole or not at all, making its folder if need be. Throws on failure.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         Durability durability = Durability::Flushed);

/// The folder that holds bin/, assets/ and content/, whatever the working folder is.
std::filesystem::path InstallFolder();

/// Where this user's data for the application of that name belong.
std::filesystem::path UserDataFolder(std::string_view application);

}  // namespace urchin
