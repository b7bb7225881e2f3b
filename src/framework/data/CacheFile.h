#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace urchin {

inline constexpr int kHttpOk = 200;

/// The name under which a server's file is cached. It has no folder in it, whatever the server sent.
std::string CacheFileName(std::string_view fileName);

/// Writes the file whole or not at all. A failure is only logged: the file will be downloaded again.
void WriteCacheFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace urchin
