/*
 * Builds a graph from the scene's roads and answers two questions from it: which road points a
 * trip should pass, and how far to shift a point into the right-hand lane. Read fills the nodes
 * and edges, and both queries work on what it last left there, so it has to run first. Distances
 * are measured flat, so height adds nothing to a cost, while Route hands back the full 3D points.
 * Route keeps its cost and predecessor arrays in members, so one instance cannot run two searches
 * at once.
 */
#include "autopilot/RoadNetwork.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Find.h"
#include "platform/core/SceneObject.h"

namespace farm::autopilot {
namespace {
constexpr float kJoinDistance = 20.0f;  // metres: a road's end this near another road meets it
constexpr float kShortTrip = 60.0f;     // metres: shorter trips never bother with the roads
constexpr float kOnRoad = 4.5f;         // metres from a road's middle that count as on it
constexpr float kAlong = 0.85f;         // cosine: this near the road's own direction is along it
constexpr float kLaneMiddle = 2.0f;     // metres right of the road's middle a vehicle keeps to
}  // namespace

// Stores the edge both ways, so a road can be travelled in either direction. Two ends that pick
// each other are joined twice, which changes no cost.
void RoadNetwork::Join(int a, int b) {
    const float length = glm::distance(Flat(_nodes[size_t(a)]), Flat(_nodes[size_t(b)]));
    _edges[size_t(a)].push_back({b, length});
    _edges[size_t(b)].push_back({a, length});
}

bool RoadNetwork::Read() {
    _nodes.clear();
    _edges.clear();
    const SceneObject* roads = FindObject("Roads");
    if (!roads) return false;
    std::vector<std::pair<int, int>> ends;  // first and last node of each road
    for (const auto& road : roads->children()) {
        if (!road->activeInHierarchy()) continue;
        const int first = int(_nodes.size());
        for (const auto& point : road->children()) {
            _nodes.push_back(point->transform()->position());
            _edges.emplace_back();
            // Without this test a road's first point would be linked to the last point of the road
            // read before it.
            if (int(_nodes.size()) - 1 > first) Join(int(_nodes.size()) - 2, int(_nodes.size()) - 1);
        }
        // A road's nodes fill one unbroken index range, so its two ends are enough to scan it
        // below.
        if (int(_nodes.size()) > first) ends.emplace_back(first, int(_nodes.size()) - 1);
    }
    // A road's end meets the nearest point of another road close by (junctions share a point
    // or nearly so).
    for (size_t r = 0; r < ends.size(); ++r)
        for (const int end : {ends[r].first, ends[r].second}) {
            int best = -1;
            float bestDistance = kJoinDistance;
            for (size_t other = 0; other < ends.size(); ++other) {
                // On its own road the nearest node would be the end itself, at distance 0.
                if (other == r) continue;
                for (int n = ends[other].first; n <= ends[other].second; ++n) {
                    const float d = glm::distance(Flat(_nodes[size_t(end)]), Flat(_nodes[size_t(n)]));
                    if (d < bestDistance) {
                        bestDistance = d;
                        best = n;
                    }
                }
            }
            if (best >= 0) Join(end, best);
        }
    return !_nodes.empty();
}

int RoadNetwork::Nearest(Vector2 p) const {
    int best = -1;
    float bestDistance = std::numeric_limits<float>::max();
    for (size_t i = 0; i < _nodes.size(); ++i) {
        const float d = glm::distance(Flat(_nodes[i]), p);
        if (d < bestDistance) {
            bestDistance = d;
            best = int(i);
        }
    }
    return best;
}

Vector2 RoadNetwork::ToRightLane(Vector2 p, Vector2 direction) const {
    float bestDistance = kOnRoad;
    Vector2 offset{0, 0};
    for (size_t a = 0; a < _edges.size(); ++a)
        for (const Edge& e : _edges[a]) {
            // The length test also keeps the division below away from zero.
            if (size_t(e.to) < a || e.length < 1.0f) continue;  // each edge once
            const Vector2 from = Flat(_nodes[a]), to = Flat(_nodes[size_t(e.to)]);
            Vector2 along = (to - from) / e.length;
            const float t = glm::dot(p - from, along);
            if (t < 0 || t > e.length) continue;
            const float cosine = glm::dot(along, direction);
            // The absolute value admits travel against the stored direction too; the flip below
            // then makes right mean the driver's right.
            if (std::abs(cosine) < kAlong) continue;
            if (cosine < 0) along = -along;
            const Vector2 right(along.y, -along.x);
            const float lateral = glm::dot(p - from, right);
            if (std::abs(lateral) >= bestDistance) continue;
            bestDistance = std::abs(lateral);
            // A point 1 m left of the middle has lateral -1 and moves 3 m, ending 2 m right of it.
            offset = right * (kLaneMiddle - lateral);
        }
    return offset;
}

bool RoadNetwork::Route(Vector2 from, Vector2 to, float directLength, std::vector<Vector3>& out) {
    out.clear();
    if (_nodes.empty() || directLength < kShortTrip) return false;
    const int entry = Nearest(from), exit = Nearest(to);
    if (entry < 0 || exit < 0 || entry == exit) return false;
    // Dijkstra over a handful of points: a plain scan for the cheapest open one does.
    const size_t n = _nodes.size();
    _cost.assign(n, std::numeric_limits<float>::max());
    _previous.assign(n, -1);
    std::vector<bool> done(n, false);
    _cost[size_t(entry)] = 0;
    for (size_t round = 0; round < n; ++round) {
        int at = -1;
        for (size_t i = 0; i < n; ++i)
            if (!done[i] && (at < 0 || _cost[i] < _cost[size_t(at)])) at = int(i);
        // Once the exit is the cheapest open node its cost is final; a cheapest cost still at
        // maximum means the rest cannot be reached.
        if (at < 0 || _cost[size_t(at)] == std::numeric_limits<float>::max() || at == exit) break;
        done[size_t(at)] = true;
        for (const Edge& e : _edges[size_t(at)])
            if (_cost[size_t(at)] + e.length < _cost[size_t(e.to)]) {
                _cost[size_t(e.to)] = _cost[size_t(at)] + e.length;
                _previous[size_t(e.to)] = at;
            }
    }
    // The exit differs from the entry, so having no predecessor means no road connects them.
    if (_previous[size_t(exit)] < 0) return false;
    const float byRoad =
        _cost[size_t(exit)] + kOffRoadCost * (glm::distance(from, Flat(_nodes[size_t(entry)])) +
                                              glm::distance(Flat(_nodes[size_t(exit)]), to));
    // With 100 m direct the limit is 140: 100 m of road plus 10 m of access at each end costs 128
    // and wins.
    if (byRoad >= kOffRoadCost * directLength) return false;
    // The entry's predecessor stays -1, which ends this walk back from the exit.
    for (int at = exit; at >= 0; at = _previous[size_t(at)]) out.push_back(_nodes[size_t(at)]);
    std::reverse(out.begin(), out.end());
    return true;
}

}  // namespace farm::autopilot
