#pragma once
// A node of a traffic graph (a lane of a road, a footpath), tagged "Node". Agents drive from node
// to node, choosing at random among `possibleNodes`. `graph` names which network a node is part
// of, so a car never starts on a footpath nor a walker on a road.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace farm {

class SceneObject;

class Waypoint : public Component {
public:
    static constexpr std::string_view kTypeName = "Waypoint";

    /// Nodes that may follow this one; each must carry a Waypoint (refused at load otherwise).
    std::vector<Ref<Waypoint>> possibleNodes;
    float searchRange = 10;
    bool manual = false;
    /// An agent that does actions pauses here (a walker at a shop door).
    bool actionNode = false;
    bool VertNode = false;
    /// A stop line: while `redLight` is set, agents arriving here wait.
    bool trafficNode = false;
    Ref<SceneObject> trafficLight;
    bool redLight = false;
    bool noCollisions = true;
    /// The network the node belongs to ("road", "footpath"); agents start on their own.
    std::string graph;

    static void Describe(Fields<Waypoint>& f);
};

/// Marks the object that holds a traffic graph; no behaviour.
class TrafficManager : public Component {
public:
    static constexpr std::string_view kTypeName = "TrafficManager";
    static void Describe(Fields<TrafficManager>&) {}
};

/// Marks a graph drawn for the level designer; no behaviour.
class DrawWp : public Component {
public:
    static constexpr std::string_view kTypeName = "DrawWp";
    static void Describe(Fields<DrawWp>&) {}
};

}  // namespace farm
