/*
 * Keeps plain pointers to the enabled cameras, lights, terrains and renderers, without owning
 * them, so each must be removed before it is destroyed. Cameras, lights and terrains are searched
 * linearly and keep their order. Renderers store their own index, which makes adding and removing
 * constant time at the cost of order.
 */
#include "platform/render/RenderRegistry.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"

namespace farm {
namespace {

template <class T>
void AddOnce(std::vector<T*>& list, T& item) {
    if (std::ranges::find(list, &item) == list.end()) list.push_back(&item);
}

}  // namespace

RenderRegistry* RenderRegistry::Current() {
    Engine* engine = Engine::Current();
    return engine ? &engine->Service<RenderRegistry>() : nullptr;
}

std::vector<Camera*> RenderRegistry::CamerasInRenderOrder() const {
    std::vector<Camera*> sorted(_cameras.begin(), _cameras.end());
    // Stable, so cameras of equal depth keep the order they were enabled in. The sort works on a
    // copy and leaves _cameras alone.
    std::ranges::stable_sort(sorted, {}, [](const Camera* c) { return c->depth; });
    return sorted;
}

// Resets only per-scene state; the component lists, screen size and backend stay.
void RenderRegistry::OnSceneUnloading(Scene&) {
    settings = {};
    activeTarget.reset();
}

void RenderRegistry::Add(Camera& camera) {
    AddOnce(_cameras, camera);
}
void RenderRegistry::Remove(Camera& camera) {
    std::erase(_cameras, &camera);
}
void RenderRegistry::Add(Light& light) {
    AddOnce(_lights, light);
}
void RenderRegistry::Remove(Light& light) {
    std::erase(_lights, &light);
}

void RenderRegistry::Add(Terrain& terrain) {
    AddOnce(_terrains, terrain);
}
void RenderRegistry::Remove(Terrain& terrain) {
    std::erase(_terrains, &terrain);
}

void RenderRegistry::Add(Renderer& renderer) {
    // A slot of 0 or more means already listed, so adding twice does nothing.
    if (renderer._registrySlot >= 0) return;
    renderer._registrySlot = static_cast<int>(_renderers.size());
    _renderers.push_back(&renderer);
}

void RenderRegistry::Remove(Renderer& renderer) {
    // Renderers are many and unordered: the last one takes the freed slot.
    int& slot = renderer._registrySlot;
    // Confirms that the slot really points at this renderer, so removing an unlisted one changes
    // nothing.
    if (slot < 0 || static_cast<size_t>(slot) >= _renderers.size() ||
        _renderers[static_cast<size_t>(slot)] != &renderer)
        return;
    Renderer* last = _renderers.back();
    _renderers[static_cast<size_t>(slot)] = last;
    // With renderers A, B, C, removing A moves C to slot 0. `slot` refers to the removed
    // renderer's own field, so it is set to -1 last: when that renderer is itself the last, this
    // line writes to the same field.
    last->_registrySlot = slot;
    _renderers.pop_back();
    slot = -1;
}

}  // namespace farm
