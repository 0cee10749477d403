#pragma once
// SDL key codes to the engine's key names ("a", "f9", "space", "left shift", "[0]").

#include <string_view>

namespace farm {

/// Empty for keys the engine has no name for.
std::string_view EngineKeyName(int sdlKeycode);

}  // namespace farm
