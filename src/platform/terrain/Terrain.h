#pragma once
// A terrain: a heightmap whose corner (minimum x and z) sits at the object's world position, heights
// rising from the object's world height. Game code places things on it at "the terrain's world
// height plus the terrain's height sample". Terrains are not rotated or scaled. An enabled terrain
// lists itself with the render registry, so the renderer draws it without looking for it.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/terrain/TerrainData.h"

namespace farm {

class Terrain final : public Component {
public:
    static constexpr std::string_view kTypeName = "Terrain";
    TerrainData terrainData;
    /// The look: a splat map (an asset-relative PNG stretched over the whole terrain) whose red,
    /// green, blue and alpha weigh the four layer textures, each repeating every `layerTileSize`
    /// metres. Without them the terrain is a plain grass colour.
    std::string splatMap;
    std::vector<std::string> layerTextures;
    float layerTileSize = 8;
    static void Describe(Fields<Terrain>& f) {
        f("terrainData", &Terrain::terrainData)("splatMap", &Terrain::splatMap)(
            "layerTextures", &Terrain::layerTextures)("layerTileSize", &Terrain::layerTileSize);
    }

    /// Height at a world position (x and z used) above the terrain's world height, bilinear between
    /// samples; positions off the terrain take the nearest edge.
    float SampleHeight(const Vector3& worldPosition) const;
    /// The terrain's world position: its corner and its world height.
    Vector3 GetPosition() const;
    /// The first enabled terrain on an active object, or nullptr.
    static Terrain* activeTerrain();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    ~Terrain() override;

private:
    bool _registered = false;
};

}  // namespace farm
