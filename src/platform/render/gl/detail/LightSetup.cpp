/*
 * Turns the scene's lights and fog settings into plain uniform values and sends them to a program.
 * GatherLights() picks the lights that matter for one camera, LampsReach() then tells from that
 * result whether any chosen lamp can touch a given box, and the Apply() overloads upload the
 * values. The slot order and the spot marker written while gathering are what the later steps rely
 * on.
 */
#include "platform/render/gl/detail/LightSetup.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/gl/detail/Frustum.h"
#include "platform/render/gl/detail/GlProgram.h"

namespace farm::gl {
namespace {

/// Light colours are authored as seen; the lit programs add light up in linear space (gamma 2).
Vector3 Rgb(const Color& c, float intensity) {
    // Squares each channel before scaling, so intensity acts on linear light: a channel of 0.5 at
    // intensity 2 gives 0.25 * 2 = 0.5. Alpha plays no part.
    return Vector3(c.r * c.r, c.g * c.g, c.b * c.b) * intensity;
}

/// What the ground throws back up: the sky's light, browner and dimmer.
constexpr Vector3 kGroundBounce{0.55f, 0.5f, 0.4f};

}  // namespace

// The sun in the result is a borrowed pointer to a registered light, so use it only while that
// light lives. Without a registry, the ambient terms are still filled in.
LightUniforms GatherLights(const Camera& camera) {
    LightUniforms out;
    const RenderRegistry* registry = RenderRegistry::Current();
    const RenderSettingsData& settings = RenderSettings::data();
    out.ambient = Rgb(settings.ambientLight, settings.ambientIntensity);
    out.groundAmbient = out.ambient * kGroundBounce;
    if (!registry) return out;
    const Vector3 eye = camera.transform()->position();
    // A lamp whose reach lies outside the view lights nothing seen: left out, a view without lamps
    // draws with the cheaper programs (the showroom's spot is far from the yard the menu shows).
    const Planes view = FrustumPlanes(camera.projectionMatrix() * camera.worldToCameraMatrix());
    // Point and spot lights beyond the first eight: keep the nearest, without allocating.
    std::array<std::pair<float, const Light*>, LightUniforms::kMaxPoint> nearest{};
    int nearCount = 0;
    for (const Light* light : registry->lights()) {
        // Skipped before anything else, so a light turned down to nothing takes no slot and cannot
        // become the sun.
        if (light->intensity <= 0) continue;
        const Transform* t = light->transform();
        if (light->type == LightType::Directional) {
            if (out.directionalCount >= LightUniforms::kMaxDirectional) continue;
            // The first light casts the shadows: put a shadowed sun first.
            if (light->shadows != LightShadows::None && out.directionalCount > 0 && !out.sun) {
                // Slot 0 moves to the first free slot and the sun takes its place: a plain light A
                // followed by a shadowed S ends up as S, A. The limit check above guarantees the
                // free slot.
                out.directionalDirection[size_t(out.directionalCount)] = out.directionalDirection[0];
                out.directionalColor[size_t(out.directionalCount)] = out.directionalColor[0];
                ++out.directionalCount;
                // Negated, so the stored vector points from the scene towards the light.
                out.directionalDirection[0] = -t->forward();
                out.directionalColor[0] = Rgb(light->color, light->intensity);
                out.sun = light;
                continue;
            }
            // Reached with shadows and no sun only while the list is empty, so this light gets
            // slot 0, as the shadow rule needs.
            if (light->shadows != LightShadows::None && !out.sun) out.sun = light;
            const auto i = size_t(out.directionalCount++);
            out.directionalDirection[i] = -t->forward();
            out.directionalColor[i] = Rgb(light->color, light->intensity);
            continue;
        }
        // Tests the full sphere of reach, for spots too. The floor of 0.01 matches the range
        // stored below.
        if (!Visible(view, t->position(), std::max(light->range, 0.01f))) continue;
        // Ranks by distance to the edge of the lamp's reach, negative when the eye is inside it. A
        // lamp 30 away with range 25 scores 5 and beats one 12 away with range 2, which scores 10.
        const float d = glm::distance(t->position(), eye) - light->range;
        if (nearCount < LightUniforms::kMaxPoint) {
            nearest[size_t(nearCount++)] = {d, light};
        } else {
            // The array is full here, so searching all of it compares real lamps only. A newcomer
            // must be strictly nearer to replace the farthest.
            auto farthest = std::max_element(nearest.begin(), nearest.end(),
                                             [](const auto& a, const auto& b) { return a.first < b.first; });
            if (d < farthest->first) *farthest = {d, light};
        }
    }
    for (int i = 0; i < nearCount; ++i) {
        const Light* light = nearest[size_t(i)].second;
        const Transform* t = light->transform();
        const auto k = size_t(out.pointCount++);
        out.pointPositionRange[k] = Vector4(t->position(), std::max(light->range, 0.01f));
        out.pointColor[k] = Rgb(light->color, light->intensity);
        // spotAngle is the full cone, so 60 degrees stores cos 30, about 0.866. The clamp keeps
        // the half angle between 0.5 and 89.5 degrees.
        const float cosHalf = std::cos(glm::radians(std::clamp(light->spotAngle, 1.0f, 179.0f) * 0.5f));
        // No cosine goes below -1, so -2 marks a lamp that shines all round; LampsReach() tests
        // for it.
        out.pointSpot[k] =
            light->type == LightType::Spot ? Vector4(t->forward(), cosHalf) : Vector4(0, 0, 1, -2);
    }
    return out;
}

// Treats the box as a sphere around its centre, which keeps the test cheap but can answer yes for
// a box the light just misses.
bool LampsReach(const LightUniforms& lights, const Aabb& box) {
    const float radius = glm::length(box.extents);
    for (int i = 0; i < lights.pointCount; ++i) {
        const Vector4& lamp = lights.pointPositionRange[size_t(i)];
        const Vector3 toBox = box.center - Vector3(lamp);
        const float distance = glm::length(toBox);
        if (distance - radius > lamp.w) continue;
        const Vector4& spot = lights.pointSpot[size_t(i)];
        // Also guards the lines below: past this point distance is greater than radius, so the
        // division is valid and the asin argument stays below 1.
        if (spot.w < -1.5f || distance <= radius) return true;
        // The cone's half angle widened by the angle the sphere fills seen from the lamp.
        const float toCentre = std::acos(std::clamp(glm::dot(Vector3(spot), toBox / distance), -1.0f, 1.0f));
        // At distance 10 and radius 5 the sphere fills asin(0.5) = 30 degrees, so a spot with a 30
        // degree half angle reaches centres up to 60 degrees off its axis.
        if (toCentre <= std::acos(std::clamp(spot.w, -1.0f, 1.0f)) + std::asin(radius / distance))
            return true;
    }
    return false;
}

// Pass true for programs that add light in linear space, so the fog colour is squared like the
// lights; false keeps it as authored. Mode 0 stands for no fog.
FogUniforms GatherFog(bool linear) {
    const RenderSettingsData& s = RenderSettings::data();
    FogUniforms fog;
    fog.mode = s.fog ? int(s.fogMode) : 0;
    fog.color = linear ? Rgb(s.fogColor, 1.0f) : Vector3(s.fogColor.r, s.fogColor.g, s.fogColor.b);
    fog.params = Vector3(s.fogDensity, s.fogStartDistance, s.fogEndDistance);
    return fog;
}

// The glUniform calls write to the program in use, so this one must be current first. Whole arrays
// are sent whatever the counts, read as packed floats from the first element on.
void Apply(GlProgram& program, const LightUniforms& l) {
    program.Set("uAmbient", l.ambient);
    program.Set("uGroundAmbient", l.groundAmbient);
    program.Set("uDirectionalCount", l.directionalCount);
    glUniform3fv(program.Location("uDirectionalDirection"), LightUniforms::kMaxDirectional,
                 glm::value_ptr(l.directionalDirection[0]));
    glUniform3fv(program.Location("uDirectionalColor"), LightUniforms::kMaxDirectional,
                 glm::value_ptr(l.directionalColor[0]));
    program.Set("uPointCount", l.pointCount);
    glUniform4fv(program.Location("uPointPositionRange"), LightUniforms::kMaxPoint,
                 glm::value_ptr(l.pointPositionRange[0]));
    glUniform3fv(program.Location("uPointColor"), LightUniforms::kMaxPoint, glm::value_ptr(l.pointColor[0]));
    glUniform4fv(program.Location("uPointSpot"), LightUniforms::kMaxPoint, glm::value_ptr(l.pointSpot[0]));
}

void Apply(GlProgram& program, const FogUniforms& fog) {
    program.Set("uFogMode", fog.mode);
    program.Set("uFogColor", fog.color);
    program.Set("uFogParams", fog.params);
}

}  // namespace farm::gl
