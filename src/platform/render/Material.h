#pragma once
// A shader with its property values and keywords. Materials are assets shared by the renderers
// that use them (a scene can name one, "Sunny2 Skybox"); a renderer's own copy comes from
// Renderer::material().

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"

namespace farm {

struct MaterialProperty {
    std::string name;
    std::variant<float, Color, Vector4, Matrix4, std::shared_ptr<Texture>> value;
};

class Material {
public:
    /// Queue used when renderQueue is -1: opaque geometry.
    static constexpr int kDefaultQueue = 2000;

    Material() = default;
    explicit Material(std::shared_ptr<Shader> withShader) : shader(std::move(withShader)) {}
    static std::shared_ptr<Material> Create(std::string_view shaderName) {
        return std::make_shared<Material>(Shader::Find(shaderName));
    }

    std::string name;
    std::shared_ptr<Shader> shader;
    /// Draw order bucket; -1 takes kDefaultQueue.
    int renderQueue = -1;
    int effectiveRenderQueue() const { return renderQueue < 0 ? kDefaultQueue : renderQueue; }

    // "_Color" and "_MainTex", the properties most shaders share.
    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& c) { SetColor("_Color", c); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }

    // Setting an existing property does not allocate, so per-frame updates are cheap. A property
    // set with another kind than before takes the new kind. Getters of a missing property, or
    // one of another kind, give 0 (white for colours, identity for matrices).
    void SetFloat(std::string_view property, float value) { Set(property, value); }
    void SetInt(std::string_view property, int value) { Set(property, static_cast<float>(value)); }
    void SetColor(std::string_view property, const Color& value) { Set(property, value); }
    void SetVector(std::string_view property, const Vector4& value) { Set(property, value); }
    void SetMatrix(std::string_view property, const Matrix4& value) { Set(property, value); }
    void SetTexture(std::string_view property, std::shared_ptr<Texture> value) {
        Set(property, std::move(value));
    }
    float GetFloat(std::string_view property) const;
    int GetInt(std::string_view property) const { return static_cast<int>(GetFloat(property)); }
    Color GetColor(std::string_view property) const;
    Vector4 GetVector(std::string_view property) const;
    Matrix4 GetMatrix(std::string_view property) const;
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    bool HasProperty(std::string_view property) const { return Find(property) != nullptr; }
    const std::vector<MaterialProperty>& properties() const { return _properties; }

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::vector<std::string>& shaderKeywords() const { return _keywords; }

private:
    const MaterialProperty* Find(std::string_view property) const;
    template <class T>
    void Set(std::string_view property, T value) {
        for (MaterialProperty& p : _properties)
            if (p.name == property) {
                p.value = std::move(value);
                return;
            }
        _properties.push_back({std::string(property), std::move(value)});
    }
    template <class T>
    T Get(std::string_view property, T fallback) const {
        const MaterialProperty* p = Find(property);
        if (!p) return fallback;
        const T* v = std::get_if<T>(&p->value);
        return v ? *v : fallback;
    }

    std::vector<MaterialProperty> _properties;
    std::vector<std::string> _keywords;
};

}  // namespace farm
