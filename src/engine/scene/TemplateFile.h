#pragma once

#include <filesystem>
#include <string_view>

#include "engine/storage/Resources.h"

namespace urchin {

/// Parses a template and merges in the templates and styles that it names (see docs/templates.md).
Prefab ParseTemplate(std::string_view xml, std::string_view name, Resources& resources);
Prefab ReadTemplateFile(const std::filesystem::path& file, std::string_view name, Resources& resources);

}  // namespace urchin
