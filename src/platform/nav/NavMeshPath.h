#pragma once
// The result of a path search: the corners to walk through, from the start to the end. Its
// storage is reserved once, so searching again every frame (the cows do) does not allocate.

#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace farm {

enum class NavMeshPathStatus {
    PathComplete = 0,  // reaches the target
    PathPartial = 1,   // ends at the reachable point nearest the target
    PathInvalid = 2,   // no path: start or target off the mesh, or no mesh
};

class NavMeshPath {
public:
    static constexpr int kMaxCorners = 256;

    NavMeshPath() { _corners.reserve(kMaxCorners); }

    std::span<const Vector3> corners() const { return _corners; }
    NavMeshPathStatus status() const { return _status; }
    void ClearCorners() {
        _corners.clear();
        _status = NavMeshPathStatus::PathInvalid;
    }
    /// Length along the corners.
    float length() const {
        float total = 0;
        for (size_t i = 1; i < _corners.size(); ++i) total += glm::distance(_corners[i - 1], _corners[i]);
        return total;
    }

private:
    friend class NavMeshData;
    std::vector<Vector3> _corners;
    NavMeshPathStatus _status = NavMeshPathStatus::PathInvalid;
};

struct NavMeshHit {
    Vector3 position{0, 0, 0};
    float distance = 0;
    bool hit = false;
};

}  // namespace farm
