#pragma once
// The scene's roads as a driver reads them: the objects under the root "Roads", one per road,
// their children the road's points in order. Roads that end near another road join it. A long
// trip goes along the roads when that is quicker than across country, as a careful driver does.

#include <vector>

#include "autopilot/Ground.h"

namespace farm::autopilot {

class RoadNetwork {
public:
    /// Across country counts this much longer than the same distance on a road.
    static constexpr float kOffRoadCost = 1.4f;

    /// Reads the roads of the loaded scenes; false when there are none.
    bool Read();
    bool empty() const { return _nodes.empty(); }

    /// Road points from near `from` to near `to` (the ones to drive through, in order) when going
    /// by road costs less than `directLength` metres across country; false when it does not.
    bool Route(Vector2 from, Vector2 to, float directLength, std::vector<Vector3>& out);

    /// How far to move a point at `p`, driven along `direction` (unit), to the middle of the
    /// right-hand lane of the road it is on; zero off the roads or across one.
    Vector2 ToRightLane(Vector2 p, Vector2 direction) const;

private:
    struct Edge {
        int to;
        float length;
    };
    int Nearest(Vector2 p) const;
    void Join(int a, int b);

    std::vector<Vector3> _nodes;
    std::vector<std::vector<Edge>> _edges;
    std::vector<float> _cost;
    std::vector<int> _previous;
};

}  // namespace farm::autopilot
