// The global settings half of Physics; the queries are in Physics.cpp.
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/AtomicFile.h"
#include "platform/core/Layers.h"
#include "platform/core/ProcessState.h"
#include "platform/physics/Physics.h"
#include "platform/physics/detail/Settings.h"

namespace farm {

namespace detail {
// One instance for the whole process, built on the first call, so code running during static
// initialization can use it too. Callers get a mutable reference and change the settings through
// it.
PhysicsSettingsData& Settings() {
    static PhysicsSettingsData settings;
    return settings;
}
}  // namespace detail

Vector3 Physics::gravity() {
    return detail::Settings().gravity;
}
void Physics::SetGravity(const Vector3& g) {
    detail::Settings().gravity = g;
}
bool Physics::queriesHitTriggers() {
    return detail::Settings().queriesHitTriggers;
}
void Physics::SetQueriesHitTriggers(bool hit) {
    detail::Settings().queriesHitTriggers = hit;
}

// Keeps the matrix symmetric by writing both rows: ignoring layers 3 and 5 clears bit 5 of row 3
// and bit 3 of row 5. A layer outside 0 to 31 is dropped silently, which also keeps the shifts and
// the indexing in range.
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 >= 32 || layer2 < 0 || layer2 >= 32) return;
    auto& m = detail::Settings().collides;
    const auto a = static_cast<size_t>(layer1), b = static_cast<size_t>(layer2);
    if (ignore) {
        m[a] &= ~(1u << b);
        m[b] &= ~(1u << a);
    } else {
        m[a] |= 1u << b;
        m[b] |= 1u << a;
    }
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return !detail::LayersCollide(layer1, layer2);
}

uint32_t Physics::GetLayerCollisionMask(int layer) {
    // An invalid layer reports a full mask rather than an error.
    if (layer < 0 || layer >= 32) return kAllLayers;
    return detail::Settings().collides[static_cast<size_t>(layer)];
}

void Physics::ResetSettings() {
    detail::Settings() = detail::PhysicsSettingsData{};
}

namespace {

// Accepts a layer as an index or a name. Anything else, or an index outside 0 to 31, gives -1,
// which the loader reports as an unknown layer.
int LayerOf(const nlohmann::json& j) {
    if (j.is_number_integer()) {
        int layer = j.get<int>();
        return layer >= 0 && layer < 32 ? layer : -1;
    }
    return j.is_string() ? Layers::NameToLayer(j.get<std::string>()) : -1;
}

}  // namespace

bool Physics::LoadSettingsFile(const std::string& path, std::string* error) {
    if (!files::AbsentOrPlain(path, error)) return false;
    std::ifstream in(path);
    // With no file to read, the current settings stay as they are and the load counts as a
    // success.
    if (!in) return true;
    auto fail = [&](const std::string& why) {
        if (error) *error = path + ": " + why;
        return false;
    };
    // The false turns exceptions off, so malformed text comes back as a discarded value and is
    // caught by the next test.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return fail("not a JSON object");
    // Edits go to a copy that is stored only after the last key has passed, so a file refused half
    // way changes nothing. The copy starts from the current settings, not the defaults: keys left
    // out keep their present value.
    detail::PhysicsSettingsData next = detail::Settings();
    for (auto it = j.begin(); it != j.end(); ++it) {
        const nlohmann::json& v = it.value();
        if (it.key() == "gravity") {
            if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
                return fail("gravity must be three numbers");
            next.gravity = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
        } else if (it.key() == "queriesHitTriggers") {
            if (!v.is_boolean()) return fail("queriesHitTriggers must be true or false");
            next.queriesHitTriggers = v.get<bool>();
        } else if (it.key() == "ignoreLayerCollisions") {
            if (!v.is_array()) return fail("ignoreLayerCollisions must be an array of layer pairs");
            for (const auto& pair : v) {
                if (!pair.is_array() || pair.size() != 2)
                    return fail("ignoreLayerCollisions entry " + pair.dump() + " is not a pair");
                const int a = LayerOf(pair[0]), b = LayerOf(pair[1]);
                if (a < 0 || b < 0)
                    return fail("ignoreLayerCollisions entry " + pair.dump() + " names an unknown layer");
                // Pairs only ever clear bits, so a file can add ignored pairs but cannot make an
                // ignored pair collide again. Listing a pair twice does no harm.
                next.collides[size_t(a)] &= ~(1u << b);
                next.collides[size_t(b)] &= ~(1u << a);
            }
        } else {
            // Unknown keys are refused, so a misspelt setting is reported instead of being
            // silently skipped.
            return fail("unknown setting \"" + it.key() + "\"");
        }
    }
    detail::Settings() = next;
    return true;
}

namespace {
// The constant exists for its initializer, which hands ResetSettings to ProcessState when the
// program's statics are set up.
[[maybe_unused]] const bool kPhysicsResetRegistered = ProcessState::Register(&Physics::ResetSettings);
}  // namespace

}  // namespace farm
