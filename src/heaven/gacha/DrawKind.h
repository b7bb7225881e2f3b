#pragma once

#include "engine/core/Color.h"

namespace urchin {

/// The "type" of a draw's result. A note stands in for a summon that the player already owns.
enum class DrawKind { Summon = 0, Aura = 1, Note = 2 };

/// The summon behind a note is only half there.
constexpr Color PictureColorOf(DrawKind kind) { return Color::White().WithAlpha(kind == DrawKind::Note ? 0.5f : 1); }

}  // namespace urchin
