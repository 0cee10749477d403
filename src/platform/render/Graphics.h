#pragma once
// What only a GPU can do, asked by game code and done by the window app: image-effect blits,
// rendering a camera on demand, reading pixels back and writing screenshots. The app installs a
// back end; without one (the headless runner) these calls draw nothing.

#include <string>

#include "platform/render/Rect2D.h"

namespace farm {

class Camera;
class Material;
class RenderTexture;
class Texture;
class Texture2D;

class GraphicsBackend {
public:
    virtual ~GraphicsBackend() = default;
    /// Draws `source` into `destination` (null: the screen) through `material`'s pass, with
    /// "_MainTex" bound to `source`; a null material copies.
    virtual void Blit(Texture* source, RenderTexture* destination, Material* material, int pass) = 0;
    /// Renders `camera` now, into its target texture.
    virtual void RenderCamera(Camera& camera) = 0;
    /// Copies `source` pixels of the active render target into `destination` at (x, y).
    virtual void ReadPixels(const Rect2D& source, Texture2D& destination, int x, int y) = 0;
    /// Writes the next finished frame to a PNG file.
    virtual void CaptureScreenshot(const std::string& path) = 0;
};

class Graphics {
public:
    /// The app keeps the back end alive while it is installed; null removes it.
    static void SetBackend(GraphicsBackend* backend);
    static GraphicsBackend* backend();

    static void Blit(Texture* source, RenderTexture* destination, Material* material = nullptr, int pass = 0);
};

}  // namespace farm
