/*
 * Keeps a picture as one tightly packed byte buffer whose length is width times height times the
 * bytes per pixel of its format. Single-pixel and bulk access both index that buffer, so its size
 * and format must change together, as they do when a PNG is decoded. Loading a file reads it whole
 * into memory and hands the bytes to the same decoding path. Writing pixels leaves the version
 * alone, so callers finish a batch with Apply; only a successful decode calls it by itself.
 */
#include "platform/render/Texture2D.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/render/Graphics.h"
#include "platform/render/detail/PngDecode.h"

namespace farm {

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : Texture(std::max(1, width), std::max(1, height)), _format(format), _mipChain(mipChain) {
    // Uses the clamped members, not the raw arguments: 0 x 5 RGBA32 becomes 1 x 5 and gets 20
    // bytes.
    _pixels.assign(
        static_cast<size_t>(_width) * static_cast<size_t>(_height) * size_t(BytesPerPixel(_format)), 0);
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    // The range check must come first, since Offset does none: in a 4-wide RGBA32 texture (1, 2)
    // gives (2 * 4 + 1) * 4 = 36.
    uint8_t* p = _pixels.data() + Offset(x, y);
    const Color32 c = Color32::From(color);
    if (_format == TextureFormat::Alpha8) {
        p[0] = c.a;
    } else {
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = c.a;
    }
}

Color Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return Color::Clear();
    const uint8_t* p = _pixels.data() + Offset(x, y);
    if (_format == TextureFormat::Alpha8) return {1, 1, 1, p[0] / 255.0f};
    return Color32{p[0], p[1], p[2], p[3]}.ToColor();
}

bool Texture2D::SetPixels32(std::span<const Color32> pixels) {
    const size_t expected = size_t(_width) * size_t(_height);
    if (pixels.size() != expected) {
        Log::Error("Texture '" + name + "': SetPixels32 got " + std::to_string(pixels.size()) +
                   " pixels, expected " + std::to_string(expected));
        return false;
    }
    // Index i is y * width + x, the same layout Offset uses.
    for (size_t i = 0; i < expected; ++i) {
        if (_format == TextureFormat::Alpha8) {
            _pixels[i] = pixels[i].a;
        } else {
            uint8_t* p = _pixels.data() + i * 4;
            p[0] = pixels[i].r;
            p[1] = pixels[i].g;
            p[2] = pixels[i].b;
            p[3] = pixels[i].a;
        }
    }
    return true;
}

std::vector<Color32> Texture2D::GetPixels32() const {
    std::vector<Color32> out(size_t(_width) * size_t(_height));
    for (size_t i = 0; i < out.size(); ++i) {
        if (_format == TextureFormat::Alpha8) {
            out[i] = {255, 255, 255, _pixels[i]};
        } else {
            const uint8_t* p = _pixels.data() + i * 4;
            out[i] = {p[0], p[1], p[2], p[3]};
        }
    }
    return out;
}

bool Texture2D::LoadRawTextureData(std::span<const uint8_t> data) {
    if (data.size() != _pixels.size()) {
        Log::Error("Texture '" + name + "': LoadRawTextureData got " + std::to_string(data.size()) +
                   " bytes, expected " + std::to_string(_pixels.size()) + " for " + std::to_string(_width) +
                   "x" + std::to_string(_height) + " " + std::string(EnumName(_format)));
        return false;
    }
    std::copy(data.begin(), data.end(), _pixels.begin());
    return true;
}

namespace {

// Returns false in every case, so a failing caller can report and return in one statement.
bool Report(std::string message, std::string* error) {
    if (error)
        *error = std::move(message);
    else
        Log::Error(message);
    return false;
}

}  // namespace

bool Texture2D::LoadImage(std::span<const uint8_t> png, std::string* error, int maxSide) {
    detail::DecodedImage image;
    std::string reason;
    // A maxSide of 0 or less acts as 1, and one above kMaxImageSide is cut to it. A side of 1024
    // then allows 1024 * 1024 = 1048576 pixels.
    const int side = std::clamp(maxSide, 1, kMaxImageSide);
    // Decodes into a local image, so a refusal leaves this texture's size, format and pixels
    // untouched.
    if (!detail::DecodePng(png, side, std::min(kMaxImagePixels, int64_t(side) * side), image, reason))
        return Report("Texture '" + name + "': " + reason, error);
    _width = image.width;
    _height = image.height;
    _format = TextureFormat::RGBA32;
    _pixels = std::move(image.rgba);
    Apply();
    return true;
}

std::shared_ptr<Texture2D> Texture2D::LoadFromFile(const std::string& path, std::string* error) {
    if (std::string why; !files::AbsentOrPlain(path, &why)) {
        Report("Texture file " + why, error);
        return nullptr;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Report("Texture file '" + path + "' can't be opened", error);
        return nullptr;
    }
    // Refuse early on huge files: a PNG within the pixel limit is far below this.
    in.seekg(0, std::ios::end);
    // tellg gives -1 on failure, which the size < 0 test catches before the cast to size_t could
    // turn it into a huge allocation.
    const std::streamoff size = in.tellg();
    constexpr std::streamoff kMaxFileBytes = 256ll << 20;
    if (size < 0 || size > kMaxFileBytes) {
        Report("Texture file '" + path + "' is too large", error);
        return nullptr;
    }
    in.seekg(0);
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), size);
    // The 1 x 1 size is a placeholder that LoadImage replaces; the default mip setting stays.
    auto texture = Create(1, 1);
    // Set before decoding so that an error message names the file.
    texture->name = path;
    if (!texture->LoadImage(bytes, error)) return nullptr;
    return texture;
}

void Texture2D::ReadPixels(const Rect2D& source, int destX, int destY) {
    // Does nothing without a back end. The version is not raised here, so call Apply afterwards to
    // have the copied pixels uploaded.
    if (GraphicsBackend* backend = Graphics::backend()) backend->ReadPixels(source, *this, destX, destY);
}

}  // namespace farm
