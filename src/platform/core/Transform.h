#pragma once
// Placement of a scene object: local position, rotation and scale relative to its parent, with the
// world placement derived on demand. The hierarchy itself lives in SceneObject; this is its view.

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace farm {

class Transform final : public Component {
public:
    static constexpr std::string_view kTypeName = "Transform";

    // ---- local ----
    const Vector3& localPosition() const { return _localPosition; }
    const Quaternion& localRotation() const { return _localRotation; }
    const Vector3& localScale() const { return _localScale; }
    void SetLocalPosition(const Vector3& p);
    void SetLocalRotation(const Quaternion& q);
    void SetLocalScale(const Vector3& s);
    Vector3 localEulerAngles() const { return math::ToEuler(_localRotation); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(math::FromEuler(degrees)); }

    // ---- world ----
    Vector3 position() const;
    Quaternion rotation() const;
    /// World scale ignoring shear from rotated, non-uniformly scaled parents.
    Vector3 lossyScale() const;
    void SetPosition(const Vector3& p);
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return math::ToEuler(rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(math::FromEuler(degrees)); }
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
    const Matrix4& localToWorldMatrix() const;
    Matrix4 worldToLocalMatrix() const;

    Vector3 forward() const { return rotation() * math::kForward; }
    Vector3 right() const { return rotation() * math::kRight; }
    Vector3 up() const { return rotation() * math::kUp; }
    void LookAt(const Vector3& worldTarget, const Vector3& worldUp = math::kUp);
    void Translate(const Vector3& worldOffset) { SetPosition(position() + worldOffset); }
    /// Rotates by Euler degrees about the object's own axes.
    void Rotate(const Vector3& degrees) { SetLocalRotation(_localRotation * math::FromEuler(degrees)); }

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const { return glm::inverse(rotation()) * world; }

    // ---- hierarchy ----
    Transform* parent() const;
    /// Keeps the world placement when `worldPositionStays`, else keeps the local values.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    /// A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    Transform* root() const;
    bool IsChildOf(const Transform* other) const;

    // ---- change tracking ----
    /// Hands over every transform whose local values or parent changed since the last call (each
    /// once, live ones only). A move also moves the transform's whole subtree. For one consumer:
    /// the physics world, which must learn when game code moves a static collider.
    static void DrainMoved(std::vector<Transform*>& out);

private:
    friend class SceneObject;
    friend class Scene;
    void MarkDirty();
    void NoteMoved();
    void UpdateWorld() const;

    Vector3 _localPosition{0, 0, 0};
    Quaternion _localRotation{1, 0, 0, 0};
    Vector3 _localScale{1, 1, 1};
    mutable Matrix4 _world{1.0f};
    mutable Quaternion _worldRotation{1, 0, 0, 0};
    mutable bool _dirty = true;
    bool _movedQueued = false;
};

}  // namespace farm
