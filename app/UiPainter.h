#pragma once
// Draws the engine's widgets (UiDrawList: texts and images back to front at their screen corners)
// with a Dear ImGui draw list, so they scale with the window like the canvases ask.

#include <set>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/UiDrawList.h"

struct ImDrawList;
struct ImFont;

namespace farm {

class GlRenderer;
class UiFonts;

class UiPainter {
public:
    explicit UiPainter(GlRenderer& renderer) : _renderer(renderer) {}

    /// `screenPixels` is the engine's screen; ImGui units are pixels / `pixelsPerUnit`, y down.
    void Paint(ImDrawList& list, UiFonts& fonts, Vector2 screenPixels, float pixelsPerUnit);

private:
    struct Line {
        const char* begin;
        const char* end;
    };
    void PaintImage(ImDrawList& list, const UiDrawItem& item);
    void PaintText(ImDrawList& list, UiFonts& fonts, const UiDrawItem& item);
    /// Breaks `text` at newlines and where it outgrows `width`; returns the number of lines.
    size_t LayOut(ImFont& font, float size, const std::string& text, float width);
    Vector2 ToImGui(Vector2 pixels) const;

    GlRenderer& _renderer;
    UiDrawList _drawList;
    std::vector<Line> _lines;
    std::set<std::string> _reported;
    float _screenHeight = 720;
    float _pixelsPerUnit = 1;
};

}  // namespace farm
