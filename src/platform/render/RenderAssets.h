#pragma once
// Render assets found by name: shared materials (scenes/materials/<name>.json, or added by
// code), PNG textures and glTF models under the asset folder, each loaded once per engine.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/EngineService.h"

namespace farm {

class Material;
class Texture2D;
struct Model;

class RenderAssets final : public EngineService {
public:
    /// The running engine's assets; nullptr without an engine.
    static RenderAssets* Current();

    /// nullptr with `error` set when there is no such material or its file is bad.
    std::shared_ptr<Material> FindMaterial(std::string_view name, std::string* error = nullptr);
    /// Makes `material` findable by its name (replacing any of that name).
    void AddMaterial(std::shared_ptr<Material> material);
    /// `path` is relative to the asset folder and must stay inside it. Names given to AddTexture
    /// are found first, so UI sprites that name a texture reach run-time pictures too.
    std::shared_ptr<Texture2D> LoadTexture(std::string_view path, std::string* error = nullptr);
    /// Makes a texture made by code (a downloaded banner) findable by `name`; null forgets it.
    void AddTexture(std::string name, std::shared_ptr<Texture2D> texture);

    /// A glTF model at `path` (relative, inside the asset folder), read once. nullptr when it
    /// can't be read; the reason (file and cause) is logged the first time and kept in `error`.
    std::shared_ptr<const Model> LoadModel(std::string_view path, std::string* error = nullptr);

    void SetAssetDir(std::string dir) { _assetDir = std::move(dir); }

private:
    std::string AssetDir() const;

    std::string _assetDir;  // empty: the engine's
    std::map<std::string, std::shared_ptr<Material>, std::less<>> _materials;
    std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> _textures;
    struct ModelEntry {
        std::shared_ptr<const Model> model;
        std::string error;
    };
    std::map<std::string, ModelEntry, std::less<>> _models;
};

}  // namespace farm
