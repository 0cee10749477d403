#pragma once
// Object templates: scene objects kept outside every scene, loaded on first use from
// scenes/templates/NAME.json ({"object": {...}}), copied with Instantiate. They never run.

#include <map>
#include <memory>
#include <set>
#include <string>

namespace farm {

class SceneObject;

class TemplateLibrary {
public:
    explicit TemplateLibrary(std::string folder);
    ~TemplateLibrary();

    /// The template's root, or nullptr with `error` set when it is missing or its data is bad.
    SceneObject* Get(const std::string& name, std::string* error = nullptr);
    /// Templates made by code (tests, tools).
    SceneObject* Add(const std::string& name, std::unique_ptr<SceneObject> root);
    const std::string& folder() const { return _folder; }

private:
    std::string _folder;
    std::map<std::string, std::unique_ptr<SceneObject>> _loaded;
    std::set<std::string> _loading;  // guards against templates that contain themselves
};

}  // namespace farm
