#pragma once
// The window app's renderer: an engine service that draws every enabled camera in depth order at
// the render moment, and the GPU back end of Graphics (blits, on-demand camera renders, reading
// pixels, screenshots). A camera whose object has after-render components draws into a picture,
// each component's OnRenderImage(source, destination) turns it into the next, and the last one
// reaches the screen; a component that blits nothing into its destination is passed over.
// Needs a current OpenGL 3.3 core context from Initialize until it is destroyed.

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/EngineService.h"
#include "platform/render/DisplaySettings.h"
#include "platform/render/Graphics.h"

namespace farm {

class GlRenderer final : public EngineService, public GraphicsBackend {
public:
    GlRenderer();
    ~GlRenderer() override;

    /// Builds the programs and installs itself as the Graphics back end; false with the reason.
    bool Initialize(std::string* error);
    /// The drawable's size in pixels (the window app tells it on every resize).
    void SetScreenSize(int width, int height);
    /// Adds an image-effect program for materials whose shader has this name. The fragment source
    /// reads `in vec2 vUv` and `uniform sampler2D _MainTex` and writes `out vec4` colour; the
    /// material's floats, colours, vectors, matrices and textures become uniforms of their names.
    bool RegisterEffectShader(const std::string& shaderName, std::string_view fragmentSource,
                              std::string* error);
    /// The GL texture name that shows `texture` (for Dear ImGui images); 0 for none.
    unsigned TextureHandle(const Texture* texture);
    /// A TrueType font on this machine for text, or empty (then ImGui's own font serves).
    static std::string DefaultFontFile();

    /// After the frame is complete (widgets included), before it is shown: writes a screenshot
    /// that was asked for. Returns false only when one was asked for and could not be written.
    bool WritePendingScreenshot();
    bool screenshotPending() const;

    int lastDrawCalls() const;

    /// `farm --profile`: times each pass of every frame (finishing each before the next starts).
    void SetProfiling(bool on);
    /// Books the time since the last pass to `pass`, for what the window draws itself (widgets).
    void MarkPass(std::string_view pass);
    /// Milliseconds a frame for each pass, the costliest first; empty unless profiling.
    std::string profileSummary() const;

    /// The size, as a share of the window's width and height, the world is drawn at before it is
    /// stretched to the window (widgets stay sharp). A fixed value in (0, 1], or 0 (the default) to follow
    /// the frame time: lower while frames take longer than 1/30 s, back up to 1 when they are quick.
    void SetRenderScale(float scale);
    void SetShadowQuality(ShadowQuality quality);
    float renderScale() const;

    // ---- EngineService ----
    void OnRender() override;
    void OnSceneUnloading(Scene& scene) override;

    // ---- GraphicsBackend ----
    void Blit(Texture* source, RenderTexture* destination, Material* material, int pass) override;
    void RenderCamera(Camera& camera) override;
    void ReadPixels(const Rect2D& source, Texture2D& destination, int x, int y) override;
    void CaptureScreenshot(const std::string& path) override;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace farm
