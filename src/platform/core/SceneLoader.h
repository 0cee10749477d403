#pragma once
// Builds scene objects from scene data (JSON). The format:
//
//   { "name": "game",                                  // optional; else the file name
//     "objects": [ {
//         "name": "Tractor", "tag": "Player", "layer": "Player", "active": true,
//         "position": [0, 0, 5], "rotation": [0, 90, 0], "scale": [1, 1, 1],   // local; degrees
//         "components": [ {"type": "Rigidbody", "enabled": true, "mass": 1200},
//                         {"component": "Light", "type": "Spot"} ],   // when a field is called "type"
//         "children": [ ... ],
//         "model": "models/tractor.glb",  // the model's nodes become children, before "children"
//         "template": "Cow"      // instead of building: a copy of a template; values given here
//     } ] }                      // override the copy's, listed components override or are added
//
// A model's nodes are objects like any other: references reach them by path
// ("/Vehicles/Tractor/tractor/WheelRL"). A model that can't be read is logged with its file and
// reason, and a placeholder stands in, with stand-ins for the nodes references name; the rest of
// the scene loads.
//
// Reference fields take null, a path ("/Root/Child", "./Child", "../Sibling") or an object
// {"ref": PATH, "component": "Type"} / {"template": "Name", "path": "Child", "component": "Type"}.
// Anything wrong is refused as a whole: the error names the file, the object path and the field.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Fields.h"

namespace farm {

class SceneObject;
class TemplateLibrary;

struct SceneLoadResult {
    bool ok = false;
    std::string error;
    std::string name;
    std::vector<std::unique_ptr<SceneObject>> roots;  // detached, references resolved
};

/// Builds the nodes of the model at `path` (asset-relative) as detached children of `object`; the
/// render module installs it (core knows no meshes). It reports its own failures, and returns false
/// when a placeholder stands in for a model that could not be read.
using SceneModelBuilder = bool (*)(const std::string& path, SceneObject& object);
void SetSceneModelBuilder(SceneModelBuilder builder);
/// Gives a stand-in node something to show. A reference that names a node of a model a placeholder
/// stands in for gets an empty object of that name in its place (a vehicle's wheel: the vehicle
/// still drives, and moves the stand-in as its wheel), with a warning naming the model's file.
using SceneStandInBuilder = void (*)(SceneObject& node);
void SetSceneStandInBuilder(SceneStandInBuilder builder);

/// Scene and template files nesting deeper than this are refused unread: ours nest 16 deep, and
/// building objects from the value recurses (thousands deep overflow the stack).
inline constexpr int kSceneNestingLimit = 128;

SceneLoadResult LoadSceneFile(const std::string& path, TemplateLibrary& templates);
SceneLoadResult LoadSceneJson(const Json& data, const std::string& label, TemplateLibrary& templates);
/// A template file: one object under "object".
SceneLoadResult LoadTemplateFile(const std::string& path, TemplateLibrary& templates);

}  // namespace farm
