/*
 * Hands out and takes back scene objects by key, marking each as in use or free. Init reads the
 * groups under this object into `hash` (the lists) and `aux` (the templates), so it has to run
 * before Pop finds any key. Pop takes the first free node of a list and turns to Extend when there
 * is none; Return only clears the mark and deactivates the object, which leaves it in its list for
 * the next Pop.
 */
#include "world/MonoPull.h"

#include "platform/core/Instantiate.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace farm {

void MonoPull::Init() {
    Instance = this;
    hash.clear();
    aux.clear();
    Transform* root = transform();
    for (int i = 0; i < root->childCount(); ++i) {
        Transform* group = root->GetChild(i);
        const std::string key = group->sceneObject()->name();
        std::vector<PullNode> nodes;
        // Starts at 1 because child 0 is the template, which is never handed out itself.
        for (int j = 1; j < group->childCount(); ++j)
            nodes.push_back({Ref<SceneObject>(group->GetChild(j)->sceneObject()), false});
        if (group->childCount() > 0)
            aux[key] = Ref<SceneObject>(group->GetChild(0)->sceneObject());
        else
            Log::Warning("Pool key '" + key + "' has no template");
        // A group without children still gets its key, so Pop on it fails in Extend and not as an
        // unknown key.
        hash.emplace_back(key, std::move(nodes));
    }
}

std::vector<PullNode>* MonoPull::List(std::string_view key) {
    for (auto& [k, nodes] : hash)
        if (k == key) return &nodes;
    return nullptr;
}

const std::vector<PullNode>* MonoPull::Nodes(std::string_view key) const {
    return const_cast<MonoPull*>(this)->List(key);
}

SceneObject* MonoPull::Pop(std::string_view key) {
    std::vector<PullNode>* nodes = List(key);
    if (!nodes) {
        Log::Warning("Pool has no key '" + std::string(key) + "'");
        return nullptr;
    }
    PullNode* node = nullptr;
    for (PullNode& n : *nodes)
        if (!n.active && n.obj) {
            node = &n;
            break;
        }
    if (!node) node = Extend(key);
    if (!node) return nullptr;
    node->active = true;
    node->obj->SetActive(true);
    return node->obj.Get();
}

// Adds a copy beside its template, still marked free; Pop is what marks and activates it. The
// push_back may move the list's storage, so PullNode pointers taken earlier for this key must not
// be used afterwards.
PullNode* MonoPull::Extend(std::string_view key) {
    std::vector<PullNode>* nodes = List(key);
    auto tmpl = aux.find(key);
    if (!nodes || tmpl == aux.end() || !tmpl->second) {
        Log::Warning("Pool can't make more of '" + std::string(key) + "'");
        return nullptr;
    }
    SceneObject* original = tmpl->second.Get();
    SceneObject* copy = Instantiate(original, original->transform()->position(),
                                    original->transform()->rotation(), original->transform()->parent());
    if (!copy) return nullptr;
    nodes->push_back({Ref<SceneObject>(copy), false});
    return &nodes->back();
}

void MonoPull::Return(SceneObject* obj, std::string_view key) {
    std::vector<PullNode>* nodes = List(key);
    if (!nodes || !obj) {
        Log::Warning("Pool can't take back an object under '" + std::string(key) + "'");
        return;
    }
    for (PullNode& n : *nodes) {
        if (n.obj.Get() != obj) continue;
        n.active = false;
        obj->SetActive(false);
        return;
    }
    Log::Warning("Pool key '" + std::string(key) + "' never handed out '" + obj->name() + "'");
}

void MonoPull::Return(SceneObject* obj) {
    for (auto& [key, nodes] : hash)
        for (PullNode& n : nodes)
            if (obj && n.obj.Get() == obj) return Return(obj, key);
    Log::Warning("Pool never handed out '" + (obj ? obj->name() : std::string("nothing")) + "'");
}

void MonoPull::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

}  // namespace farm
