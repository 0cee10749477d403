/*
 * Finds materials, textures and models by name, reading a file on the first request and answering
 * later ones from a map per kind. Materials and textures are stored only on success, so a failed
 * lookup tries the disk again, while a model's failure is stored too. Callers share the returned
 * objects, and failures come back as nullptr with an optional message rather than as exceptions.
 */
#include "platform/render/RenderAssets.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/AtomicFile.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/Model.h"
#include "platform/render/RenderFields.h"
#include "platform/render/Texture2D.h"

namespace farm {
namespace {

// Errors in a material file name the file and the key.
class FileReadContext final : public ReadContext {
public:
    explicit FileReadContext(std::string label) : _label(std::move(label)) {}
    [[noreturn]] void Fail(const std::string& reason) override {
        // The field path is empty when the error concerns the whole file, so the message is then
        // just the label and the reason.
        const std::string field = FieldPath();
        throw SceneDataError(_label + ": " + (field.empty() ? "" : field + ": ") + reason);
    }
    void DeferReference(const Json&, ReferenceTarget, std::function<void(Object*)>) override {
        Fail("a material can't refer to scene objects");
    }

private:
    std::string _label;
};

// Compares whole path components: "a/../b.png" is refused even though it would resolve inside the
// folder, while "a..b.png" passes.
bool SafeRelative(std::string_view path) {
    if (path.empty()) return false;
    const std::filesystem::path p(path);
    if (p.is_absolute()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

}  // namespace

RenderAssets* RenderAssets::Current() {
    Engine* engine = Engine::Current();
    return engine ? &engine->Service<RenderAssets>() : nullptr;
}

std::string RenderAssets::AssetDir() const {
    // A directory given to SetAssetDir wins over the engine's; without either, paths start at the
    // working directory.
    if (!_assetDir.empty()) return _assetDir;
    Engine* engine = Engine::Current();
    return engine ? engine->assetDir() : ".";
}

std::shared_ptr<Material> RenderAssets::FindMaterial(std::string_view name, std::string* error) {
    auto fail = [&](std::string message) -> std::shared_ptr<Material> {
        if (error) *error = std::move(message);
        return nullptr;
    };
    // The map is searched before the name is checked, so a material added by code may have a name
    // that could not be a file name.
    if (auto it = _materials.find(name); it != _materials.end()) return it->second;
    if (name.empty() || name.find_first_of("/\\") != std::string_view::npos || name.front() == '.')
        return fail("\"" + std::string(name) + "\" is not a material name");
    const std::string path = AssetDir() + "/scenes/materials/" + std::string(name) + ".json";
    if (std::string why; !files::AbsentOrPlain(path, &why)) return fail(why);
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail("no material named \"" + std::string(name) + "\" (" + path + ")");
    auto material = std::make_shared<Material>();
    material->name = std::string(name);
    try {
        FileReadContext ctx(path);
        Json data;
        try {
            data = Json::parse(in);
        } catch (const Json::parse_error& e) {
            // Fail throws SceneDataError from inside this handler, so the outer catch turns it
            // into the same error return as a bad field.
            ctx.Fail(std::string("malformed JSON: ") + e.what());
        }
        ReadMaterial(data, *material, ctx);
    } catch (const SceneDataError& e) {
        return fail(e.what());
    }
    // Reached only after the whole file was read, so a half-filled material never enters the map.
    _materials.emplace(std::string(name), material);
    return material;
}

void RenderAssets::AddMaterial(std::shared_ptr<Material> material) {
    if (!material) return;
    // std::move is only a cast here; the pointer is emptied by the assignment itself, after the
    // name has served as key. The key isn't updated if the material is renamed later.
    _materials[material->name] = std::move(material);
}

void RenderAssets::AddTexture(std::string name, std::shared_ptr<Texture2D> texture) {
    if (texture)
        _textures[std::move(name)] = std::move(texture);
    else
        _textures.erase(name);
}

std::shared_ptr<Texture2D> RenderAssets::LoadTexture(std::string_view path, std::string* error) {
    if (auto it = _textures.find(path); it != _textures.end()) return it->second;
    if (!SafeRelative(path)) {
        if (error)
            *error =
                "texture path \"" + std::string(path) + "\" must be relative and inside the asset folder";
        return nullptr;
    }
    std::string reason;
    auto texture = Texture2D::LoadFromFile(AssetDir() + "/" + std::string(path), &reason);
    if (!texture) {
        if (error) *error = reason;
        return nullptr;
    }
    texture->name = std::string(path);
    _textures.emplace(std::string(path), texture);
    return texture;
}

// An entry with a null model records a failure, so a bad path is neither read nor logged again,
// and a file repaired later isn't noticed by this instance.
std::shared_ptr<const Model> RenderAssets::LoadModel(std::string_view path, std::string* error) {
    auto it = _models.find(path);
    if (it == _models.end()) {
        ModelEntry entry;
        if (!SafeRelative(path))
            entry.error =
                "model path \"" + std::string(path) + "\" must be relative and inside the asset folder";
        else
            entry.model = LoadModelFile(AssetDir() + "/" + std::string(path), &entry.error);
        if (!entry.model) Log::Error(entry.error + "; a placeholder stands in");
        it = _models.emplace(std::string(path), std::move(entry)).first;
    }
    // `error` is written only on failure, from the stored text, so repeated calls report the same
    // cause; on success it keeps its old value.
    if (!it->second.model && error) *error = it->second.error;
    return it->second.model;
}

}  // namespace farm
