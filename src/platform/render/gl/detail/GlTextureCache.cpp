/*
 * Keeps one entry of GPU objects per texture address, so the renderer can ask for a texture by
 * pointer and get a GL name back. Texture() sends render textures to Target() and pictures to
 * Upload(), and both find their entry through EntryFor(), which first empties an entry left by a
 * dead texture. Sweep() drops entries whose owner has died, and the destructor frees the rest. All
 * of it issues GL calls, so a context must be current from construction to destruction.
 */
#include "platform/render/gl/detail/GlTextureCache.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"

namespace farm::gl {
namespace {

// Leaves the new texture bound. There is only level 0, so the minifying filter must be one that
// reads no mip levels, or GL would treat the texture as incomplete.
GLuint MakeRgbaTexture(int width, int height, const uint8_t* pixels, bool smooth) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

GLint WrapOf(TextureWrapMode mode) {
    switch (mode) {
        case TextureWrapMode::Clamp:
            return GL_CLAMP_TO_EDGE;
        case TextureWrapMode::Mirror:
            return GL_MIRRORED_REPEAT;
        case TextureWrapMode::Repeat:
            break;
    }
    // Repeat lands here, and so would a value outside the enum.
    return GL_REPEAT;
}

}  // namespace

GlTextureCache::GlTextureCache() {
    const std::array<uint8_t, 4> white{255, 255, 255, 255};
    _white = MakeRgbaTexture(1, 1, white.data(), false);
    constexpr int kSpot = 32;
    std::vector<uint8_t> spot(size_t(kSpot) * kSpot * 4, 255);
    for (int y = 0; y < kSpot; ++y)
        for (int x = 0; x < kSpot; ++x) {
            // Pixel centres are mapped to -1..1 and alpha falls as the square of the distance left
            // to the rim. Pixel (15, 15) lies 0.044 from the middle and gets alpha 232; corner (0,
            // 0) lies 1.37 away, is clamped to 0 and stays transparent. Colour stays white
            // throughout, so only alpha shapes the spot.
            const float dx = (float(x) + 0.5f) / kSpot * 2 - 1, dy = (float(y) + 0.5f) / kSpot * 2 - 1;
            const float a = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            spot[(size_t(y) * kSpot + size_t(x)) * 4 + 3] = static_cast<uint8_t>(a * a * 255.0f);
        }
    _spot = MakeRgbaTexture(kSpot, kSpot, spot.data(), true);
}

GlTextureCache::~GlTextureCache() {
    for (auto& [key, entry] : _entries) Free(entry);
    glDeleteTextures(1, &_white);
    glDeleteTextures(1, &_spot);
}

// Zero names are skipped, so a half-filled or empty entry can be passed. The reset also clears the
// owner and the version; a caller that goes on using the entry must put the owner back.
void GlTextureCache::Free(Entry& entry) {
    if (entry.texture) glDeleteTextures(1, &entry.texture);
    if (entry.target.framebuffer) glDeleteFramebuffers(1, &entry.target.framebuffer);
    if (entry.target.color) glDeleteTextures(1, &entry.target.color);
    if (entry.target.depth) glDeleteTextures(1, &entry.target.depth);
    entry = Entry{};
}

// Creates an empty entry on first sight. The reference survives later insertions into the map, but
// not the erasing of this entry in Sweep().
GlTextureCache::Entry& GlTextureCache::EntryFor(const farm::Texture& texture) {
    Entry& entry = _entries[&texture];
    // A texture that no shared_ptr holds yields an empty handle here, which counts as expired and
    // marks the entry as not owned.
    std::weak_ptr<const farm::Texture> owner = texture.weak_from_this();
    const bool owned = !owner.expired();
    // Same address, another texture: the old one was freed and its memory reused.
    const bool stale =
        entry.owned && (!owned || entry.owner.owner_before(owner) || owner.owner_before(entry.owner));
    // owner_before compares control blocks, not addresses, and still works once the old owner has
    // expired. This must run before the new owner is stored, or the difference would be lost.
    if (stale) Free(entry);
    entry.owner = std::move(owner);
    entry.owned = owned;
    return entry;
}

void GlTextureCache::Upload(const Texture2D& texture, Entry& entry) {
    // A changed picture is loaded into the same GL name, so names handed out earlier stay valid.
    if (!entry.texture) glGenTextures(1, &entry.texture);
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    // Rows are tightly packed. With GL's default alignment of 4, a one-byte-per-pixel picture 5
    // wide would be read as 8 bytes per row and come out skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const bool alpha = texture.format() == TextureFormat::Alpha8;
    glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_R8 : GL_RGBA8, texture.width(), texture.height(), 0,
                 alpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, texture.rawData().data());
    if (alpha) {
        // The single channel is sampled as white with the stored value as alpha, so shaders need
        // no special case for Alpha8.
        const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    }
    const bool mips = texture.mipChain() && texture.filterMode != FilterMode::Point;
    // Builds the smaller levels from level 0, so it has to follow the upload above.
    if (mips) glGenerateMipmap(GL_TEXTURE_2D);
    const bool point = texture.filterMode == FilterMode::Point;
    // Bilinear reads the nearest mip level, trilinear blends two: twice the texel reads, which a
    // software rasteriser feels on every pixel of the ground.
    const GLint minified =
        texture.filterMode == FilterMode::Trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    // A mip filter is chosen only when the levels were generated; otherwise the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, point ? GL_NEAREST : (mips ? minified : GL_LINEAR));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, WrapOf(texture.wrapMode));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, WrapOf(texture.wrapMode));
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    entry.version = texture.version();
}

// Only returns a name: on a cache hit nothing is bound, while an upload leaves the picture bound
// to the active unit. Callers therefore bind the result themselves.
GLuint GlTextureCache::Texture(const farm::Texture* texture) {
    if (!texture) return _white;
    if (const auto* target = dynamic_cast<const RenderTexture*>(texture)) return Target(*target).color;
    const auto* picture = dynamic_cast<const Texture2D*>(texture);
    if (!picture) return _white;
    Entry& entry = EntryFor(*picture);
    // Any difference in version triggers an upload, not just a higher one.
    if (!entry.texture || entry.version != picture->version()) Upload(*picture, entry);
    return entry.texture;
}

// When it has to build the target it ends with framebuffer 0 and texture 0 bound, so bind the
// framebuffer you want to draw into after this call.
const GlRenderTarget& GlTextureCache::Target(const RenderTexture& texture) {
    Entry& entry = EntryFor(texture);
    GlRenderTarget& t = entry.target;
    if (t.framebuffer && t.width == texture.width() && t.height == texture.height()) return t;
    if (t.framebuffer) {  // resized: keep the owner, remake the GPU side
        // Free() wipes the whole entry. Without restoring these two, the entry would count as not
        // owned and Sweep() would pass it over. The reference t stays good because the entry is
        // reset in place.
        auto owner = entry.owner;
        const bool owned = entry.owned;
        Free(entry);
        entry.owner = std::move(owner);
        entry.owned = owned;
    }
    t.width = texture.width();
    t.height = texture.height();
    glGenTextures(1, &t.color);
    glBindTexture(GL_TEXTURE_2D, t.color);
    // Both float formats share a four-channel half-float texture.
    const bool floating =
        texture.format() == RenderTextureFormat::RFloat || texture.format() == RenderTextureFormat::ARGBHalf;
    // A null pointer only reserves storage; the contents are undefined until something clears or
    // draws them.
    glTexImage2D(GL_TEXTURE_2D, 0, floating ? GL_RGBA16F : GL_RGBA8, t.width, t.height, 0, GL_RGBA,
                 floating ? GL_HALF_FLOAT : GL_UNSIGNED_BYTE, nullptr);
    const GLint filter = texture.filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &t.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    // Cameras need a depth buffer even when the picture asks for none: they draw solid geometry. A
    // texture, so image effects (the map fog) can read the depth a camera drew.
    glGenTextures(1, &t.depth);
    glBindTexture(GL_TEXTURE_2D, t.depth);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, t.width, t.height, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // With comparison off, a plain sampler reads the stored depth itself instead of a pass or fail
    // result.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_NONE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, t.depth, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return t;
}

void GlTextureCache::Sweep() {
    for (auto it = _entries.begin(); it != _entries.end();) {
        // Entries not owned are left alone, since an empty handle also reads as expired and says
        // nothing about the texture's life.
        if (it->second.owned && it->second.owner.expired()) {
            Free(it->second);
            // erase() returns the next entry, so the loop steps forward only in the other branch.
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace farm::gl
