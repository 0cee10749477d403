#pragma once
// A model read from a glTF 2.0 file (.gltf with its .bin, or .glb): a tree of named nodes, each
// with its local placement and the meshes it shows (one material each). Scene data places one on
// an object with "model": "models/tractor.glb" (see SceneLoader.h); its nodes become child objects,
// so the game can pose wheels, arms, reels and forks by name.
//
// Files come from disk and are not trusted: every index, count and byte range is checked and a
// file that breaks one is refused whole, with the reason. Buffers named by a uri are read only from
// the model's own folder (no absolute paths, no ".."). Pictures inside models are not read: colours
// come from the materials' base colour and the vertices' colours. A node's "extras" may hold
// "castShadows": false for a part too low or too many to be worth the sun's depth picture, and
// "far": {"mesh": INDEX, "from": METRES}, a plainer mesh the part shows from that far off.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace farm {

class Material;
class Mesh;

struct ModelPart {
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
};

struct ModelNode {
    std::string name;
    int parent = -1;  // index of an earlier node, or -1 for a root
    Vector3 position{0};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 scale{1};
    bool castShadows = true;
    std::vector<ModelPart> parts;
    /// Drawn in place of the first part's mesh from `farFrom` metres on, when set.
    std::shared_ptr<Mesh> farMesh;
    float farFrom = 0;
};

struct Model {
    std::string name;
    /// Parents come before their children.
    std::vector<ModelNode> nodes;
};

struct ModelLimits {
    size_t maxFileBytes = size_t(64) << 20;
    size_t maxNodes = 4096;
    size_t maxVerticesPerPrimitive = size_t(1) << 20;
    size_t maxIndicesPerPrimitive = size_t(3) << 20;
    size_t maxTotalVertices = size_t(4) << 20;
    /// The glTF library recurses through the JSON: ours nests 6 deep, 20,000 overflows the stack.
    int maxJsonNesting = 64;
};

/// Reads a .gltf or .glb file; nullptr with `error` naming the file and the reason.
std::shared_ptr<const Model> LoadModelFile(const std::string& path, std::string* error,
                                           const ModelLimits& limits = {});
/// The same from bytes in memory; external buffers are looked for in `folder`.
std::shared_ptr<const Model> LoadModelBytes(std::span<const uint8_t> bytes, const std::string& label,
                                            const std::string& folder, std::string* error,
                                            const ModelLimits& limits = {});
/// What stands in for a model that could not be read: a loud magenta crate, hard to miss.
std::shared_ptr<const Model> PlaceholderModel();
/// What a stand-in for one of its nodes shows (a vehicle's wheel): a dark block of wheel size.
const ModelPart& PlaceholderPart();

}  // namespace farm
