#pragma once
// A line or block of text on a widget; the window app lays it out and draws it.

#include <string>
#include <string_view>

#include "platform/core/TextAnchor.h"
#include "platform/ui/Graphic.h"

namespace farm {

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
