/*
 * Keeps AI cars around the player, taking them from a pool and giving them back. Init lists the
 * bot sets by ground layer and starts a timer; a tick returns cars that are too far away, then
 * tries to add one. A spawn picks a spot first, and the layer under it decides which set the car
 * comes from. Nodes live in all_inited_npc and are reused, while objects_spawned holds plain
 * pointers to those now out. Events from the cars lead back here, to return the car or to tell
 * listeners.
 */
#include "traffic/BotController.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <random>

#include "platform/core/Fields.h"
#include "platform/core/Find.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/RandomSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "session/Session.h"
#include "state/PlayerData.h"
#include "traffic/CarAI.h"
#include "traffic/Waypoint.h"
#include "world/MonoPull.h"

namespace farm {
namespace {

constexpr std::string_view kPoolPath = "/Pool";

}  // namespace

// Returns the first fault as a path into the list plus a reason, such as "[1].keys[0]: ...", or an
// empty string when it finds none. Two sets may not share a layer, because a spawn finds its set
// by layer alone.
std::string CheckBotSets(const std::vector<BotSet>& sets, const SceneObject& pool) {
    for (size_t i = 0; i < sets.size(); ++i) {
        const std::string where = "[" + std::to_string(i) + "]";
        const SceneObject* ground = sets[i].objectWithAllowedLayer.Get();
        if (!ground) return where + ".objectWithAllowedLayer: names no object";
        for (size_t j = 0; j < i; ++j)
            if (const SceneObject* other = sets[j].objectWithAllowedLayer.Get();
                other && other->layer() == ground->layer())
                return where + ".objectWithAllowedLayer: layer " + std::to_string(ground->layer()) +
                       " has a bot set already ([" + std::to_string(j) + "])";
        for (size_t k = 0; k < sets[i].keys.size(); ++k) {
            const std::string& key = sets[i].keys[k];
            const std::string field = where + ".keys[" + std::to_string(k) + "]: ";
            const Transform* group = pool.transform()->Find(key);
            if (!group || group->parent() != pool.transform())
                return field + "\"" + key + "\" is not a key of the pool";
            const Transform* templ = group->childCount() > 0 ? group->GetChild(0) : nullptr;
            if (!templ || !templ->sceneObject()->GetComponent<CarAI>())
                return field + "the template of \"" + key + "\" has no CarAI";
        }
    }
    return {};
}

void FieldTraits<BotSetList>::Read(const Json& j, BotSetList& v, ReadContext& ctx) {
    FieldTraits<std::vector<BotSet>>::Read(j, v, ctx);
    if (v.empty()) return;
    // Once every object exists (the sets' ground objects are resolved before this).
    ReferenceTarget pool;
    pool.typeName = "SceneObject";
    pool.pick = [](SceneObject* o) -> Object* { return AsObject(o); };
    pool.accepts = [](Object*) { return true; };
    // The check runs later and captures v and ctx by reference, so both must stay in place until
    // the deferred references are resolved.
    ctx.DeferReference(Json(std::string(kPoolPath)), std::move(pool), [&v, &ctx](Object* target) {
        const auto* object = dynamic_cast<const SceneObject*>(target);
        const std::string fault = object ? CheckBotSets(v, *object) : "no pool";
        if (!fault.empty()) ctx.Fail(fault);
    });
}

void BotController::Describe(Fields<BotController>& f) {
    f("max_spawn_radius", &BotController::max_spawn_radius)("min_spawn_radius",
                                                            &BotController::min_spawn_radius);
    f("destroy_radius_sqr", &BotController::destroy_radius_sqr)("max_objects", &BotController::max_objects);
    f("respawn_cd", &BotController::respawn_cd)("layer_mask", &BotController::layer_mask);
    f("setOfBot", &BotController::setOfBot)("hiddenBeyond", &BotController::hiddenBeyond);
    f("player", &BotController::player)("fillAtStart", &BotController::fillAtStart);
    f("inMissions", &BotController::inMissions)("agentLayer", &BotController::agentLayer);
    f("agentMeets", &BotController::agentMeets);
}

Vector3 BotController::NPCNode::position() const {
    const SceneObject* o = obj.Get();
    return o ? o->transform()->position() : Vector3{0, 0, 0};
}

CarAI* BotController::NPCNode::NPC() const {
    return npc.Get();
}

// Before any body moves, so that every run of the scene starts from the same collision matrix.
void BotController::Awake() {
    // A set bit in agentMeets keeps collisions with that layer on: 5 (bits 0 and 2) lets agents
    // meet layers 0 and 2 and ignore the rest. Their own layer is in the loop too, so its bit
    // decides whether agents hit each other. A negative agentLayer leaves the matrix alone.
    if (agentLayer >= 0 && agentLayer < Layers::kCount)
        for (int layer = 0; layer < Layers::kCount; ++layer)
            Physics::IgnoreLayerCollision(agentLayer, layer, !((uint32_t(agentMeets) >> layer) & 1u));
}

void BotController::Start() {
    if (!_inited) Init();
}

// A second call does nothing; otherwise the timer and the VehicleChanged listener would be
// doubled.
void BotController::Init() {
    if (_inited) return;
    _inited = true;
    Instance = this;
    nodes.clear();
    for (SceneObject* o : FindGameObjectsWithTag("Node")) {
        if (Waypoint* w = o->GetComponent<Waypoint>())
            nodes.emplace_back(w);
        else
            Log::Warning("Node " + o->name() + " has no Waypoint");
    }
    objects_spawned.clear();
    objects_spawned.reserve(size_t(std::max(max_objects, 0)));
    pull = MonoPull::Instance;
    FollowDrivenVehicle();
    // In missions without inMissions, set-up ends here: no timer, sets or warm-up, and the driven
    // vehicle is looked up once but not followed.
    if (!inMissions && PlayerData::GetGameRegime() == GameRegime::Missions) return;
    StartRoutine(cr_SpawnCD(), "cr_SpawnCD");
    botSetDictionary.clear();
    // The dictionary keeps pointers to the elements of setOfBot, so that list must not grow or be
    // replaced afterwards.
    for (const BotSet& set : setOfBot) {
        const SceneObject* ground = set.objectWithAllowedLayer.Get();
        if (!ground) continue;
        const int layer = ground->layer();
        const bool taken = std::any_of(botSetDictionary.begin(), botSetDictionary.end(),
                                       [layer](const auto& entry) { return entry.first == layer; });
        if (taken)
            Log::Error("BotController: two bot sets on layer " + std::to_string(layer) +
                       "; the first counts");
        else
            botSetDictionary.emplace_back(layer, &set);
    }
    if (Session* s = Session::Current())
        untilDestroyed += s->VehicleChanged.Add(this, &BotController::FollowDrivenVehicle);
    WarmUp();
    // fillAtStart counts tries, not cars: a try that finds no suitable spot adds nothing.
    for (int i = 0; i < fillAtStart && int(objects_spawned.size()) < max_objects; ++i) Spawn();
}

// Every pooled agent woken once and given its node now, so that spawning one in play allocates
// nothing (its components' first waking and its subscriptions are done).
void BotController::WarmUp() {
    MonoPull* pool = pull.Get();
    if (!pool) return;
    std::vector<SceneObject*> woken;
    for (const BotSet& set : setOfBot)
        for (const std::string& key : set.keys) {
            const std::vector<PullNode>* list = pool->Nodes(key);
            if (!list) continue;
            for (const PullNode& pooled : *list) {
                SceneObject* obj = pooled.obj.Get();
                // Objects already out are skipped, as are those met before through a key listed in
                // two sets, so that none gets a second node and double subscriptions.
                if (!obj || pooled.active || NodeOf(obj)) continue;
                obj->SetActive(true);
                woken.push_back(obj);
                MakeNode(obj, key);
            }
        }
    // A query brings the physics up to date: every agent's body is built once, all together, so
    // the physics has room for as many as can be out.
    Physics::Raycast(Vector3(0, 0, 0), -math::kUp, 0.001f, 0u);
    for (SceneObject* obj : woken) obj->SetActive(false);
}

BotController::NPCNode* BotController::NodeOf(const SceneObject* obj) const {
    for (const auto& known : all_inited_npc)
        if (known->obj.Get() == obj) return known.get();
    return nullptr;
}

// The node has its own allocation, so pointers to it survive the growth of all_inited_npc. Serials
// follow the order of creation, from 0.
BotController::NPCNode* BotController::MakeNode(SceneObject* obj, const std::string& key) {
    auto made = std::make_unique<NPCNode>();
    made->obj = obj;
    made->pull_key = key;
    CarAI* agent = obj->GetComponent<CarAI>();
    made->npc = agent;
    if (agent) {
        agent->SetSerial(int(all_inited_npc.size()));
        made->destroyed = agent->OnDestroyEvent.Add(this, &BotController::OnNPCDestroy);
        // Handler and event names differ: a detached agent goes to OnNPCDie, an attached one to
        // OnNPCEaten.
        made->detached = agent->OnDetached.Add(this, &BotController::OnNPCDie);
        made->attached = agent->OnAttached.Add(this, &BotController::OnNPCEaten);
        made->knocked = agent->OnKnocked.Add(this, &BotController::OnNPCKnocked);
    }
    all_inited_npc.push_back(std::move(made));
    return all_inited_npc.back().get();
}

void BotController::FollowDrivenVehicle() {
    if (Session* s = Session::Current())
        if (Transform* t = s->vehicleTransform()) player = t;
}

// A spawner switched off takes its agents back: none is left driving with nobody to return it.
void BotController::OnDisable() {
    Clear();
}

// The loop ends because ReturnInPull drops the node from the list even when the pool or the object
// is gone.
void BotController::Clear() {
    while (!objects_spawned.empty()) ReturnInPull(objects_spawned.back());
}

void BotController::OnDestroy() {
    // Another controller's Init may have taken Instance since, and its entry must stay.
    if (Instance == this) Instance = nullptr;
}

Routine BotController::cr_SpawnCD() {
    // Read once, so changing respawn_cd does not affect a running timer. The wait comes before the
    // first tick, by which time Init has listed the sets.
    const float period = respawn_cd;
    co_await Wait::Seconds(period);
    for (;;) {
        SpawnTick();
        co_await Wait::Seconds(period);
    }
}

void BotController::SpawnTick() {
    if (const Transform* p = player.Get()) {
        const Vector3 centre = p->position();
        // The index moves on only when a node stays, since ReturnInPull erases it and shifts the
        // next one into its place. Distances are compared squared: a destroy_radius_sqr of 10000
        // means 100 m.
        for (size_t i = 0; i < objects_spawned.size();) {
            NPCNode* node = objects_spawned[i];
            const CarAI* npc = node->NPC();
            const Vector3 d = node->position() - centre;
            if (glm::dot(d, d) > destroy_radius_sqr && !(npc && npc->dontDestroy))
                ReturnInPull(node);
            else
                ++i;
        }
    }
    if (int(objects_spawned.size()) < max_objects) Spawn();
}

void BotController::Spawn() {
    Vector3 spot;
    MonoPull* pool = pull.Get();
    // The spot has to come first: accepting it sets currentBotSet, from which GetRndObject then
    // draws.
    if (!pool || !GetRndSpawnPosition(spot)) return;
    const std::string& key = GetRndObject();
    SceneObject* obj = pool->Pop(key);
    if (!obj) return;
    obj->transform()->SetPosition(spot);
    NPCNode* node = NodeOf(obj);
    if (!node) node = MakeNode(obj, key);  // a copy the pool made since
    CarAI* agent = node->NPC();
    // OnInit fires at an object's first spawn, even if WarmUp made its node long before; OnSpawn
    // fires at each one.
    if (!node->inited) {
        node->inited = true;
        OnInit.Invoke(agent);
    }
    node->pull_key = key;
    // Listed before the agent's Init, because OnNPCDestroy and OnNPCEaten look only in
    // objects_spawned and would miss an event raised during it.
    objects_spawned.push_back(node);
    if (agent) agent->Init();
    OnSpawn.Invoke(agent);
}

bool BotController::GetRndSpawnPosition(Vector3& position) {
    position = {0, 0, 0};
    const Transform* p = player.Get();
    if (!p) return false;
    const Vector3 centre = p->position();
    std::mt19937& random = RandomSource::Current();
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        float dx = 0, dz = 0;
        // Points outside the unit circle are drawn again, which spreads the spots evenly over the
        // disc. With radii of 50 and 100, the test below then drops about a quarter of the
        // attempts; with the minimum above the maximum it drops them all.
        do {
            dx = unit(random);
            dz = unit(random);
        } while (dx * dx + dz * dz > 1.0f);
        dx *= max_spawn_radius;
        dz *= max_spawn_radius;
        if (dx * dx + dz * dz <= min_spawn_radius * min_spawn_radius) continue;
        const Vector3 from(centre.x + dx, centre.y + _aux_height, centre.z + dz);
        RaycastHit hit;
        ++_raysCast;
        if (!Physics::Raycast(from, -math::kUp, hit, kRayLength, uint32_t(layer_mask),
                              QueryTriggerInteraction::Collide))
            continue;
        // A spot may set currentBotSet and still be refused by HiddenFromCamera. The next accepted
        // spot overwrites it, and after a failed search Spawn returns before reading it.
        if (!AllowedSetOfBots(hit) || !HiddenFromCamera(hit.point)) continue;
        position = hit.point;
        return true;
    }
    return false;
}

// Spots at hiddenBeyond or farther pass; nearer ones pass only if they lie outside the view's
// width, height ignored. A 60 degree view at 16:9 has a half width of about 0.80 rad, 1.15 with
// the margin, so a near spot must be more than about 66 degrees off the look direction.
bool BotController::HiddenFromCamera(const Vector3& spot) const {
    if (hiddenBeyond <= 0) return true;
    const Camera* camera = Camera::main();
    if (!camera) return true;
    const Transform* eye = camera->transform();
    Vector3 to = spot - eye->position();
    to.y = 0;
    const float distance = glm::length(to);
    if (distance >= hiddenBeyond || distance < 0.001f) return true;
    Vector3 look = eye->forward();
    look.y = 0;
    if (glm::length(look) < 0.001f) return true;
    // Half the view's width with a margin, so one just off the edge does not show as it turns.
    const float halfHeight = camera->fieldOfView * 0.5f * math::kDegToRad;
    const float halfWidth = std::atan(std::tan(halfHeight) * std::max(camera->aspect(), 1.0f)) + 0.35f;
    // The cap at 3.1 keeps the angle below pi, beyond which the cosine would rise again.
    return glm::dot(glm::normalize(look), to / distance) < std::cos(std::min(halfWidth, 3.1f));
}

// A density of 0 or less means no limit; with 3, a fourth car is refused. currentBotSet changes
// only on success.
bool BotController::AllowedSetOfBots(const RaycastHit& hit) {
    if (!hit.collider) return false;
    const int layer = hit.collider->sceneObject()->layer();
    for (const auto& [setLayer, set] : botSetDictionary)
        if (setLayer == layer) {
            if (set->density > 0 && OutOf(*set) >= set->density) return false;
            currentBotSet = set;
            return true;
        }
    return false;
}

// A key listed twice in its set is drawn twice as often.
const std::string& BotController::GetRndObject() const {
    static const std::string none;
    if (!currentBotSet || currentBotSet->keys.empty()) return none;
    std::uniform_int_distribution<size_t> pick(0, currentBotSet->keys.size() - 1);
    return currentBotSet->keys[pick(RandomSource::Current())];
}

// The node itself stays in all_inited_npc for the object's next spawn. Erasing shifts
// objects_spawned, so a caller looping over it must return at once or keep its index in place.
void BotController::ReturnInPull(NPCNode* node) {
    if (MonoPull* pool = pull.Get())
        if (SceneObject* o = node->obj.Get()) pool->Return(o, node->pull_key);
    objects_spawned.erase(std::remove(objects_spawned.begin(), objects_spawned.end(), node),
                          objects_spawned.end());
}

// Counts by key, so a car whose key stands in two sets counts against the density of both.
int BotController::OutOf(const BotSet& set) const {
    int out = 0;
    for (const NPCNode* node : objects_spawned)
        if (std::find(set.keys.begin(), set.keys.end(), node->pull_key) != set.keys.end()) ++out;
    return out;
}

std::vector<CarAI*> BotController::GetSpawnedObjects() const {
    std::vector<CarAI*> out;
    out.reserve(objects_spawned.size());
    for (const NPCNode* node : objects_spawned) out.push_back(node->NPC());
    return out;
}

// Standing cars are part of the result: five cars on the graph, two of them at speed 0, give 5
// with 2 in stopped, which may be null.
int BotController::CountOut(std::string_view graph, int* stopped) const {
    int count = 0, still = 0;
    for (const NPCNode* node : objects_spawned) {
        const CarAI* npc = node->NPC();
        if (!npc || npc->graph != graph) continue;
        ++count;
        if (npc->speed == 0) ++still;
    }
    if (stopped) *stopped = still;
    return count;
}

void BotController::OnNPCDestroy(CarAI* sender) {
    for (NPCNode* node : objects_spawned)
        if (node->NPC() == sender) {
            ReturnInPull(node);
            return;
        }
}

// The car has left objects_spawned by the time OnEated runs, so a listener calling
// GetSpawnedObjects does not find it there.
void BotController::OnNPCEaten(CarAI* sender) {
    const SceneObject* object = sender ? sender->sceneObject() : nullptr;
    for (NPCNode* node : objects_spawned)
        if (node->obj.Get() == object) {
            CarAI* agent = node->NPC();
            ReturnInPull(node);
            OnEated.Invoke(agent);
            return;
        }
}

void BotController::OnNPCKnocked(CarAI* sender, KnockBy by) {
    OnKnock.Invoke(sender, by);
}

// Only passes the event on: the car stays in objects_spawned and still counts towards max_objects.
void BotController::OnNPCDie(CarAI* sender) {
    OnDeath.Invoke(sender);
}

}  // namespace farm
