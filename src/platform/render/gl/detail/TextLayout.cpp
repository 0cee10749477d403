/*
 * Bakes a font into one GL texture and turns text meshes into coloured quads in world space. Build
 * must run first, with a GL context current, because Append adds nothing while there is no font.
 * Append walks the text twice, once to measure the block and once to place glyphs, and both passes
 * decode it with NextCodePoint so that widths and positions agree.
 */
#include "platform/render/gl/detail/TextLayout.h"

#include <imgui.h>

#include <filesystem>

#include "platform/core/Transform.h"
#include "platform/render/TextMesh.h"
#include "platform/render/gl/TextGlyphs.h"

namespace farm::gl {

// Needs i < text.size(). At least one byte is consumed per call, so loops over bad text still end.
// Bytes C3 A9 give 3 from the lead byte, then (3 << 6) | 0x29 = 0xE9.
unsigned NextCodePoint(const std::string& text, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned c = byte(i++);
    if (c < 0x80) return c;
    const int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
    if (extra < 0 || i + size_t(extra) > text.size()) return '?';
    unsigned code = c & (0x3Fu >> extra);
    for (int k = 0; k < extra; ++k) {
        // The offending byte is left unread, so it starts the next character instead of being
        // swallowed.
        if ((byte(i) & 0xC0) != 0x80) return '?';
        code = (code << 6) | (byte(i++) & 0x3F);
    }
    return code;
}

TextLayout::TextLayout() : _atlas(std::make_unique<ImFontAtlas>()) {}

TextLayout::~TextLayout() {
    if (_texture) glDeleteTextures(1, &_texture);
}

void TextLayout::Build(const std::string& fontFile) {
    // Clearing destroys the atlas's fonts, so the old _font pointer must be dropped with them.
    _atlas->Clear();
    _font = nullptr;
    std::error_code ec;
    // Baked large, so text close to the camera stays sharp; layout scales it down.
    if (!fontFile.empty() && std::filesystem::exists(fontFile, ec))
        _font = _atlas->AddFontFromFileTTF(fontFile.c_str(), 48.0f, nullptr, kTextGlyphs);
    // Also catches a file that exists but could not be loaded.
    if (!_font) _font = _atlas->AddFontDefault();
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    // The atlas owns these pixels, so the upload has to come before ClearTexData. Glyph boxes and
    // advances survive that call, and Append relies on them.
    _atlas->GetTexDataAsRGBA32(&pixels, &width, &height);
    if (!_texture) glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    _atlas->ClearTexData();
}

// A newline is no continuation byte, so a cut-off sequence at the end of a line cannot pull i past
// `end`.
float TextLayout::LineWidth(const std::string& text, size_t begin, size_t end) const {
    float w = 0;
    for (size_t i = begin; i < end;)
        if (const ImFontGlyph* g = _font->FindGlyph(ImWchar(NextCodePoint(text, i)))) w += g->AdvanceX;
    return w;
}

void TextLayout::Append(const TextMesh& text, const Color& tint, std::vector<DynamicVertex>& out) const {
    if (!_font || text.text.empty()) return;
    const float lineHeight = _font->FontSize * text.lineSpacing;
    size_t lines = 1;
    float blockWidth = 0;
    for (size_t begin = 0;;) {
        // The min turns npos into the text's length for the last line. A trailing newline counts
        // as one more, empty line: "a\n" has two.
        const size_t end = std::min(text.text.find('\n', begin), text.text.size());
        blockWidth = std::max(blockWidth, LineWidth(text.text, begin, end));
        if (end >= text.text.size()) break;
        begin = end + 1;
        ++lines;
    }
    const float blockHeight = lineHeight * float(lines);
    const int anchor = static_cast<int>(text.anchor);
    // Anchor 5 gives column 2 and row 1, so the block's left edge lies a full width left of the
    // anchor and its top half a height above.
    const int column = anchor % 3, row = anchor / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
    // The block in font pixels, y up: its left edge and its top edge relative to the anchor.
    const float left = -blockWidth * 0.5f * float(column);
    const float top = blockHeight * 0.5f * float(row);
    const float size = text.fontSize > 0 ? float(text.fontSize) : kDefaultFontSize;
    const float scale = text.characterSize * 0.1f * size / _font->FontSize;
    const Matrix4 m = text.transform()->localToWorldMatrix() * glm::scale(Matrix4(1.0f), Vector3(scale));
    const Color c{text.color.r * tint.r, text.color.g * tint.g, text.color.b * tint.b, text.color.a * tint.a};
    auto at = [&](float x, float y) { return Vector3(m * Vector4(x, y, 0, 1)); };

    float lineTop = top;
    for (size_t begin = 0;;) {
        const size_t end = std::min(text.text.find('\n', begin), text.text.size());
        const float width = LineWidth(text.text, begin, end);
        // Alignment 0, 1 or 2 puts none, half or all of the spare width on the left: a line of 60
        // in a block of 100 starts at 20 for 1.
        float x = left + (blockWidth - width) * 0.5f * float(static_cast<int>(text.alignment));
        for (size_t i = begin; i < end;) {
            const ImFontGlyph* g = _font->FindGlyph(ImWchar(NextCodePoint(text.text, i)));
            if (!g) continue;
            // Glyphs without a picture, such as spaces, still move x on below.
            if (g->Visible) {
                // Glyph boxes are y down from the top of the line.
                const float x0 = x + g->X0, x1 = x + g->X1, y0 = lineTop - g->Y1, y1 = lineTop - g->Y0;
                AppendQuad(out, {at(x0, y0), {g->U0, g->V1}, c}, {at(x0, y1), {g->U0, g->V0}, c},
                           {at(x1, y1), {g->U1, g->V0}, c}, {at(x1, y0), {g->U1, g->V1}, c});
            }
            x += g->AdvanceX;
        }
        if (end >= text.text.size()) break;
        begin = end + 1;
        lineTop -= lineHeight;
    }
}

}  // namespace farm::gl
