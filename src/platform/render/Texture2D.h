#pragma once
// A picture in memory: pixels set by code or decoded from a PNG file, uploaded by the renderer
// whenever Apply has raised the version.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/render/Color32.h"
#include "platform/render/Rect2D.h"
#include "platform/render/Texture.h"

namespace farm {

enum class TextureFormat { RGBA32 = 0, Alpha8 = 1 };
constexpr auto EnumNames(TextureFormat) {
    return std::array{std::pair{TextureFormat::RGBA32, "RGBA32"}, std::pair{TextureFormat::Alpha8, "Alpha8"}};
}

class Texture2D final : public Texture {
public:
    /// Largest side and pixel count accepted from a picture file; a bigger header is refused
    /// before any decoding happens.
    static constexpr int kMaxImageSide = 4096;
    static constexpr int64_t kMaxImagePixels = 4096 * 4096;

    /// Pixels start transparent black. Sizes below 1 become 1.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true);
    static std::shared_ptr<Texture2D> Create(int width, int height,
                                             TextureFormat format = TextureFormat::RGBA32,
                                             bool mipChain = true) {
        return std::make_shared<Texture2D>(width, height, format, mipChain);
    }

    TextureFormat format() const { return _format; }
    bool mipChain() const { return _mipChain; }
    static int BytesPerPixel(TextureFormat format) { return format == TextureFormat::Alpha8 ? 1 : 4; }

    /// Out-of-range coordinates are ignored (set) or read as clear (get). Alpha8 keeps only the
    /// alpha, and reads back as white with that alpha.
    void SetPixel(int x, int y, const Color& color);
    Color GetPixel(int x, int y) const;
    /// Row by row from the bottom; refused with a log error unless it holds width x height pixels.
    bool SetPixels32(std::span<const Color32> pixels);
    std::vector<Color32> GetPixels32() const;
    /// Raw bytes in the texture's own format; the size must match exactly (refused with a log
    /// error otherwise). Copies into the existing storage: no allocation.
    bool LoadRawTextureData(std::span<const uint8_t> data);
    std::span<const uint8_t> rawData() const { return _pixels; }

    /// Replaces size and pixels with a decoded PNG (RGBA32). Anything else, or a picture larger
    /// than kMaxImageSide / kMaxImagePixels (or `maxSide` when smaller), is refused and leaves it as
    /// it was: the reason goes to `error` when given, else to the log.
    bool LoadImage(std::span<const uint8_t> png, std::string* error = nullptr, int maxSide = kMaxImageSide);
    /// Reads a PNG file; nullptr when it can't be read or decoded (reason as for LoadImage).
    static std::shared_ptr<Texture2D> LoadFromFile(const std::string& path, std::string* error = nullptr);

    /// Copies pixels of the active render texture (or the screen) into this one; needs the window app.
    void ReadPixels(const Rect2D& source, int destX, int destY);

    /// Marks the pixels as changed; the renderer uploads when the version moved.
    void Apply() { ++_version; }
    uint64_t version() const { return _version; }

    // Raw pixel storage for the window app's upload and the ReadPixels back end.
    std::span<uint8_t> mutableRawData() { return _pixels; }

private:
    size_t Offset(int x, int y) const {
        return (static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)) *
               static_cast<size_t>(BytesPerPixel(_format));
    }

    TextureFormat _format;
    bool _mipChain;
    std::vector<uint8_t> _pixels;
    uint64_t _version = 0;
};

}  // namespace farm
