#pragma once
// GPU copies of textures: pictures uploaded again when their version moves, render textures as
// framebuffers. Entries are keyed by the texture's address and checked against a weak handle, so a
// freed texture whose address is reused is never mistaken for the old one.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/render/gl/detail/GlApi.h"

namespace farm {
class Texture;
class Texture2D;
class RenderTexture;
}  // namespace farm

namespace farm::gl {

struct GlRenderTarget {
    GLuint framebuffer = 0;
    GLuint color = 0;
    GLuint depth = 0;  // depth texture, 0 without a depth buffer
    int width = 0;
    int height = 0;
};

class GlTextureCache {
public:
    GlTextureCache();
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    /// The GL texture to sample for `texture`; the white texture for null.
    GLuint Texture(const farm::Texture* texture);
    /// The framebuffer of a render texture, made (or remade at a new size) on first use.
    const GlRenderTarget& Target(const RenderTexture& texture);
    GLuint white() const { return _white; }
    /// A soft round spot, the default look of particles.
    GLuint spot() const { return _spot; }
    /// Frees GPU copies of textures nobody holds any more.
    void Sweep();

private:
    struct Entry {
        std::weak_ptr<const farm::Texture> owner;
        bool owned = false;  // owner is meaningful (the texture lives in a shared_ptr)
        GLuint texture = 0;
        uint64_t version = ~0ull;
        GlRenderTarget target;
    };
    Entry& EntryFor(const farm::Texture& texture);
    void Upload(const Texture2D& texture, Entry& entry);
    static void Free(Entry& entry);

    std::unordered_map<const farm::Texture*, Entry> _entries;
    GLuint _white = 0;
    GLuint _spot = 0;
};

}  // namespace farm::gl
