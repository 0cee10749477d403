#pragma once
// A heightmap: `heightmapResolution` samples per side spread over `size.x` by `size.z` world units,
// each a height in 0..1 scaled by `size.y`. Heights come from scene data (`source` Heights) or are
// made from the parameters (Flat, Noise with a seed), lazily and again whenever a parameter changes.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Fields.h"
#include "platform/core/Math.h"

namespace farm {

enum class TerrainHeightSource { Heights, Flat, Noise };
constexpr auto EnumNames(TerrainHeightSource) {
    return std::array{std::pair{TerrainHeightSource::Heights, "Heights"},
                      std::pair{TerrainHeightSource::Flat, "Flat"},
                      std::pair{TerrainHeightSource::Noise, "Noise"}};
}

struct TerrainData {
    int heightmapResolution = 33;
    Vector3 size{100, 20, 100};  // x and z: extent in world units; y: the height of a sample of 1
    TerrainHeightSource source = TerrainHeightSource::Flat;
    std::vector<float> heights;  // resolution x resolution values, rows along z, x inner; 0..1
    float baseHeight = 0;        // 0..1: the flat height, and the middle of the noise
    int seed = 0;
    float noiseFrequency = 0.02f;  // waves per world unit
    float noiseAmplitude = 0.1f;   // 0..1 of size.y
    int noiseOctaves = 3;

    static void Describe(Fields<TerrainData>& f) {
        f("heightmapResolution", &TerrainData::heightmapResolution)("size", &TerrainData::size)(
            "source", &TerrainData::source)("heights", &TerrainData::heights)(
            "baseHeight", &TerrainData::baseHeight)("seed", &TerrainData::seed)(
            "noiseFrequency", &TerrainData::noiseFrequency)("noiseAmplitude", &TerrainData::noiseAmplitude)(
            "noiseOctaves", &TerrainData::noiseOctaves);
    }

    /// Empty when usable, else what is wrong (the terrain then stays flat at height 0).
    std::string Validate() const;
    /// Replaces heights that are not finite numbers by 0; true when there were any.
    bool SanitizeHeights();
    /// Every sample in 0..1 (generated or given); a flat field when the data is not usable.
    std::span<const float> Samples() const;
    int resolution() const;
    /// Height in world units above the terrain's origin at a sample.
    float GetHeight(int x, int z) const;
    /// Bilinear height in world units at normalised coordinates (0..1 across x and z).
    float GetInterpolatedHeight(float u, float v) const;
    /// Replaces the heights with given ones (`source` becomes Heights).
    void SetHeights(std::span<const float> values);
    /// Changes whenever the samples may have changed.
    uint64_t version() const;

private:
    struct Key {
        int resolution = -1;
        TerrainHeightSource source{};
        float baseHeight = 0, noiseFrequency = 0, noiseAmplitude = 0;
        int seed = 0, octaves = 0;
        float sizeX = 0, sizeZ = 0;
        bool operator==(const Key&) const = default;
    };
    Key CurrentKey() const;
    bool Usable() const;
    void Generate() const;

    mutable std::vector<float> _generated;
    mutable Key _generatedKey;
    mutable uint64_t _generation = 0;
    uint64_t _edits = 0;
};

}  // namespace farm
