/*
 * Looks up active objects by tag, name or path, walking each branch depth first, parents before
 * children. The roots come from ForEachRoot, the active scene's before the persistent scene's. An
 * inactive object ends the search of its whole branch, and without a current engine there are no
 * roots, so nothing is found.
 */
#include "platform/core/Find.h"

namespace farm {
namespace {

void CollectTagged(SceneObject& o, std::string_view tag, std::vector<SceneObject*>& out) {
    if (!o.activeInHierarchy()) return;
    if (o.CompareTag(tag)) out.push_back(&o);
    for (const auto& child : o.children()) CollectTagged(*child, tag, out);
}

SceneObject* FindNamed(SceneObject& o, std::string_view name) {
    if (!o.activeInHierarchy()) return nullptr;
    if (o.name() == name) return &o;
    for (const auto& child : o.children())
        if (SceneObject* found = FindNamed(*child, name)) return found;
    return nullptr;
}

}  // namespace

std::vector<SceneObject*> FindGameObjectsWithTag(std::string_view tag) {
    std::vector<SceneObject*> out;
    detail::ForEachRoot([&](SceneObject& root) { CollectTagged(root, tag, out); });
    return out;
}

SceneObject* FindWithTag(std::string_view tag) {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

SceneObject* FindObject(std::string_view nameOrPath) {
    SceneObject* found = nullptr;
    const size_t slash = nameOrPath.find('/', nameOrPath.starts_with('/') ? 1 : 0);
    if (slash == std::string_view::npos) {
        detail::ForEachRoot([&](SceneObject& root) {
            if (!found) found = FindNamed(root, nameOrPath);
        });
        return found;
    }
    std::string_view path = nameOrPath.starts_with('/') ? nameOrPath.substr(1) : nameOrPath;
    const size_t cut = path.find('/');
    std::string_view rootName = path.substr(0, cut);
    detail::ForEachRoot([&](SceneObject& root) {
        // ForEachRoot can't be stopped early, hence the test of found. Roots may share a name: if
        // the path fails under one, the next is tried.
        if (found || root.name() != rootName || !root.activeInHierarchy()) return;
        // For "Farm/Barn/Door" cut is 4, so "Barn/Door" is looked up below the root "Farm".
        Transform* t = root.transform()->Find(path.substr(cut + 1));
        if (t && t->sceneObject()->activeInHierarchy()) found = t->sceneObject();
    });
    return found;
}

}  // namespace farm
