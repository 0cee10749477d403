/*
 * Owns the root objects in an ordered list of unique_ptr, so the raw pointers it hands out stay
 * valid when the list grows or is reordered. AddRoot and AdoptRoot both set the back pointers;
 * AddRoot also refreshes the active state, last, when the root is already listed.
 */
#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/SceneObject.h"

namespace farm {

Scene::Scene(std::string name) : _name(std::move(name)) {}

Scene::~Scene() = default;

SceneObject* Scene::AddRoot(std::unique_ptr<SceneObject> root) {
    SceneObject* raw = root.get();
    raw->_parent = nullptr;
    raw->_scene = this;
    raw->transform()->MarkDirty();
    _roots.push_back(std::move(root));
    raw->RefreshActive(true);
    return raw;
}

SceneObject* Scene::AdoptRoot(std::unique_ptr<SceneObject> root) {
    SceneObject* raw = root.get();
    raw->_parent = nullptr;
    raw->_scene = this;
    _roots.push_back(std::move(root));
    return raw;
}

std::unique_ptr<SceneObject> Scene::TakeRoot(SceneObject* root) {
    // From the back: tearing a scene down takes its roots last first, which stays linear.
    auto rit = std::find_if(_roots.rbegin(), _roots.rend(), [&](const auto& r) { return r.get() == root; });
    if (rit == _roots.rend()) return nullptr;
    // base() points one past the reverse iterator's element, hence the step first: for the last of
    // three roots this gives begin() + 2.
    auto it = std::next(rit).base();
    std::unique_ptr<SceneObject> taken = std::move(*it);
    _roots.erase(it);
    taken->_scene = nullptr;
    return taken;
}

int Scene::IndexOf(const SceneObject* root) const {
    for (size_t i = 0; i < _roots.size(); ++i)
        if (_roots[i].get() == root) return static_cast<int>(i);
    return -1;
}

void Scene::MoveRoot(const SceneObject* root, int index) {
    int from = IndexOf(root);
    if (from < 0) return;
    auto moved = std::move(_roots[static_cast<size_t>(from)]);
    _roots.erase(_roots.begin() + from);
    // The index counts after the removal: moving A to 1 in A B C gives B A C.
    index = std::clamp(index, 0, static_cast<int>(_roots.size()));
    _roots.insert(_roots.begin() + index, std::move(moved));
}

}  // namespace farm
