#pragma once
// Scene data for render assets held by components:
//
//   "mesh":     {"primitive": "box", "size": [2, 1, 4]}
//               {"primitive": "cylinder", "radius": 0.6, "height": 1.2, "segments": 16}
//               {"primitive": "sphere" | "plane" | "quad", ...}   (see MeshDesc)
//               {"vertices": [[0,0,0], ...], "triangles": [0, 1, 2, ...], "normals": ..., "uv": ...,
//               "colors": ...}
//   "material": "Sunny2 Skybox"           a shared material, scenes/materials/<name>.json
//               {"shader": "Standard", "color": [1, 0, 0], "floats": {"_Glossiness": 0.2},
//                "colors": {..}, "vectors": {..}, "matrices": {"_M": [16 numbers, column by column]},
//                "textures": {"_MainTex": "textures/grass.png"}, "keywords": ["FOG_ON"], "renderQueue": 3000}
//   "texture":  "textures/grass.png"      a PNG under the asset folder
//   "sprite":   "textures/mark.png"  or  {"texture": "textures/atlas.png", "rect":
//   {"x":0,"y":0,"width":32,"height":32},
//                                         "pivot": [0.5, 0.5], "pixelsPerUnit": 100}
// Copies of an object share these assets with the original.

#include <array>
#include <memory>

#include "platform/core/Fields.h"
#include "platform/core/Layers.h"

namespace farm {

class Material;
class Mesh;
class SpriteAsset;
class Texture2D;

/// The mesh of scene data before it is built; defaults per field apply to every primitive.
struct MeshDesc {
    std::string primitive;       // "box", "cylinder", "sphere", "plane", "quad"; empty for explicit arrays
    Vector3 size{1, 1, 1};       // box
    float radius = 0.5f;         // cylinder, sphere
    float height = 2.0f;         // cylinder, quad
    float width = 10.0f;         // plane, quad
    float depth = 10.0f;         // plane
    int segments = 24;           // cylinder, sphere
    int rings = 12;              // sphere
    int cellsX = 1, cellsZ = 1;  // plane
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<int> triangles;

    static void Describe(Fields<MeshDesc>& f) {
        f("primitive", &MeshDesc::primitive)("size", &MeshDesc::size)("radius", &MeshDesc::radius);
        f("height", &MeshDesc::height)("width", &MeshDesc::width)("depth", &MeshDesc::depth);
        f("segments", &MeshDesc::segments)("rings", &MeshDesc::rings)("cellsX", &MeshDesc::cellsX);
        f("cellsZ", &MeshDesc::cellsZ)("vertices", &MeshDesc::vertices)("normals", &MeshDesc::normals);
        f("uv", &MeshDesc::uv)("colors", &MeshDesc::colors)("triangles", &MeshDesc::triangles);
    }
};

/// Builds the mesh a description names; false with `error` set when it is inconsistent.
bool BuildMesh(const MeshDesc& desc, std::shared_ptr<Mesh>& out, std::string& error);

/// One distance per layer; 0 means "use the far clip plane".
struct LayerDistances {
    std::array<float, Layers::kCount> values{};
};

template <class T>
struct SharedAssetCopy {
    static void Copy(const std::shared_ptr<T>& src, std::shared_ptr<T>& dst, const CopyContext&) {
        dst = src;
    }
};

template <>
struct FieldTraits<std::shared_ptr<Mesh>> : SharedAssetCopy<Mesh> {
    static void Read(const Json& j, std::shared_ptr<Mesh>& v, ReadContext& ctx);
};
template <>
struct FieldTraits<std::shared_ptr<Material>> : SharedAssetCopy<Material> {
    static void Read(const Json& j, std::shared_ptr<Material>& v, ReadContext& ctx);
};
template <>
struct FieldTraits<std::shared_ptr<Texture2D>> : SharedAssetCopy<Texture2D> {
    static void Read(const Json& j, std::shared_ptr<Texture2D>& v, ReadContext& ctx);
};
template <>
struct FieldTraits<std::shared_ptr<SpriteAsset>> : SharedAssetCopy<SpriteAsset> {
    static void Read(const Json& j, std::shared_ptr<SpriteAsset>& v, ReadContext& ctx);
};
/// Up to 32 numbers; the rest stay 0.
template <>
struct FieldTraits<LayerDistances> : PlainCopy<LayerDistances> {
    static void Read(const Json& j, LayerDistances& v, ReadContext& ctx);
};

/// Fills `material` from the inline form above (shared by scene data and material files).
void ReadMaterial(const Json& j, Material& material, ReadContext& ctx);

}  // namespace farm
