/*
 * Looks up shader properties by name in a flat list and keeps a list of enabled keywords. The
 * typed getters go through Get, which uses Find and then checks the stored kind.
 */
#include "platform/render/Material.h"

#include <algorithm>

namespace farm {

// A linear search with exact names; the pointer goes stale once Set appends a property.
const MaterialProperty* Material::Find(std::string_view property) const {
    for (const MaterialProperty& p : _properties)
        if (p.name == property) return &p;
    return nullptr;
}

float Material::GetFloat(std::string_view property) const {
    // The fallback's type also picks T, so this finds only a stored float.
    return Get(property, 0.0f);
}
Color Material::GetColor(std::string_view property) const {
    return Get(property, Color::White());
}
Vector4 Material::GetVector(std::string_view property) const {
    return Get(property, Vector4(0));
}
Matrix4 Material::GetMatrix(std::string_view property) const {
    return Get(property, Matrix4(1.0f));
}
std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    return Get(property, std::shared_ptr<Texture>());
}

void Material::EnableKeyword(std::string_view keyword) {
    // The check keeps each keyword in the list once.
    if (!IsKeywordEnabled(keyword)) _keywords.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
    std::erase_if(_keywords, [&](const std::string& k) { return k == keyword; });
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::ranges::any_of(_keywords, [&](const std::string& k) { return k == keyword; });
}

}  // namespace farm
