#include "platform/render/gl/GlRenderer.h"

#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"
#include "platform/render/gl/detail/CameraPass.h"
#include "platform/render/gl/detail/GlShaders.h"

namespace farm {

namespace {

/// Frames a component that drew nothing into its destination is left out before it is asked again.
constexpr uint64_t kIdleEffectFrames = 30;
/// After-render components asked per camera; more on one camera are left out.
constexpr size_t kMaxEffects = 16;
/// Frames between frees of GPU copies nobody holds.
constexpr uint64_t kSweepFrames = 600;
/// The automatic render scale: its range, the frame time it keeps under, and how often it moves.
constexpr float kMinRenderScale = 0.4f, kRenderScaleStep = 0.1f;
constexpr double kSlowFrameSeconds = 1.0 / 30, kQuickFrameSeconds = 1.0 / 45;
constexpr uint64_t kScaleFrames = 10;
/// The texture unit the camera's depth is bound to for effects (materials' textures count from 1).
constexpr GLenum kDepthUnit = 15;

}  // namespace

struct GlRenderer::State {
    gl::CameraPass pass;
    gl::PassProfile profile;
    gl::GlProgram copy;
    // Effect programs by shader name and the keywords compiled in ("name|KEY|KEY"), built from the
    // registered source on first use.
    std::map<std::string, std::string, std::less<>> effectSources;
    std::map<std::string, std::unique_ptr<gl::GlProgram>, std::less<>> effects;
    std::string variantKey;  // reused, so looking a variant up allocates nothing once built
    // What the effects of the camera being drawn may read: its depth and clip planes.
    GLuint effectDepth = 0;
    Vector4 effectClip{1, 0.3f, 1000, 0};  // 1, near, far, orthographic (1) or not (0)
    std::set<std::string, std::less<>> reportedShaders;
    std::vector<std::shared_ptr<RenderTexture>> temporaries;  // free for reuse
    // A component -> the frame it is asked again from. Each on its own: one that draws nothing (say,
    // a fog left to the camera's programs) leaves others of its type asked.
    std::unordered_map<ObjectId, uint64_t, ObjectIdHash> idleEffects;
    std::vector<Camera*> cameras;
    RenderTexture* watched = nullptr;
    bool watchedWritten = false;
    // The last effect of a full-size picture draws straight into the camera's own target: this
    // stands in for it as the effect's destination (it has no texture of its own).
    std::shared_ptr<RenderTexture> outputStandIn;
    GLuint outputFramebuffer = 0;
    gl::Viewport outputViewport{};
    std::string pendingScreenshot;
    int screenWidth = 1280, screenHeight = 720;
    uint64_t frame = 0;
    bool ready = false;
    int drawCalls = 0;
    float fixedScale = 0;  // 0: automatic
    float scale = 1;
    std::chrono::steady_clock::time_point scaleWindowStart{};

    /// Moves the automatic scale by the average frame time of the last few frames.
    void FollowFrameTime() {
        if (fixedScale > 0) {
            scale = fixedScale;
            return;
        }
        const auto now = std::chrono::steady_clock::now();
        if (frame % kScaleFrames != 0) return;
        if (scaleWindowStart.time_since_epoch().count() != 0) {
            // Ten frames in 0.4 s average 40 ms, which lowers a scale of 1 to 0.9; ten in 0.2 s
            // average 20 ms, which raises it by 0.1, up to 1.
            const double perFrame =
                std::chrono::duration<double>(now - scaleWindowStart).count() / double(kScaleFrames);
            if (perFrame > kSlowFrameSeconds) scale = std::max(kMinRenderScale, scale - kRenderScaleStep);
            if (perFrame < kQuickFrameSeconds) scale = std::min(1.0f, scale + kRenderScaleStep);
        }
        scaleWindowStart = now;
    }

    std::shared_ptr<RenderTexture> OutputStandIn(GLuint framebuffer, const gl::Viewport& vp) {
        if (!outputStandIn || outputStandIn->width() != vp.width || outputStandIn->height() != vp.height) {
            outputStandIn = RenderTexture::Create(vp.width, vp.height, 0);
            outputStandIn->name = "camera output";
        }
        outputFramebuffer = framebuffer;
        outputViewport = vp;
        return outputStandIn;
    }

    // Hands out a picture of exactly this size, a free one if possible. It leaves the free list
    // while in use, so a nested request can't get the same one; the caller gives it back with
    // Release.
    std::shared_ptr<RenderTexture> Acquire(int width, int height) {
        for (auto it = temporaries.begin(); it != temporaries.end(); ++it)
            if ((*it)->width() == width && (*it)->height() == height) {
                auto t = std::move(*it);
                temporaries.erase(it);
                return t;
            }
        auto t = RenderTexture::Create(width, height, 24);
        t->name = "camera picture";
        t->filterMode = FilterMode::Bilinear;  // a world drawn smaller is stretched smoothly
        return t;
    }
    void Release(std::shared_ptr<RenderTexture> t) {
        if (!t) return;
        // New entries go to the back, so trimming at the front drops the one unused for longest.
        temporaries.push_back(std::move(t));
        // A window being resized leaves pictures of old sizes behind.
        if (temporaries.size() > 8) temporaries.erase(temporaries.begin());
    }

    void BindTarget(GLuint framebuffer, const gl::Viewport& vp) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(vp.x, vp.y, vp.width, vp.height);
    }

    /// Plain copy of `texture` into the bound framebuffer's viewport.
    void Copy(GLuint texture) {
        // GL state outlives the code that set it, so whatever could cut or blend the copy is
        // switched off first.
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        glDisable(GL_SCISSOR_TEST);
        copy.Use();
        copy.Set("_MainTex", 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture);
        pass.DrawScreenTriangle();
    }

    /// Whether a camera drawn after cameras[i] into the window clears all that cameras[i] covers:
    /// then nothing of it shows (the full map over the driver's view) and it is left out.
    bool CoveredLater(size_t i) const {
        const Camera& camera = *cameras[i];
        if (camera.targetTexture) return false;
        const Rect2D r = camera.pixelRect();
        for (size_t j = i + 1; j < cameras.size(); ++j) {
            const Camera& later = *cameras[j];
            if (later.targetTexture || (later.clearFlags != CameraClearFlags::SolidColor &&
                                        later.clearFlags != CameraClearFlags::Skybox))
                continue;
            const Rect2D c = later.pixelRect();
            if (c.x <= r.x && c.y <= r.y && c.x + c.width >= r.x + r.width &&
                c.y + c.height >= r.y + r.height)
                return true;
        }
        return false;
    }

    bool HasAfterRender(const Camera& camera) const {
        for (const auto& c : camera.sceneObject()->components())
            if (IsEffectCandidate(*c, camera)) return true;
        return false;
    }
    bool IsEffectCandidate(const Component& c, const Camera& camera) const {
        if (&c == &camera || c.type().builtIn || !c.isActiveAndEnabled()) return false;
        auto it = idleEffects.find(c.Id());
        return it == idleEffects.end() || it->second <= frame;
    }

    void DrawCamera(Camera& camera, GLuint framebuffer, const gl::Viewport& vp) {
        if (vp.width <= 0 || vp.height <= 0) return;
        // Only what reaches the window is drawn smaller: pictures asked for keep their size.
        const bool scaled = framebuffer == 0 && scale < 0.999f;
        if (!HasAfterRender(camera) && !scaled) {
            BindTarget(framebuffer, vp);
            pass.Draw(camera, vp);
            drawCalls += pass.drawCalls();
            return;
        }
        const int width = scaled ? std::max(1, int(float(vp.width) * scale)) : vp.width;
        const int height = scaled ? std::max(1, int(float(vp.height) * scale)) : vp.height;
        auto source = Acquire(width, height);
        const gl::Viewport whole{0, 0, width, height};
        BindTarget(pass.textures().Target(*source).framebuffer, whole);
        pass.Draw(camera, whole);
        drawCalls += pass.drawCalls();
        effectDepth = pass.textures().Target(*source).depth;
        effectClip = Vector4(1, camera.nearClipPlane, camera.farClipPlane, camera.orthographic ? 1 : 0);
        // Components may be added or removed by the effects themselves: walk ids, not pointers.
        std::array<ObjectId, kMaxEffects> ids{};
        size_t count = 0;
        for (const auto& c : camera.sceneObject()->components())
            if (count < ids.size() && IsEffectCandidate(*c, camera)) ids[count++] = c->Id();
        bool drawnToOutput = false;
        for (size_t k = 0; k < count && !drawnToOutput; ++k) {
            auto* c = static_cast<Component*>(Object::Resolve(ids[k]));
            if (!c) continue;
            // Straight to the camera's target saves the final full-screen copy, which a software
            // renderer pays for by the pixel.
            const bool direct = k + 1 == count && !scaled;
            auto destination = direct ? OutputStandIn(framebuffer, vp) : Acquire(width, height);
            watched = destination.get();
            watchedWritten = false;
            c->OnRenderImage(source.get(), destination.get());
            watched = nullptr;
            if (watchedWritten && direct) {
                drawnToOutput = true;
            } else if (watchedWritten) {
                Release(std::move(source));
                source = std::move(destination);
            } else {
                idleEffects[c->Id()] = frame + kIdleEffectFrames;
                if (!direct) Release(std::move(destination));
            }
        }
        effectDepth = 0;
        if (!drawnToOutput) {
            BindTarget(framebuffer, vp);
            Copy(pass.textures().Texture(source.get()));
        }
        Release(std::move(source));
        profile.Mark("effects and stretch");
    }

    /// The program of `material`'s shader with its keywords defined, or nullptr when the shader
    /// has no registered source (or its variant does not compile; told once).
    gl::GlProgram* EffectProgram(const Material& material) {
        const std::string& name = material.shader->name();
        variantKey.assign(name);
        for (const std::string& k : material.shaderKeywords()) variantKey.append("|").append(k);
        if (auto it = effects.find(variantKey); it != effects.end()) return it->second.get();
        auto source = effectSources.find(name);
        if (source == effectSources.end()) return nullptr;
        auto program = std::make_unique<gl::GlProgram>();
        std::string reason;
        if (!program->Build(gl::shaders::kScreenVertex,
                            WithDefines(source->second, material.shaderKeywords()), reason)) {
            if (reportedShaders.insert(variantKey).second)
                Log::Error("Graphics.Blit: shader '" + variantKey + "' does not compile: " + reason);
            return nullptr;
        }
        return (effects[variantKey] = std::move(program)).get();
    }

    /// The source with "#define KEYWORD" lines after its first line (the #version).
    static std::string WithDefines(const std::string& source, const std::vector<std::string>& keywords) {
        const size_t lineEnd = source.find('\n');
        const size_t at = lineEnd == std::string::npos ? source.size() : lineEnd + 1;
        std::string out = source.substr(0, at);
        if (lineEnd == std::string::npos) out += '\n';
        for (const std::string& k : keywords) out += "#define " + k + "\n";
        out += source.substr(at);
        return out;
    }

    // Properties without a matching uniform are skipped. The program must already be in use, since
    // glUniform calls act on the current one.
    void SetMaterialUniforms(gl::GlProgram& program, const Material& material) {
        // Unit 0 is kept for the blit's source; the material's other textures take 1, 2 and so on.
        GLint unit = 1;
        for (const MaterialProperty& p : material.properties()) {
            const GLint location = program.Location(p.name);
            if (location < 0) continue;
            if (const float* f = std::get_if<float>(&p.value)) {
                glUniform1f(location, *f);
            } else if (const Color* c = std::get_if<Color>(&p.value)) {
                glUniform4f(location, c->r, c->g, c->b, c->a);
            } else if (const Vector4* v = std::get_if<Vector4>(&p.value)) {
                glUniform4f(location, v->x, v->y, v->z, v->w);
            } else if (const Matrix4* m = std::get_if<Matrix4>(&p.value)) {
                glUniformMatrix4fv(location, 1, GL_FALSE, &(*m)[0][0]);
            } else if (const auto* t = std::get_if<std::shared_ptr<Texture>>(&p.value)) {
                if (p.name == "_MainTex") continue;  // the blit's source
                glActiveTexture(GLenum(GL_TEXTURE0 + unit));
                glBindTexture(GL_TEXTURE_2D, pass.textures().Texture(t->get()));
                glUniform1i(location, unit++);
            }
        }
        glActiveTexture(GL_TEXTURE0);
    }
};

GlRenderer::GlRenderer() : _state(std::make_unique<State>()) {}

GlRenderer::~GlRenderer() {
    // A renderer that another has replaced as backend must not unregister its successor.
    if (Graphics::backend() == this) Graphics::SetBackend(nullptr);
}

// Tries the listed places in turn and returns an empty string if none has the font. With the
// error_code a failed lookup counts as absent instead of throwing.
std::string GlRenderer::DefaultFontFile() {
    std::error_code ec;
    for (const char* path : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                             "/usr/share/fonts/TTF/DejaVuSans.ttf", "/usr/share/fonts/dejavu/DejaVuSans.ttf"})
        if (std::filesystem::exists(path, ec)) return path;
    return {};
}

bool GlRenderer::Initialize(std::string* error) {
    std::string reason;
    if (!_state->pass.Initialize(DefaultFontFile(), reason) ||
        !_state->copy.Build(gl::shaders::kScreenVertex, gl::shaders::kBlitCopyFragment, reason)) {
        if (error) *error = "renderer: " + reason;
        return false;
    }
    for (const auto& [name, source] : gl::shaders::BuiltInEffects())
        if (!RegisterEffectShader(std::string(name), source, error)) return false;
    _state->ready = true;
    Graphics::SetBackend(this);
    return true;
}

void GlRenderer::SetScreenSize(int width, int height) {
    _state->screenWidth = std::max(1, width);
    _state->screenHeight = std::max(1, height);
}

bool GlRenderer::RegisterEffectShader(const std::string& shaderName, std::string_view fragmentSource,
                                      std::string* error) {
    auto program = std::make_unique<gl::GlProgram>();
    std::string reason;
    if (!program->Build(gl::shaders::kScreenVertex, fragmentSource, reason)) {
        if (error) *error = "shader '" + shaderName + "': " + reason;
        return false;
    }
    _state->effects[shaderName] = std::move(program);
    _state->effectSources[shaderName] = std::string(fragmentSource);
    // Keyword variants of an earlier source of that name are built again from this one.
    std::erase_if(_state->effects, [&](const auto& e) { return e.first.starts_with(shaderName + "|"); });
    return true;
}

unsigned GlRenderer::TextureHandle(const Texture* texture) {
    return texture && _state->ready ? _state->pass.textures().Texture(texture) : 0;
}

int GlRenderer::lastDrawCalls() const {
    return _state->drawCalls;
}

void GlRenderer::SetProfiling(bool on) {
    _state->profile.SetEnabled(on);
    _state->pass.SetProfile(&_state->profile);
}

void GlRenderer::MarkPass(std::string_view pass) {
    _state->profile.Mark(pass);
}

std::string GlRenderer::profileSummary() const {
    return _state->profile.enabled() ? _state->profile.Summary() : std::string();
}

void GlRenderer::SetRenderScale(float scale) {
    // Zero or less selects automatic scaling, restarting from full size; values above 1 count as
    // 1. So 0.5 holds at 0.5, while 0 gives 1 and lets FollowFrameTime lower it.
    _state->fixedScale = scale > 0 ? std::min(scale, 1.0f) : 0;
    _state->scale = _state->fixedScale > 0 ? _state->fixedScale : 1;
}

void GlRenderer::SetShadowQuality(ShadowQuality quality) {
    _state->pass.SetShadowQuality(quality);
}

float GlRenderer::renderScale() const {
    return _state->scale;
}

// ---- the render moment -------------------------------------------------------------------------

void GlRenderer::OnRender() {
    State& s = *_state;
    if (!s.ready) return;
    ++s.frame;
    s.profile.BeginFrame();
    s.FollowFrameTime();
    if (s.frame % kSweepFrames == 0) {
        s.pass.meshes().Sweep();
        s.pass.textures().Sweep();
    }
    s.drawCalls = 0;

    // What no camera covers stays black.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, s.screenWidth, s.screenHeight);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    s.profile.Mark("clear");

    RenderRegistry* registry = RenderRegistry::Current();
    if (!registry) return;
    s.cameras.assign(registry->cameras().begin(), registry->cameras().end());
    std::stable_sort(s.cameras.begin(), s.cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    // A camera's effect may disable another camera: check each is still listed before drawing it.
    for (size_t i = 0; i < s.cameras.size(); ++i) {
        const auto live = registry->cameras();
        if (std::find(live.begin(), live.end(), s.cameras[i]) == live.end() || s.CoveredLater(i)) continue;
        RenderCamera(*s.cameras[i]);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, s.screenWidth, s.screenHeight);
}

void GlRenderer::OnSceneUnloading(Scene&) {
    // Effects in the next scene are asked at once instead of waiting out a rest from this one.
    _state->idleEffects.clear();
}

// ---- GraphicsBackend ---------------------------------------------------------------------------

void GlRenderer::RenderCamera(Camera& camera) {
    State& s = *_state;
    if (!s.ready) return;
    const Rect2D r = camera.pixelRect();
    const gl::Viewport vp{int(r.x), int(r.y), int(r.width), int(r.height)};
    const GLuint framebuffer =
        camera.targetTexture ? s.pass.textures().Target(*camera.targetTexture).framebuffer : 0;
    s.DrawCamera(camera, framebuffer, vp);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderer::Blit(Texture* source, RenderTexture* destination, Material* material, int) {
    State& s = *_state;
    if (!s.ready) return;
    if (destination && destination == static_cast<Texture*>(source)) {
        Log::Warning("Graphics.Blit: source and destination are the same picture; nothing drawn");
        return;
    }
    gl::GlProgram* program = &s.copy;
    if (material && material->shader) {
        if (gl::GlProgram* effect = s.EffectProgram(*material))
            program = effect;
        else if (s.reportedShaders.insert(material->shader->name()).second)
            Log::Warning("Graphics.Blit: no program for shader '" + material->shader->name() +
                         "'; copying instead");
    }
    const GLuint sourceTexture = s.pass.textures().Texture(source);
    if (destination && destination == s.outputStandIn.get()) {
        s.BindTarget(s.outputFramebuffer, s.outputViewport);
        if (destination == s.watched) s.watchedWritten = true;
    } else if (destination) {
        const gl::GlRenderTarget& target = s.pass.textures().Target(*destination);
        s.BindTarget(target.framebuffer, {0, 0, target.width, target.height});
        if (destination == s.watched) s.watchedWritten = true;
    } else {
        s.BindTarget(0, {0, 0, s.screenWidth, s.screenHeight});
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    program->Use();
    if (material && program != &s.copy) {
        s.SetMaterialUniforms(*program, *material);
        // The camera's own depth, for effects that place pixels in the world.
        if (s.effectDepth && program->Location("_CameraDepthTexture") >= 0) {
            glActiveTexture(GL_TEXTURE0 + kDepthUnit);
            glBindTexture(GL_TEXTURE_2D, s.effectDepth);
            program->Set("_CameraDepthTexture", int(kDepthUnit));
            glActiveTexture(GL_TEXTURE0);
        }
        if (program->Location("_ProjectionParams") >= 0) program->Set("_ProjectionParams", s.effectClip);
    }
    program->Set("_MainTex", 0);
    if (source)
        program->Set("_MainTex_TexelSize",
                     Vector4(1.0f / float(source->width()), 1.0f / float(source->height()),
                             float(source->width()), float(source->height())));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sourceTexture);
    s.pass.DrawScreenTriangle();
}

void GlRenderer::ReadPixels(const Rect2D& source, Texture2D& destination, int x, int y) {
    State& s = *_state;
    if (!s.ready) return;
    const std::shared_ptr<RenderTexture> active = RenderTexture::active();
    const GLuint framebuffer = active ? s.pass.textures().Target(*active).framebuffer : 0;
    // Clips to the room right of x and above y: 100 pixels at x = 40 in a 128-wide texture become
    // 88. A negative x or y drops the whole read.
    const int w = std::min(int(source.width), destination.width() - x);
    const int h = std::min(int(source.height), destination.height() - y);
    if (w <= 0 || h <= 0 || x < 0 || y < 0) return;
    std::vector<uint8_t> rgba(size_t(w) * size_t(h) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(int(source.x), int(source.y), w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    const int bpp = Texture2D::BytesPerPixel(destination.format());
    // Both sides keep the bottom row first, so rows are copied unflipped. The version is not
    // raised here; the caller needs Apply for the new pixels to be uploaded.
    std::span<uint8_t> out = destination.mutableRawData();
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) {
            const uint8_t* p = rgba.data() + (size_t(row) * size_t(w) + size_t(col)) * 4;
            uint8_t* d = out.data() +
                         ((size_t(y + row) * size_t(destination.width())) + size_t(x + col)) * size_t(bpp);
            if (bpp == 1)
                d[0] = p[3];
            else
                std::copy(p, p + 4, d);
        }
}

void GlRenderer::CaptureScreenshot(const std::string& path) {
    _state->pendingScreenshot = path;
}

bool GlRenderer::screenshotPending() const {
    return !_state->pendingScreenshot.empty();
}

// Call it after the frame is drawn and before the buffers are swapped: it reads the back buffer,
// whose contents are undefined after a swap. It also returns true when nothing was pending.
bool GlRenderer::WritePendingScreenshot() {
    State& s = *_state;
    if (s.pendingScreenshot.empty()) return true;
    const std::string path = std::move(s.pendingScreenshot);
    // A moved-from string has an unspecified value, so it is emptied explicitly. Doing this before
    // the write means a failing path is not tried again.
    s.pendingScreenshot.clear();
    const int w = s.screenWidth, h = s.screenHeight;
    std::vector<uint8_t> rgba(size_t(w) * size_t(h) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;  // the window has no meaningful alpha
    // GL rows start at the bottom, PNG rows at the top.
    stbi_flip_vertically_on_write(1);
    const bool ok = stbi_write_png(path.c_str(), w, h, 4, rgba.data(), w * 4) != 0;
    // The flip flag is global to stb_image_write, so it is put back for other writers.
    stbi_flip_vertically_on_write(0);
    if (ok)
        Log::Info("Screenshot written to '" + path + "' (" + std::to_string(w) + "x" + std::to_string(h) +
                  ")");
    else
        Log::Error("Screenshot '" + path + "' could not be written");
    return ok;
}

}  // namespace farm
