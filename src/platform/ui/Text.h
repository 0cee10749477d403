#pragma once
// A line or block of text on a widget; the window app lays it out and draws it.

#include <string>
#include <string_view>

#include "platform/ui/Graphic.h"

namespace farm {

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};
constexpr auto EnumNames(TextAnchor) {
    return std::array{std::pair{TextAnchor::UpperLeft, "UpperLeft"},
                      std::pair{TextAnchor::UpperCenter, "UpperCenter"},
                      std::pair{TextAnchor::UpperRight, "UpperRight"},
                      std::pair{TextAnchor::MiddleLeft, "MiddleLeft"},
                      std::pair{TextAnchor::MiddleCenter, "MiddleCenter"},
                      std::pair{TextAnchor::MiddleRight, "MiddleRight"},
                      std::pair{TextAnchor::LowerLeft, "LowerLeft"},
                      std::pair{TextAnchor::LowerCenter, "LowerCenter"},
                      std::pair{TextAnchor::LowerRight, "LowerRight"}};
}

class Text : public Graphic {
public:
    static constexpr std::string_view kTypeName = "Text";

    std::string text;
    /// Canvas units.
    int fontSize = 14;
    /// A font asset name; "Arial.ttf" is the built-in one.
    std::string font = "Arial.ttf";
    TextAnchor alignment = TextAnchor::UpperLeft;
    /// Shrink or grow between the two sizes to fill the rectangle.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    float lineSpacing = 1;

    static void Describe(Fields<Text>& f) {
        DescribeGraphic(f);
        f("text", &Text::text)("fontSize", &Text::fontSize)("font", &Text::font)("alignment",
                                                                                 &Text::alignment);
        f("resizeTextForBestFit", &Text::resizeTextForBestFit)("resizeTextMinSize", &Text::resizeTextMinSize);
        f("resizeTextMaxSize", &Text::resizeTextMaxSize)("lineSpacing", &Text::lineSpacing);
    }
};

}  // namespace farm
