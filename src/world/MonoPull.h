#pragma once
// The scene's pool of reusable objects, keyed by name. Laid out in the scene: one child per key
// (named after the key), whose child 0 is the key's template and whose further children are
// pre-built, inactive copies. Objects are made only when a key runs out, and never destroyed.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace farm {

class SceneObject;

struct PullNode {
    Ref<SceneObject> obj;
    bool active = false;
};

class MonoPull : public Component {
public:
    static constexpr std::string_view kTypeName = "MonoPull";
    static inline MonoPull* Instance = nullptr;

    /// Becomes the pool and reads its keys and objects from its children.
    void Init();
    /// A free object of the key, made active; a new copy when all are handed out. Nothing (with a
    /// warning) for a key the pool does not have.
    SceneObject* Pop(std::string_view key);
    /// Takes back an object handed out under `key` and deactivates it.
    void Return(SceneObject* obj, std::string_view key);
    /// The same, searching the keys in their order.
    void Return(SceneObject* obj);
    PullNode* Extend(std::string_view key);

    const std::vector<PullNode>* Nodes(std::string_view key) const;

    void OnDestroy() override;

private:
    // Keys in the order Init met them: Return(obj) searches in that order.
    std::vector<std::pair<std::string, std::vector<PullNode>>> hash;
    std::map<std::string, Ref<SceneObject>, std::less<>> aux;

    std::vector<PullNode>* List(std::string_view key);
};

}  // namespace farm
