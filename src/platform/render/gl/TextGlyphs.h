#pragma once
// The characters the game's texts are drawn with, for every font baked from a TTF file.

#include <imgui.h>

namespace farm {

/// Latin-1 and the general punctuation the texts use (’ “ ” – — …): without the second range
/// "You don’t" is drawn "You don?t".
inline constexpr ImWchar kTextGlyphs[] = {0x0020, 0x00FF, 0x2010, 0x2027, 0};

}  // namespace farm
