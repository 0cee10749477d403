// The same scene and the same input give bit-identical transforms, run after run.
//
// When the game scene, the physics or the frame order changes on purpose, the golden hash below
// changes with it: the failure message prints the new value to paste into kGoldenHash.

#include <cstdint>
#include <cstring>
#include <iomanip>
#include <sstream>

#include "game/GameSceneFixture.h"
#include "platform/input/InputSystem.h"

namespace farm::test {
namespace {

constexpr uint64_t kGoldenHash = 0xb93c85e49efd657b;
constexpr int kFrames = 10000;

/// FNV-1a over the names and the exact bits of every object's world position and rotation.
class TransformHash {
public:
    void Add(const Scene& scene) {
        for (const auto& root : scene.roots()) Add(*root);
    }
    uint64_t value() const { return _hash; }

private:
    void Add(const SceneObject& object) {
        Bytes(object.name().data(), object.name().size());
        const Vector3 p = object.transform()->position();
        const Quaternion q = object.transform()->rotation();
        const float values[] = {p.x, p.y, p.z, q.x, q.y, q.z, q.w};
        Bytes(values, sizeof values);
        for (const auto& child : object.children()) Add(*child);
    }
    void Bytes(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            _hash ^= bytes[i];
            _hash *= 0x100000001b3ull;
        }
    }
    uint64_t _hash = 0xcbf29ce484222325ull;
};

/// Keys held over frame ranges: drive off, turn both ways, brake, reverse.
struct Hold {
    const char* key;
    int from, to;
};
constexpr Hold kScript[] = {{"W", 0, 2500},    {"A", 600, 1100},  {"D", 1800, 2300}, {"Space", 2500, 3000},
                            {"S", 3000, 4200}, {"D", 3400, 3900}, {"W", 4500, 9000}, {"A", 5000, 7000}};

std::string Hex(uint64_t value) {
    std::ostringstream out;
    out << "0x" << std::hex << std::setw(16) << std::setfill('0') << value;
    return out.str();
}

/// One run in a process state of its own: a new engine, an empty data folder, the scene loaded
/// fresh, so neither an earlier test nor the first run can leave anything behind.
class FreshFreeRide : public GameSceneTest {
public:
    void TestBody() override {}

    /// Plays the script and hashes every transform.
    uint64_t Play() {
        StartGame(GameRegime::Free);
        InputSystem& input = engine.Service<InputSystem>();
        for (int frame = 0; frame < kFrames; ++frame) {
            for (const Hold& h : kScript) {
                if (frame == h.from) input.PressKey(h.key);
                if (frame == h.to) input.ReleaseKey(h.key);
            }
            engine.Step(1.0 / 60);
        }
        TransformHash hash;
        hash.Add(engine.activeScene());
        hash.Add(engine.persistentScene());
        return hash.value();
    }
};

TEST(DeterminismTest, TheFreeRideEndsInTheSameTransformsEveryRun) {
    const uint64_t first = FreshFreeRide().Play();
    const uint64_t second = FreshFreeRide().Play();
    ASSERT_EQ(Hex(first), Hex(second)) << "two runs of the same input drifted apart";
    EXPECT_EQ(Hex(first), Hex(kGoldenHash))
        << "the transforms after " << kFrames << " frames changed; if the scene, the physics or the "
        << "frame order changed on purpose, set kGoldenHash in " << __FILE__ << " to " << Hex(first);
}

}  // namespace
}  // namespace farm::test
