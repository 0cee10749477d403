#pragma once
// The widget text fonts, one per pixel size shown: Dear ImGui draws a glyph crisply only at the
// size it was baked at (scaled down from a large atlas, thin strokes drop out at small windows).
// Sizes asked for during a frame are baked before the next one; until then the nearest serves.

#include <map>
#include <set>
#include <string>

struct ImFont;

namespace farm {

class UiFonts {
public:
    /// Bakes the fixed widget font (ImGui's own widgets) and remembers the TTF file for the text
    /// sizes; an empty or unreadable file falls back to ImGui's built-in font.
    void Load(const std::string& ttfFile, float pixelsPerUnit);

    /// ImGui's own widgets' font.
    ImFont& widgetFont() const { return *_widget; }
    /// The font baked for text `units` high (ImGui units), noting the size for the next bake.
    ImFont& At(float units);
    /// The nearest baked font, noting nothing (for measuring while a size is searched for).
    ImFont& Nearest(float units) const;

    /// Call before ImGui's frame starts: bakes the sizes asked for and not yet baked, dropping the
    /// ones unused since the last bake. True when the atlas was rebuilt (its texture must be made
    /// again).
    bool BakeAskedSizes();

    static constexpr int kSmallest = 6;
    static constexpr int kLargest = 160;

private:
    int PixelsOf(float units) const;
    void Build(const std::set<int>& sizes);

    std::string _file;
    float _pixelsPerUnit = 1;
    ImFont* _widget = nullptr;
    std::map<int, ImFont*> _bySize;  // key: drawn height in pixels
    std::set<int> _asked;            // sizes drawn since the last bake
};

}  // namespace farm
