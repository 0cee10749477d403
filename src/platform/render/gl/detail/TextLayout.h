#pragma once
// 3D text: Dear ImGui's font atlas (a TrueType font baked once, or ImGui's built-in font) laid
// out in the text object's own XY plane, +X right and +Y up, so it reads facing its orientation.

#include <memory>
#include <string>
#include <vector>

#include "platform/render/gl/detail/DynamicGeometry.h"
#include "platform/render/gl/detail/GlApi.h"

struct ImFontAtlas;
struct ImFont;

namespace farm {
class TextMesh;
}

namespace farm::gl {

class TextLayout {
public:
    /// Size of a line of text at fontSize 0, in font pixels (the characterSize scale applies on top).
    static constexpr float kDefaultFontSize = 13;

    TextLayout();
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    /// Bakes `fontFile` (empty or unreadable: ImGui's own font) and uploads the atlas.
    void Build(const std::string& fontFile);
    GLuint texture() const { return _texture; }
    void Append(const TextMesh& text, const Color& tint, std::vector<DynamicVertex>& out) const;

private:
    float LineWidth(const std::string& text, size_t begin, size_t end) const;

    std::unique_ptr<ImFontAtlas> _atlas;
    ImFont* _font = nullptr;
    GLuint _texture = 0;
};

/// The next code point of UTF-8 `text` at `i`, moving `i` past it; bad bytes read as '?'.
unsigned NextCodePoint(const std::string& text, size_t& i);

}  // namespace farm::gl
