/*
 * Turns a model's flat node list into a tree of scene objects and hangs it under a parent.
 * BuildTrees makes one object per node, joins children to parents and hands back the roots, which
 * the two public functions attach in the detached or the live way. The scene loader reaches the
 * same code through the two callbacks installed by RegisterSceneModels, and both fall back on
 * placeholder geometry.
 */
#include "platform/render/ModelObjects.h"

#include <vector>

#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Model.h"
#include "platform/render/RenderAssets.h"

namespace farm {
namespace {

// Returns the filter so that NodeObject can add the far mesh, which only a node's first part
// receives.
MeshFilter& Show(SceneObject& o, const ModelPart& part, bool castShadows) {
    auto* filter = static_cast<MeshFilter*>(o.AddComponentDetached(TypeOf<MeshFilter>()));
    filter->mesh = part.mesh;
    auto* renderer = static_cast<MeshRenderer*>(o.AddComponentDetached(TypeOf<MeshRenderer>()));
    renderer->materials = {part.material};
    renderer->castShadows = castShadows;
    return *filter;
}

std::unique_ptr<SceneObject> NodeObject(const ModelNode& node, int layer) {
    auto o = SceneObject::CreateDetached(node.name);
    o->SetLayer(layer);
    o->transform()->SetLocalPosition(node.position);
    o->transform()->SetLocalRotation(node.rotation);
    o->transform()->SetLocalScale(node.scale);
    if (!node.parts.empty()) {
        MeshFilter& filter = Show(*o, node.parts[0], node.castShadows);
        filter.farMesh = node.farMesh;
        filter.farFrom = node.farFrom;
    }
    // Starts at 1 because part 0 sits on the node's own object. Extra parts get no transform
    // settings here; they hang under the node and follow it.
    for (size_t i = 1; i < node.parts.size(); ++i) {
        auto extra = SceneObject::CreateDetached(node.name + "." + std::to_string(i));
        extra->SetLayer(layer);
        Show(*extra, node.parts[i], node.castShadows);
        o->AddChildDetached(std::move(extra));
    }
    return o;
}

/// The model's roots, each with its subtree, built bottom-up so every node is placed once.
std::vector<std::unique_ptr<SceneObject>> BuildTrees(const Model& model, int layer) {
    std::vector<std::unique_ptr<SceneObject>> built(model.nodes.size());
    for (size_t i = 0; i < model.nodes.size(); ++i) built[i] = NodeObject(model.nodes[i], layer);
    std::vector<std::unique_ptr<SceneObject>> roots;
    // Parents come before children: attaching from the back completes each child first.
    std::vector<std::vector<size_t>> children(model.nodes.size());
    // Indices are collected in ascending order, so siblings keep the model's order when attached.
    for (size_t i = 0; i < model.nodes.size(); ++i)
        if (model.nodes[i].parent >= 0) children[size_t(model.nodes[i].parent)].push_back(i);
    // With parents {-1, 0, 1}, i=2 has no children, i=1 takes node 2, then i=0 takes node 1 with
    // node 2 already inside. Moved-from slots in `built` are null, but the root pass below skips
    // them because their parent is not negative.
    for (size_t i = model.nodes.size(); i-- > 0;)
        for (size_t c : children[i]) built[i]->AddChildDetached(std::move(built[c]));
    for (size_t i = 0; i < model.nodes.size(); ++i)
        if (model.nodes[i].parent < 0) roots.push_back(std::move(built[i]));
    return roots;
}

// The object gets geometry either way; false tells the caller that it is the placeholder, also
// when no engine is running.
bool BuildSceneModel(const std::string& path, SceneObject& object) {
    std::shared_ptr<const Model> model;
    if (RenderAssets* assets = RenderAssets::Current()) model = assets->LoadModel(path);
    const bool read = model != nullptr;
    if (!read) model = PlaceholderModel();
    AddModelObjectsDetached(*model, object);
    return read;
}

void ShowStandIn(SceneObject& node) {
    Show(node, PlaceholderPart(), true);
}

}  // namespace

void AddModelObjectsDetached(const Model& model, SceneObject& parent) {
    for (auto& root : BuildTrees(model, parent.layer())) parent.AddChildDetached(std::move(root));
}

SceneObject* AddModelObjects(const Model& model, SceneObject& parent) {
    SceneObject* first = nullptr;
    for (auto& root : BuildTrees(model, parent.layer())) {
        SceneObject* adopted = parent.AdoptChild(std::move(root));
        if (!first) first = adopted;
    }
    return first;
}

void RegisterSceneModels() {
    SetSceneModelBuilder(&BuildSceneModel);
    SetSceneStandInBuilder(&ShowStandIn);
}

}  // namespace farm
