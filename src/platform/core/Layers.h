#pragma once
// Named layers (0..31). The engine's own layers are always there; a project adds its own in
// scenes/layers.json: {"8": "Player", "9": "Terrain"}.

#include <string>
#include <string_view>

namespace farm {

class Layers {
public:
    static constexpr int kCount = 32;
    /// -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    static void Define(int layer, std::string name);
    /// Bit mask of the named layers; unknown names are ignored.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
    /// Reads a layers file; false with `error` set when it is malformed (a missing file is fine).
    static bool LoadFile(const std::string& path, std::string* error);
    static void ResetToDefaults();
};

}  // namespace farm
