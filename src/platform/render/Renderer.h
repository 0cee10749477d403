#pragma once
// What every drawn component shares: materials, sorting and shadow flags, world bounds, and
// being listed in the render registry while it is enabled (hiding a renderer is disabling it).

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Aabb.h"
#include "platform/render/Material.h"
#include "platform/render/RenderFields.h"

namespace farm {

enum class RendererKind { Mesh, Sprite, Line, Particles, Text };

class Renderer : public Component {
public:
    ~Renderer() override;

    /// Shared materials, drawn one per sub-mesh (the first for single-mesh renderers).
    std::vector<std::shared_ptr<Material>> materials;
    /// Higher draws later among transparent objects (the floating texts use 10).
    int sortingOrder = 0;
    bool castShadows = true;
    bool receiveShadows = true;

    RendererKind kind() const { return _kind; }

    std::shared_ptr<Material> sharedMaterial() const {
        return materials.empty() ? nullptr : materials.front();
    }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    /// This renderer's own copy of its first material, made on first use so that changing it
    /// leaves other users of the shared one alone; a fresh material when there is none.
    Material* material();

    /// World-space box around what is drawn.
    virtual Aabb bounds() const = 0;

    void OnEnable() override;
    void OnDisable() override;

    template <class T>
    static void DescribeRenderer(Fields<T>& f) {
        f("materials", &Renderer::materials)("sortingOrder", &Renderer::sortingOrder);
        f("castShadows", &Renderer::castShadows)("receiveShadows", &Renderer::receiveShadows);
    }

protected:
    explicit Renderer(RendererKind kind) : _kind(kind) {}
    /// The object's position as a zero-size box, for renderers with nothing to measure.
    Aabb PointBounds() const;

private:
    friend class RenderRegistry;
    RendererKind _kind;
    int _registrySlot = -1;
    bool _ownsMaterial = false;
};

}  // namespace farm
