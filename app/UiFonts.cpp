#include "UiFonts.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/render/gl/TextGlyphs.h"

namespace farm {
namespace {

// ImGui's own widgets (the advert panel): baked large and shown at this scale, as before.
constexpr float kWidgetBakeSize = 40.0f;

}  // namespace

void UiFonts::Load(const std::string& ttfFile, float pixelsPerUnit) {
    std::error_code ec;
    _file = !ttfFile.empty() && std::filesystem::is_regular_file(ttfFile, ec) ? ttfFile : std::string();
    _pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 1;
    // The sizes of the HUD at the usual window sizes, so the first frames are crisp already.
    Build({12, 14, 16, 18, 20, 22, 24, 28, 30, 34, 40});
}

int UiFonts::PixelsOf(float units) const {
    return std::clamp(int(std::lround(units * _pixelsPerUnit)), kSmallest, kLargest);
}

ImFont& UiFonts::Nearest(float units) const {
    const int pixels = PixelsOf(units);
    auto above = _bySize.lower_bound(pixels);
    if (above == _bySize.end()) return *std::prev(above)->second;
    if (above == _bySize.begin() || above->first == pixels) return *above->second;
    auto below = std::prev(above);
    return *(pixels - below->first <= above->first - pixels ? below : above)->second;
}

ImFont& UiFonts::At(float units) {
    _asked.insert(PixelsOf(units));
    return Nearest(units);
}

bool UiFonts::BakeAskedSizes() {
    bool missing = false;
    for (int size : _asked) missing = missing || !_bySize.contains(size);
    if (!missing) return false;
    std::set<int> sizes = _asked;  // what the last frames drew; sizes no longer drawn go
    _asked.clear();
    Build(sizes);
    return true;
}

void UiFonts::Build(const std::set<int>& sizes) {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    atlas.Clear();
    _bySize.clear();
    auto add = [&](float pixels) {
        ImFontConfig config;
        config.SizePixels = pixels;
        config.OversampleH = 2;  // sharper at fractional positions; vertical stays 1 for thin rows
        config.PixelSnapH = false;
        config.GlyphRanges = kTextGlyphs;
        ImFont* font = _file.empty() ? nullptr : atlas.AddFontFromFileTTF(_file.c_str(), pixels, &config);
        return font ? font : atlas.AddFontDefault(&config);
    };
    _widget = add(kWidgetBakeSize);  // the first font is ImGui's default for its own widgets
    for (int pixels : sizes) _bySize[pixels] = add(float(pixels));
    atlas.Build();
}

}  // namespace farm
