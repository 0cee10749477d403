/*
 * Presses a mesh down where deformers touch it and lets it rise again. Start gives the object its
 * own mesh and stores the rest shape; Update gathers the driven car's deformers and calls Deform
 * while the vehicle is near or pressed ground is still recovering. The press lives in each
 * vertex's colour alpha, 1 for untouched and 0 for fully pressed, and positions are worked out
 * afresh from the rest shape, so errors don't add up.
 */
#include "ground/Deformable.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "session/CarView.h"
#include "session/Session.h"

namespace farm {
namespace {

// One list serves all Deformables; sharedFor is the car it was last gathered from, so the first to
// notice a new car refills it for the others.
std::vector<Ref<Deformer>> shared;
Ref<CarView> sharedFor;

}  // namespace

// Leaves sharedFor as it is, so a list set here lasts until a different car is driven.
void Deformable::SetDeformers(std::vector<Ref<Deformer>> deformers) {
    shared = std::move(deformers);
}
const std::vector<Ref<Deformer>>& Deformable::deformers() {
    return shared;
}

void Deformable::Start() {
    FollowTheDrivenVehicle();
    MeshFilter* filter = sceneObject()->GetComponent<MeshFilter>();
    if (!filter || !filter->mesh) {
        Log::Warning("Deformable " + name() + " has no mesh to deform");
        return;
    }
    // A copy of its own: copies of the object share the loaded mesh.
    _mesh = filter->mesh->Clone();
    filter->mesh = _mesh;
    _restVertices = _mesh->vertices();
    _restNormals = _mesh->normals();
    _vertices = _restVertices;
    if (_mesh->colors().size() == _restVertices.size()) {
        _colors = _mesh->colors();
        for (Color& c : _colors) c.a = 1;  // the ground's own colours stay; the alpha is the press
    } else {
        Log::Warning(
            "Missing vertex colors, original mesh will be duplicated and reassigned to the mesh filter.");
        _colors.assign(_restVertices.size(), Color{1, 1, 1, 1});
    }
    // Shading starts from these colours; starting from _colors would darken the ground further
    // each frame.
    _ownColors = _colors;
    _mesh->SetColors(_colors);
    _noNormals = _restNormals.size() != _restVertices.size();
    if (_noNormals)
        Log::Warning(
            "Missing vertex normals, dynamic normal will be used. Either assign a value to the dynamic "
            "normal or runtime normals will apply.");
    _triangles.assign(_mesh->triangles().begin(), _mesh->triangles().end());
    _localDeformers.reserve(64);
    _deformerSpacing.reserve(64);
    _collider = Ref<MeshCollider>(sceneObject()->GetComponent<MeshCollider>());
    if (updateCollider && _collider) _collider->SetMesh(_vertices, _triangles);
}

void Deformable::FollowTheDrivenVehicle() {
    const Session* session = Session::Current();
    CarView* car = session ? session->car() : nullptr;
    if (!car || car == sharedFor.Get()) return;
    sharedFor = Ref<CarView>(car);
    shared.clear();
    for (Deformer* d : car->sceneObject()->GetComponentsInChildren<Deformer>(true))
        shared.push_back(Ref<Deformer>(d));
}

bool Deformable::NearTheVehicle() const {
    const Session* session = Session::Current();
    const Transform* vehicle = session ? session->vehicleTransform() : nullptr;
    if (!vehicle || !_mesh) return false;
    const Vector3 p = transform()->InverseTransformPoint(vehicle->position());
    const Aabb& box = _mesh->bounds();
    // Distance from the box on each axis, zero inside it: with x from -5 to 5, a vehicle at x = 8
    // gives 3. This is in mesh space, so reach is too.
    const Vector3 outside = glm::max(glm::max(box.min() - p, p - box.max()), Vector3(0));
    return glm::length(outside) <= reach;
}

void Deformable::Update() {
    FollowTheDrivenVehicle();
    // Pressed ground goes on recovering after the vehicle has gone.
    if (NearTheVehicle() || (_pressed && recoverySpeed > 0)) Deform(Time::deltaTime());
}

Vector3 Deformable::PushOf(size_t vertex, int nearest, float alpha, float orient) const {
    // Zero at alpha 1, so a fully recovered vertex lies exactly at rest.
    const float press = (1 - alpha) * deformMagnifier;
    if (!useDynamicNormal && !_noNormals) return _restNormals[vertex] * (press * orient);
    Vector3 normal = glm::dot(dynamicNormal, dynamicNormal) >= 1e-10f
                         ? Vector3(transform()->InverseTransformDirection(dynamicNormal))
                         : Vector3(0);
    // Without a usable dynamic normal, the vertex is pushed straight away from the deformer; one
    // almost at its centre has no direction and stays put.
    if (glm::dot(normal, normal) < 1e-10f) {
        const Vector3 away = _restVertices[vertex] - _localDeformers[size_t(nearest)];
        normal = glm::length(away) < 1e-5f ? Vector3(0) : glm::normalize(away);
    }
    return normal * press;
}

// Returns true only if some vertex was updated and the mesh rewritten.
bool Deformable::Deform(float dt) {
    if (!_mesh || shared.empty()) return false;
    // Each pressing deformer once a frame, in the mesh's space, with its spacing.
    _localDeformers.clear();
    _deformerSpacing.clear();
    for (const Ref<Deformer>& ref : shared) {
        const Deformer* d = ref.Get();
        if (!d || !d->isActiveAndEnabled() || !d->Transformed()) continue;
        _localDeformers.push_back(transform()->InverseTransformPoint(d->transform()->position()));
        _deformerSpacing.push_back(d->Spacing());
    }
    const float orient = std::clamp(fixedNormalDir, -1.0f, 1.0f);
    bool affected = false, pressed = false;
    for (size_t i = 0; i < _restVertices.size(); ++i) {
        // Distances are to a deformer's surface, its spacing taken off, so only those nearer than
        // deformerMinDistance count.
        float nearestDistance = deformerMinDistance;
        int nearest = -1;
        const Vector3& v = _restVertices[i];
        for (size_t k = 0; k < _localDeformers.size(); ++k) {
            // The square root only for a deformer that may be the nearest.
            const Vector3 to = v - _localDeformers[k];
            const float within = nearestDistance + _deformerSpacing[k];
            // A vertex 0.2 from a deformer of spacing 1 gives -0.8; the next, of spacing 0.5, then
            // has within = -0.3. Squaring would lose the sign, hence the first test.
            if (within < 0 || glm::dot(to, to) > within * within) continue;
            nearestDistance = std::sqrt(glm::dot(to, to)) - _deformerSpacing[k];
            nearest = int(k);
        }
        const float a = _colors[i].a;
        float target = a;
        if (nearest >= 0) {
            const float r = effectRange > 0 ? nearestDistance / effectRange : 0;
            // With viewDistance 1, fadeSpeed 2, dt 0.02 and r 0.5, alpha falls by 0.02. Where r
            // exceeds viewDistance it rises instead, unless restore is off.
            target = std::clamp(a - (viewDistance - r) * dt * fadeSpeed, 0.0f, 1.0f);
        } else if (a < 1 && restore && recoverySpeed > 0) {
            target = std::min(1.0f, a + recoverySpeed * dt);
        } else {
            continue;
        }
        if (!restore && target > a) target = a;
        affected = true;
        pressed = pressed || target < 1;
        // Pressed ground darkens (wet earth), so a rut shows whatever the light.
        const float shade = 0.55f + 0.45f * target;
        // The shade runs from 1 at alpha 1 to 0.55 at alpha 0.
        _colors[i] = {_ownColors[i].r * shade, _ownColors[i].g * shade, _ownColors[i].b * shade, target};
        _vertices[i] = _restVertices[i] + PushOf(i, nearest, target, orient);
    }
    // Keeps Update calling Deform after the vehicle leaves, until each recovering vertex is back
    // at alpha 1.
    _pressed = pressed;
    if (!affected) return false;
    _mesh->SetVertices(_vertices);
    _mesh->SetColors(_colors);
    if (updateCollider && _collider && _triangles.size() > 3) _collider->SetMesh(_vertices, _triangles);
    return true;
}

}  // namespace farm
