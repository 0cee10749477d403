#pragma once
// Text placed in the world (the floating popups), drawn by the window app with its font. It is
// its own renderer, so the sorting order lives here as on any other renderer.

#include <string>
#include <string_view>

#include "platform/core/TextAnchor.h"
#include "platform/render/Renderer.h"

namespace farm {

enum class TextAlignment { Left = 0, Center = 1, Right = 2 };
constexpr auto EnumNames(TextAlignment) {
    return std::array{std::pair{TextAlignment::Left, "Left"}, std::pair{TextAlignment::Center, "Center"},
                      std::pair{TextAlignment::Right, "Right"}};
}

class TextMesh final : public Renderer {
public:
    static constexpr std::string_view kTypeName = "TextMesh";
    TextMesh() : Renderer(RendererKind::Text) {}

    std::string text;
    Color color = Color::White();
    /// World size of one font pixel row is characterSize / 10 at fontSize 0 (the font's own size).
    float characterSize = 1;
    int fontSize = 0;
    float lineSpacing = 1;
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
    std::string font;  // empty: the app's default font

    /// The anchor point only: glyph sizes belong to the window app's font.
    Aabb bounds() const override { return PointBounds(); }

    static void Describe(Fields<TextMesh>& f) {
        using T = TextMesh;
        DescribeRenderer(f);
        f("text", &T::text)("color", &T::color)("characterSize", &T::characterSize)("fontSize", &T::fontSize);
        f("lineSpacing", &T::lineSpacing)("anchor", &T::anchor)("alignment", &T::alignment)("font", &T::font);
    }
};

}  // namespace farm
