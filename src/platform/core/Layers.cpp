/*
 * Keeps one process-wide table of layer names, indexed by layer number, which the lookups, masks
 * and file loader share. Loading a file writes its entries over the table through Define, so it
 * has to run before code looks up a project's own names. The reset is registered with ProcessState
 * during static initialisation.
 */
#include "platform/core/Layers.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/ProcessState.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>

namespace farm {
namespace {

// Built on the first call, so it is ready even for another file's static initialiser.
std::array<std::string, Layers::kCount>& Names() {
    static std::array<std::string, Layers::kCount> names = [] {
        std::array<std::string, Layers::kCount> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    const auto& names = Names();
    // Unused slots hold empty names, so an empty query must not match one; among duplicates the
    // lowest number wins.
    for (int i = 0; i < kCount; ++i)
        if (!names[static_cast<size_t>(i)].empty() && names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= kCount) return {};
    return Names()[static_cast<size_t>(layer)];
}

void Layers::Define(int layer, std::string name) {
    if (layer >= 0 && layer < kCount) Names()[static_cast<size_t>(layer)] = std::move(name);
}

uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
    // "Water" (4) and "UI" (5) give 16 | 32 = 48; the unsigned 1u keeps the shift valid for layer
    // 31.
    uint32_t mask = 0;
    for (std::string_view n : names)
        if (int l = NameToLayer(n); l >= 0) mask |= 1u << l;
    return mask;
}

bool Layers::LoadFile(const std::string& path, std::string* error) {
    if (!files::AbsentOrPlain(path, error)) return false;
    std::ifstream in(path);
    if (!in) return true;
    // With exceptions off, a syntax error comes back as a discarded value.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        if (error) *error = path + ": not a JSON object of layer numbers to names";
        return false;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        char* end = nullptr;
        long layer = std::strtol(it.key().c_str(), &end, 10);
        // A key like "8x" stops the conversion at the x and is refused.
        if (*end != '\0' || layer < 0 || layer >= kCount || !it.value().is_string()) {
            if (error) *error = path + ": bad layer entry \"" + it.key() + "\"";
            return false;
        }
        Define(static_cast<int>(layer), it.value().get<std::string>());
    }
    return true;
}

void Layers::ResetToDefaults() {
    auto& names = Names();
    for (size_t i = 0; i < names.size(); ++i)
        if (i > 5) names[i].clear();
}

namespace {
[[maybe_unused]] const bool kLayersResetRegistered = ProcessState::Register(&Layers::ResetToDefaults);
}  // namespace

}  // namespace farm
