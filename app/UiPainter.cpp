/*
 * Draws the game's UI images and texts into an ImGui draw list. Paint stores the screen height and
 * scale, rebuilds the list of items and draws them in order, each image before its own text. Item
 * corners arrive in pixels with y up, and ToImGui turns them into ImGui units with y down, so it
 * relies on the values Paint has just stored. Images become textured triangles written straight
 * into the list, while texts are broken into lines by LayOut and placed line by line. Fonts are
 * asked for by size, and a size not baked yet is drawn with the nearest one.
 */
#include "UiPainter.h"

#include "UiFonts.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/core/Log.h"
#include "platform/render/RenderAssets.h"
#include "platform/render/Texture2D.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace farm {
namespace {

ImU32 ToImColor(const Color& c) {
    // Adding a half rounds to the nearest byte instead of cutting off: 0.5 becomes 128. The clamp
    // keeps values outside 0 to 1 from spilling into the neighbouring channel.
    auto byte = [](float v) { return static_cast<ImU32>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return IM_COL32(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

ImVec2 Im(Vector2 v) {
    return {v.x, v.y};
}

/// A point of a (possibly turned) rectangle from fractions across it: 0,0 lower-left, 1,1 upper-right.
struct QuadMap {
    // The two edge vectors carry any turn or skew, so code using At can work in plain fractions.
    Vector2 origin, across, up;
    Vector2 At(Vector2 f) const { return origin + across * f.x + up * f.y; }
};

/// The part of the picture shown, as fractions of the widget rectangle.
struct Shown {
    Vector2 min{0, 0}, max{1, 1};
};

// Cuts one axis and leaves the other whole. An amount of 0.25 shows 0 to 0.25 from the near side,
// or 0.75 to 1 from the far side.
Shown LinearFill(const Image& image) {
    Shown s;
    const float amount = image.fillAmountClamped();
    const bool fromFar = image.fillOrigin == 1;  // right for horizontal, top for vertical
    const int axis = image.fillMethod == FillMethod::Vertical ? 1 : 0;
    if (fromFar)
        s.min[axis] = 1 - amount;
    else
        s.max[axis] = amount;
    return s;
}

}  // namespace

Vector2 UiPainter::ToImGui(Vector2 pixels) const {
    // With a screen 720 pixels high and 2 pixels per unit, the pixel (100, 620) becomes (50, 50).
    return {pixels.x / _pixelsPerUnit, (_screenHeight - pixels.y) / _pixelsPerUnit};
}

void UiPainter::Paint(ImDrawList& list, UiFonts& fonts, Vector2 screenPixels, float pixelsPerUnit) {
    _screenHeight = screenPixels.y;
    // The floor keeps the divisions by this scale finite when the caller passes zero.
    _pixelsPerUnit = std::max(pixelsPerUnit, 1e-3f);
    _drawList.Build();
    for (const UiDrawItem& item : _drawList.items()) {
        if (item.color.a <= 0.0f) continue;
        if (item.image) PaintImage(list, item);
        if (item.text) PaintText(list, fonts, item);
    }
}

void UiPainter::PaintImage(ImDrawList& list, const UiDrawItem& item) {
    const Image& image = *item.image;
    const Sprite& sprite = image.activeSprite();
    // The picture, or ImGui's white pixel for a plain rectangle.
    ImTextureID texture = ImGui::GetIO().Fonts->TexID;
    Vector2 uvMin{0, 0}, uvMax{1, 1};
    bool plain = true;
    float spriteAspect = 0;
    if (!sprite.empty()) {
        std::string error;
        RenderAssets* assets = RenderAssets::Current();
        std::shared_ptr<Texture2D> picture = assets ? assets->LoadTexture(sprite.texture, &error) : nullptr;
        if (picture) {
            texture =
                reinterpret_cast<ImTextureID>(static_cast<intptr_t>(_renderer.TextureHandle(picture.get())));
            const float w = float(picture->width()), h = float(picture->height());
            if (sprite.rect.width > 0 && sprite.rect.height > 0) {
                uvMin = {sprite.rect.x / w, sprite.rect.y / h};
                // Sprite rectangles are in texture pixels, so dividing by the picture's size gives
                // texture coordinates. A rectangle without area means the whole picture.
                uvMax = {(sprite.rect.x + sprite.rect.width) / w, (sprite.rect.y + sprite.rect.height) / h};
                spriteAspect = sprite.rect.width / sprite.rect.height;
            } else {
                spriteAspect = w / h;
            }
            plain = false;
        } else if (_reported.insert(sprite.texture).second) {
            // The insert succeeds only the first time a texture fails, so the log gets one warning
            // per texture and not one every frame.
            Log::Warning("UI image '" + image.name() + "': " + error + "; drawn as a plain rectangle");
        }
    }
    const ImVec2 white = ImGui::GetIO().Fonts->TexUvWhitePixel;

    // Corners 0, 1 and 3 are lower-left, upper-left and lower-right. After the flip the up vector
    // points towards smaller y, which keeps fractions counted from the bottom.
    const Vector2 ll = ToImGui(item.corners[0]), ul = ToImGui(item.corners[1]), lr = ToImGui(item.corners[3]);
    const QuadMap quad{ll, lr - ll, ul - ll};
    Shown shown;
    if (image.preserveAspect && spriteAspect > 0) {
        const float width = glm::length(quad.across), height = glm::length(quad.up);
        if (width > 0 && height > 0) {
            const float aspect = width / height;
            // Shrinks the longer side and centres the picture: a square sprite in a 200 by 100 box
            // has f = 0.5 and covers x from 0.25 to 0.75.
            if (aspect > spriteAspect) {
                const float f = spriteAspect / aspect;
                shown.min.x = (1 - f) * 0.5f, shown.max.x = (1 + f) * 0.5f;
            } else {
                const float f = aspect / spriteAspect;
                shown.min.y = (1 - f) * 0.5f, shown.max.y = (1 + f) * 0.5f;
            }
        }
    }
    // Fill fractions apply to this fitted frame, not to the whole widget, so a half fill is half
    // of the visible picture.
    const QuadMap frame{quad.At(shown.min), quad.across * (shown.max.x - shown.min.x),
                        quad.up * (shown.max.y - shown.min.y)};
    // The same fraction gives both position and texture coordinate, so a partial fill crops the
    // picture and does not squeeze it.
    auto uvAt = [&](Vector2 f) { return plain ? Vector2(white.x, white.y) : uvMin + (uvMax - uvMin) * f; };
    const ImU32 color = ToImColor(item.color);

    // Triangles as fractions of the frame: a quad, or a fan for a radial fill.
    std::array<Vector2, 3 * 64> points{};
    size_t count = 0;
    const bool filled = image.type == ImageType::Filled;
    if (filled && image.fillMethod == FillMethod::Radial360) {
        const float amount = image.fillAmountClamped();
        if (amount <= 0) return;
        constexpr int kSteps = 64;
        // An amount of 0.3 gives 20 triangles. At three points each, the 64 steps of a full circle
        // exactly fill the points array, so the two sizes must change together.
        const int steps = std::max(1, int(std::ceil(amount * kSteps)));
        static const std::array<Vector2, 4> kStarts{
            {{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};  // bottom, right, top, left
        const Vector2 start = kStarts[size_t(std::clamp(image.fillOrigin, 0, 3))];
        const float sign =
            image.fillClockwise ? -1.0f : 1.0f;  // widget space is y up: clockwise turns negative
        // Turns the start direction by the share t of a full circle. From the bottom, a quarter
        // turn ends at the middle of the right edge, or of the left edge when clockwise.
        auto edge = [&](float t) {
            const float a = sign * t * 2 * std::numbers::pi_v<float>;
            const Vector2 d{start.x * std::cos(a) - start.y * std::sin(a),
                            start.x * std::sin(a) + start.y * std::cos(a)};
            // Dividing by the larger component pushes the direction out to the square, so 45
            // degrees reaches the corner (1, 1) and a full fill covers the whole rectangle.
            return d / std::max(std::abs(d.x), std::abs(d.y)) * 0.5f + 0.5f;  // onto the square's edge
        };
        for (int i = 0; i < steps; ++i) {
            points[count++] = {0.5f, 0.5f};
            points[count++] = edge(amount * float(i) / float(steps));
            points[count++] = edge(amount * float(i + 1) / float(steps));
        }
    } else {
        const Shown part = filled ? LinearFill(image) : Shown{};
        if (part.max.x <= part.min.x || part.max.y <= part.min.y) return;
        const Vector2 a = part.min, b{part.min.x, part.max.y}, c = part.max, d{part.max.x, part.min.y};
        // Two triangles that share the diagonal from a to c.
        for (Vector2 p : {a, b, c, a, c, d}) points[count++] = p;
    }
    list.PushTextureID(texture);
    // The reserved counts must match what is written: each PrimVtx call below adds one vertex and
    // one index.
    list.PrimReserve(int(count), int(count));
    for (size_t i = 0; i < count; ++i) list.PrimVtx(Im(frame.At(points[i])), Im(uvAt(points[i])), color);
    list.PopTextureID();
}

// Fills _lines with ranges pointing into the text, so they hold only while the string is unchanged
// and until the next call. A width of zero or less turns wrapping off.
size_t UiPainter::LayOut(ImFont& font, float size, const std::string& text, float width) {
    _lines.clear();
    const char* s = text.data();
    const char* end = s + text.size();
    const float scale = size / font.FontSize;
    // The end itself is let in so that a trailing newline yields an empty last line: "a\n" makes
    // two lines.
    while (s <= end) {
        const char* newline = std::find(s, end, '\n');
        const char* lineEnd = newline;
        while (true) {
            const char* wrap = width > 0 ? font.CalcWordWrapPositionA(scale, s, lineEnd, width) : lineEnd;
            // Without the forced step a box too narrow for one character would loop here forever.
            if (wrap <= s && s < lineEnd) wrap = s + 1;  // a word wider than the box still moves on
            _lines.push_back({s, wrap});
            s = wrap;
            while (s < lineEnd && *s == ' ') ++s;
            if (s >= lineEnd) break;
        }
        if (newline == end) break;
        s = newline + 1;
    }
    return _lines.size();
}

void UiPainter::PaintText(ImDrawList& list, UiFonts& fonts, const UiDrawItem& item) {
    const Text& text = *item.text;
    if (text.text.empty()) return;
    // Text is placed in the upright bounds of the corners, so a turned widget still gets level
    // text.
    Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (const Vector2& c : item.corners) {
        const Vector2 p = ToImGui(c);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    const Vector2 box = hi - lo;
    const float unit = item.scale / _pixelsPerUnit;  // ImGui units per canvas unit
    float size = float(text.fontSize) * unit;
    ImFont* font = &fonts.Nearest(size);
    size_t lines = LayOut(*font, size, text.text, box.x);
    if (text.resizeTextForBestFit) {
        // Largest size whose lines fit the box, between the two limits.
        for (int s = text.resizeTextMaxSize; s >= text.resizeTextMinSize; --s) {
            // Each try lays the text out again, because wrapping changes with size. If nothing
            // fits, the smallest size tried stays in use.
            size = float(s) * unit;
            font = &fonts.Nearest(size);
            lines = LayOut(*font, size, text.text, box.x);
            float widest = 0;
            for (const Line& l : _lines)
                widest = std::max(widest, font->CalcTextSizeA(size, 1e9f, 0, l.begin, l.end).x);
            if (widest <= box.x + 0.5f && float(lines) * size * text.lineSpacing <= box.y + 0.5f) break;
        }
    }
    if (size < 1.0f) return;
    // Only the final size is noted; the search uses Nearest so that rejected sizes are not baked.
    fonts.At(size);  // baked at exactly this size for the next frame
    const int anchor = static_cast<int>(text.alignment);
    // Alignments run in rows of three from the upper left: value 5 gives column 1 and row 0.5, the
    // middle of the right side.
    const float column = float(anchor % 3) * 0.5f, row = float(anchor / 3) * 0.5f;
    const float lineHeight = size * text.lineSpacing;
    const float blockHeight = lineHeight * float(lines);
    // A block taller than its box makes the difference negative, so centred text sticks out
    // equally above and below.
    float y = lo.y + (box.y - blockHeight) * row;
    const ImU32 color = ToImColor(item.color);
    for (const Line& l : _lines) {
        const float w = font->CalcTextSizeA(size, 1e9f, 0, l.begin, l.end).x;
        list.AddText(font, size, ImVec2(lo.x + (box.x - w) * column, y), color, l.begin, l.end);
        y += lineHeight;
    }
}

}  // namespace farm
