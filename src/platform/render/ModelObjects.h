#pragma once
// A model's nodes as scene objects: one child object per node, named after it, holding a
// MeshFilter and a MeshRenderer for its first mesh (further meshes of the node on children named
// "<node>.1", "<node>.2", ...). Every copy of a model shares its meshes and materials, so the
// renderer draws all copies of one part in one instanced batch.

#include <memory>
#include <string>

namespace farm {

class SceneObject;
struct Model;

/// Builds the model's objects under `parent` before it is live (scene loading, templates).
void AddModelObjectsDetached(const Model& model, SceneObject& parent);
/// Builds them under a live object; returns the first root node's object, or nullptr.
SceneObject* AddModelObjects(const Model& model, SceneObject& parent);

/// Installs the scene loader's "model" key: the model at an asset-relative path, or the
/// placeholder with the reason logged when it can't be read. RegisterRenderComponents calls it.
void RegisterSceneModels();

}  // namespace farm
