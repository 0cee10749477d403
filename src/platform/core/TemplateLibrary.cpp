/*
 * Loads templates on first request and caches them by name; callers get plain pointers while the
 * library keeps ownership.
 */
#include "platform/core/TemplateLibrary.h"

#include "platform/core/SceneLoader.h"
#include "platform/core/SceneObject.h"

namespace farm {

TemplateLibrary::TemplateLibrary(std::string folder) : _folder(std::move(folder)) {}

TemplateLibrary::~TemplateLibrary() = default;

SceneObject* TemplateLibrary::Get(const std::string& name, std::string* error) {
    if (auto it = _loaded.find(name); it != _loaded.end()) return it->second.get();
    // The name becomes part of a file path, so path pieces are refused.
    if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos) {
        if (error) *error = "\"" + name + "\" is not a template name";
        return nullptr;
    }
    if (_loading.contains(name)) {
        if (error) *error = "template \"" + name + "\" contains itself";
        return nullptr;
    }
    // If A uses B and B uses A, the second request for A finds it here and fails instead of
    // recursing forever.
    _loading.insert(name);
    SceneLoadResult loaded = LoadTemplateFile(_folder + "/" + name + ".json", *this);
    _loading.erase(name);
    if (!loaded.ok) {
        if (error) *error = "template \"" + name + "\": " + loaded.error;
        return nullptr;
    }
    return Add(name, std::move(loaded.roots.front()));
}

SceneObject* TemplateLibrary::Add(const std::string& name, std::unique_ptr<SceneObject> root) {
    SceneObject* raw = root.get();
    // Replaces and destroys a template already held under this name.
    _loaded[name] = std::move(root);
    return raw;
}

}  // namespace farm
