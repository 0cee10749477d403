#pragma once
// A loaded scene: a name and its root objects. The engine keeps the active scene and a second,
// unnamed scene for the objects that survive scene loads.

#include <memory>
#include <string>
#include <vector>

namespace farm {

class SceneObject;

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return _name; }
    const std::vector<std::unique_ptr<SceneObject>>& roots() const { return _roots; }

    /// Attaches a root; when the scene is live its objects become active and run Awake/OnEnable.
    SceneObject* AddRoot(std::unique_ptr<SceneObject> root);
    /// Attaches a root without running any moment; the caller refreshes its state.
    SceneObject* AdoptRoot(std::unique_ptr<SceneObject> root);
    /// Detaches a root without running any moment.
    std::unique_ptr<SceneObject> TakeRoot(SceneObject* root);
    int IndexOf(const SceneObject* root) const;
    void MoveRoot(const SceneObject* root, int index);

    bool live() const { return _live; }
    void SetLive(bool live) { _live = live; }

private:
    std::string _name;
    bool _live = true;
    std::vector<std::unique_ptr<SceneObject>> _roots;
};

}  // namespace farm
