#pragma once
// The result of a path search: the corners to walk through, from the start to the end. Its
// storage is reserved once, so searching again every frame (the cows do) does not allocate, and
// it remembers the polygons its ends lay on: a search again from the same polygon, or to the
// same target, does not look for them again; between the same two polygons the way through the
// polygons is the one found before.

#include <cstdint>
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
    static constexpr int kMaxCorridor = 512;  // polygons of a remembered search

    NavMeshPath() {
        _corners.reserve(kMaxCorners);
        _corridor.reserve(kMaxCorridor);
    }

    /// Set by a walker that moves along its path towards the next corner: a search again from
    /// the same polygon to the same target then keeps the corners after the start.
    bool walkedAlong = false;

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
    // The ends of the last search, valid for one mesh (by its serial) and area mask only.
    std::uint64_t _searchedMesh = 0;
    int _searchedMask = 0;
    int _searchedCorners = 0;  // the corner limit asked for
    std::uint64_t _startPoly = 0, _endPoly = 0;
    Vector3 _endTarget{0, 0, 0}, _endOnMesh{0, 0, 0};
    // The polygons the last search went through, from its start polygon to its end one.
    std::vector<std::uint64_t> _corridor;
    bool _corridorPartial = false;
};

struct NavMeshHit {
    Vector3 position{0, 0, 0};
    float distance = 0;
    bool hit = false;
};

}  // namespace farm
