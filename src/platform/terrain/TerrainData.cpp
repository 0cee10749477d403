/*
 * Checks, generates and samples a heightmap. Samples hands out either the given heights or a
 * cached field, which Generate refills when the parameters no longer match the stored key.
 * Unusable data falls back to a 2 by 2 field of zeros, and resolution and Samples must agree on
 * that or GetHeight would index out of range. Const calls can refill the cache, so a span from
 * Samples should not be kept across parameter changes.
 */
#include "platform/terrain/TerrainData.h"

#include <algorithm>
#include <cmath>

namespace farm {
namespace {

constexpr int kMaxResolution = 4097;

// Depends on its arguments alone, so a seed gives the same terrain each time. The arithmetic is
// unsigned because it is meant to wrap, and 24 bits fit a float exactly.
float Hash(int seed, int x, int z) {
    uint32_t h = static_cast<uint32_t>(seed) * 0x27d4eb2du ^ static_cast<uint32_t>(x) * 0x85ebca6bu ^
                 static_cast<uint32_t>(z) * 0xc2b2ae35u;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    return static_cast<float>(h & 0xffffff) / static_cast<float>(0xffffff);  // 0..1
}

// Blends the values at the four surrounding lattice points. The smooth weight has zero slope at
// both ends, so neighbouring cells meet without a crease; 0.25 becomes 0.15625. Using floor keeps
// cells correct for negative coordinates.
float ValueNoise(int seed, float x, float z) {
    const float fx = std::floor(x), fz = std::floor(z);
    const int ix = static_cast<int>(fx), iz = static_cast<int>(fz);
    auto smooth = [](float t) { return t * t * (3.0f - 2.0f * t); };
    const float tx = smooth(x - fx), tz = smooth(z - fz);
    const float a = Hash(seed, ix, iz), b = Hash(seed, ix + 1, iz);
    const float c = Hash(seed, ix, iz + 1), d = Hash(seed, ix + 1, iz + 1);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * tz;  // 0..1
}

}  // namespace

std::string TerrainData::Validate() const {
    if (heightmapResolution < 2 || heightmapResolution > kMaxResolution)
        return "heightmapResolution " + std::to_string(heightmapResolution) + " is outside 2.." +
               std::to_string(kMaxResolution);
    // Written as !(a > 0) so that NaN is refused too.
    if (!(size.x > 0) || !(size.z > 0) || !std::isfinite(size.y))
        return "size must have positive x and z and a finite y";
    if (source == TerrainHeightSource::Heights) {
        const size_t expected = size_t(heightmapResolution) * size_t(heightmapResolution);
        if (heights.size() != expected)
            return "heights has " + std::to_string(heights.size()) + " values, expected " +
                   std::to_string(expected) + " (heightmapResolution squared)";
        for (float h : heights)
            if (!std::isfinite(h)) return "heights holds a value that is not a finite number";
    }
    if (source == TerrainHeightSource::Noise && (noiseOctaves < 1 || noiseOctaves > 12))
        return "noiseOctaves must be 1..12";
    return {};
}

bool TerrainData::SanitizeHeights() {
    bool any = false;
    for (float& h : heights)
        if (!std::isfinite(h)) h = 0, any = true;
    // Repairing in place keeps the vector's address and size, so only the edit count can move
    // version().
    if (any) ++_edits;
    return any;
}

// The cheap part of Validate, checked on every sample.
bool TerrainData::Usable() const {
    // Heights that are not finite pass here, as only Validate scans the values.
    if (heightmapResolution < 2 || heightmapResolution > kMaxResolution || !(size.x > 0) || !(size.z > 0))
        return false;
    if (source == TerrainHeightSource::Heights)
        return heights.size() == size_t(heightmapResolution) * size_t(heightmapResolution);
    return source != TerrainHeightSource::Noise || (noiseOctaves >= 1 && noiseOctaves <= 12);
}

int TerrainData::resolution() const {
    return Usable() ? heightmapResolution : 2;
}

TerrainData::Key TerrainData::CurrentKey() const {
    // Whatever Generate reads must be listed, or a change to it would leave old samples in the
    // cache. size.y is left out because GetHeight applies it afterwards.
    return {heightmapResolution, source, baseHeight, noiseFrequency, noiseAmplitude, seed,
            noiseOctaves,        size.x, size.z};
}

void TerrainData::Generate() const {
    // Stored before the Usable check, so unusable data is also cached rather than rebuilt on each
    // call.
    _generatedKey = CurrentKey();
    ++_generation;
    if (!Usable()) {
        _generated.assign(4, 0.0f);
        return;
    }
    const int n = heightmapResolution;
    _generated.assign(size_t(n) * size_t(n), baseHeight);
    if (source != TerrainHeightSource::Noise) return;
    for (int z = 0; z < n; ++z) {
        for (int x = 0; x < n; ++x) {
            // Dividing by n - 1 puts the last sample on the far edge: with 33 samples over 100
            // units, sample 16 lies at 50.
            const float wx = size.x * float(x) / float(n - 1), wz = size.z * float(z) / float(n - 1);
            float sum = 0, amplitude = 1, norm = 0, frequency = noiseFrequency;
            // Each octave halves the amplitude and doubles the frequency, with its own seed. Three
            // octaves give a norm of 1.75; sum stays within half the norm either way, so the
            // result is baseHeight plus or minus noiseAmplitude before the clamp.
            for (int o = 0; o < noiseOctaves; ++o) {
                sum += amplitude * (ValueNoise(seed + o * 1013, wx * frequency, wz * frequency) - 0.5f);
                norm += amplitude;
                amplitude *= 0.5f;
                frequency *= 2.0f;
            }
            _generated[size_t(z) * size_t(n) + size_t(x)] =
                std::clamp(baseHeight + noiseAmplitude * 2.0f * sum / norm, 0.0f, 1.0f);
        }
    }
}

std::span<const float> TerrainData::Samples() const {
    if (source == TerrainHeightSource::Heights && Usable()) return heights;
    if (_generated.empty() || !(_generatedKey == CurrentKey())) Generate();
    return _generated;
}

float TerrainData::GetHeight(int x, int z) const {
    const int n = resolution();
    x = std::clamp(x, 0, n - 1);
    z = std::clamp(z, 0, n - 1);
    return Samples()[size_t(z) * size_t(n) + size_t(x)] * size.y;
}

float TerrainData::GetInterpolatedHeight(float u, float v) const {
    const int n = resolution();
    const float fx = std::clamp(u, 0.0f, 1.0f) * float(n - 1), fz = std::clamp(v, 0.0f, 1.0f) * float(n - 1);
    // Stopping at n - 2 keeps the +1 neighbours inside the grid. With n = 33 and u = 1, fx is 32,
    // x0 is 31 and tx is 1, which yields the last sample.
    const int x0 = std::min(static_cast<int>(fx), n - 2), z0 = std::min(static_cast<int>(fz), n - 2);
    const float tx = fx - float(x0), tz = fz - float(z0);
    const float h00 = GetHeight(x0, z0), h10 = GetHeight(x0 + 1, z0);
    const float h01 = GetHeight(x0, z0 + 1), h11 = GetHeight(x0 + 1, z0 + 1);
    return (h00 + (h10 - h00) * tx) * (1 - tz) + (h01 + (h11 - h01) * tx) * tz;
}

void TerrainData::SetHeights(std::span<const float> values) {
    heights.assign(values.begin(), values.end());
    source = TerrainHeightSource::Heights;
    ++_edits;
}

uint64_t TerrainData::version() const {
    // The edit count covers changes that may leave address and size alone, such as SetHeights with
    // the same number of values.
    if (source == TerrainHeightSource::Heights)
        return (_edits << 40) ^ (uint64_t(heights.size()) << 20) ^
               reinterpret_cast<uintptr_t>(heights.data()) ^ uint64_t(heightmapResolution);
    // Called for its side effect: a changed parameter regenerates the field and raises _generation
    // before it is read.
    Samples();
    return (_generation << 1) | 1;
}

}  // namespace farm
