#pragma once
// Keeps the land round the player's vehicle peopled: on a fixed period it takes agents that are too
// far away back into the pool and, while fewer than `max_objects` are out, spawns one more at a
// random spot of a ring round the vehicle. The ground under the spot picks the kind: each bot set
// ties a ground layer (a road, a footpath) to the pool keys that may appear on it.
//
// Spots the camera looks at nearer than `hiddenBeyond` are refused, so nobody appears in front of
// the player. Init waits for the game's first frame (Start), when the pool is filled and the
// vehicle chosen.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Connection.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/RaycastHit.h"
#include "traffic/KnockBy.h"

namespace farm {

class CarAI;
class MonoPull;
class Transform;
class Waypoint;

struct BotSet {
    /// Only its layer is read: the ground layer of the set.
    Ref<SceneObject> objectWithAllowedLayer;
    std::vector<std::string> keys;
    /// The most of this set out at once, so the wide roads leave room for the walkers; 0: no
    /// limit but the spawner's.
    int density = 0;
    static void Describe(Fields<BotSet>& f) {
        f("objectWithAllowedLayer", &BotSet::objectWithAllowedLayer)("keys", &BotSet::keys)("density",
                                                                                            &BotSet::density);
    }
};

/// The bot sets of a spawner, checked at load against the scene's pool ("/Pool"): every key a key
/// of the pool whose template carries a CarAI, and no two sets on one layer.
struct BotSetList : std::vector<BotSet> {};

template <>
struct FieldTraits<BotSetList> {
    static void Read(const Json& j, BotSetList& v, ReadContext& ctx);
    static void Copy(const BotSetList& src, BotSetList& dst, const CopyContext& ctx) {
        FieldTraits<std::vector<BotSet>>::Copy(src, dst, ctx);
    }
};

/// Why a bot set does not fit the pool, or empty.
std::string CheckBotSets(const std::vector<BotSet>& sets, const SceneObject& pool);

class BotController : public Component {
public:
    static constexpr std::string_view kTypeName = "BotController";
    static inline BotController* Instance = nullptr;
    static constexpr float _aux_height = 1000.0f;
    static constexpr float kRayLength = 1500.0f;
    static constexpr int kAttempts = 99;

    struct NPCNode {
        Ref<SceneObject> obj;
        std::string pull_key;
        /// Set at its first spawn (OnInit); its subscriptions are made with the node.
        bool inited = false;
        Ref<CarAI> npc;
        Connection destroyed, detached, attached, knocked;
        Vector3 position() const;
        CarAI* NPC() const;
    };

    std::vector<Ref<Waypoint>> nodes;
    float max_spawn_radius = 0;
    float min_spawn_radius = 0;
    float destroy_radius_sqr = 0;
    int max_objects = 0;
    float respawn_cd = 1;
    int layer_mask = 0;
    BotSetList setOfBot;
    /// Nearer than this a spot in the camera's view is refused (the agents' layer is not drawn
    /// beyond it); 0: no view check.
    float hiddenBeyond = 0;
    /// Agents spawned at once when the game starts (each as a tick's spawn), so the land is not
    /// empty at first; the rest come one a tick.
    int fillAtStart = 0;
    /// The agents' layer and the layers it meets at all (the player's vehicles and trailers):
    /// with everything else (the ground, the trees, one another) it has no contacts to test.
    int agentLayer = -1;
    int agentMeets = 0;
    /// Whether mission levels have traffic too (else only the free ride).
    bool inMissions = true;
    /// The player's vehicle; the session's driven vehicle once Init runs.
    Ref<Transform> player;

    static void Describe(Fields<BotController>& f);

    Event<CarAI*> OnInit;
    Event<CarAI*> OnSpawn;
    Event<CarAI*> OnDeath;
    Event<CarAI*> OnEated;
    /// An agent out was knocked by the player's rig (the knock's cost listens).
    Event<CarAI*, KnockBy> OnKnock;

    void Init();
    bool inited() const { return _inited; }
    /// One turn of the spawn tick: the far ones back, then at most one spawn.
    void SpawnTick();
    std::vector<CarAI*> GetSpawnedObjects() const;
    int SpawnedCount() const { return int(objects_spawned.size()); }
    /// The agent of the i-th spawned node (0 .. SpawnedCount() - 1), without making a list.
    CarAI* SpawnedAt(int i) const { return objects_spawned[size_t(i)]->NPC(); }
    /// Agents out whose template's graph is `graph`, and how many of them stand still.
    int CountOut(std::string_view graph, int* stopped = nullptr) const;
    /// The spawn rays cast so far (a bench reads it).
    long raysCast() const { return _raysCast; }

    /// Whether the camera cannot see an agent at `spot`: behind it, or beyond `hiddenBeyond`.
    bool HiddenFromCamera(const Vector3& spot) const;

    void OnNPCEaten(CarAI* sender);
    void OnNPCDie(CarAI* sender);

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Routine cr_SpawnCD();
    void Spawn();
    bool GetRndSpawnPosition(Vector3& position);
    bool AllowedSetOfBots(const RaycastHit& hit);
    int OutOf(const BotSet& set) const;
    const std::string& GetRndObject() const;
    void ReturnInPull(NPCNode* node);
    void OnNPCDestroy(CarAI* sender);
    void OnNPCKnocked(CarAI* sender, KnockBy by);
    void Clear();
    void FollowDrivenVehicle();
    void WarmUp();
    NPCNode* NodeOf(const SceneObject* obj) const;
    NPCNode* MakeNode(SceneObject* obj, const std::string& key);

    bool _inited = false;
    Ref<MonoPull> pull;
    std::vector<NPCNode*> objects_spawned;
    std::vector<std::unique_ptr<NPCNode>> all_inited_npc;
    const BotSet* currentBotSet = nullptr;
    std::vector<std::pair<int, const BotSet*>> botSetDictionary;  // layer -> set, in set order
    long _raysCast = 0;
};

}  // namespace farm
