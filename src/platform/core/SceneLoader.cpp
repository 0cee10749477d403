/*
 * Builds detached object trees from scene or template JSON in two passes. The first creates each
 * object with its values, model, components and children, and queues the references it meets; the
 * second resolves that queue against the finished roots, because a reference may name an object
 * built later. Loader tracks the current object path, component and field as it goes, so a message
 * can say where it failed. A failure in either pass travels as SceneDataError, which LoadSceneJson
 * turns into a result that holds only the error text. Scene files and template files share this
 * path.
 */
#include "platform/core/SceneLoader.h"

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "platform/core/AtomicFile.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Instantiate.h"
#include "platform/core/JsonNesting.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/QuotedText.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/core/WorldLimits.h"

namespace farm {
namespace {

// A key outside this set fails the load, so a misspelt key is reported rather than ignored. A new
// object key has to be added here as well as where it is read.
const std::set<std::string, std::less<>> kObjectKeys = {"name",     "tag",      "layer", "active",
                                                        "position", "rotation", "scale", "components",
                                                        "children", "template", "model"};

// Null until SetSceneModelBuilder is called, and then a "model" key fails the load. The
// function-local static is initialised at the latest on the first call, so a builder set during
// static initialisation isn't overwritten afterwards.
SceneModelBuilder& ModelBuilder() {
    static SceneModelBuilder builder = nullptr;
    return builder;
}

SceneStandInBuilder& StandInBuilder() {
    static SceneStandInBuilder builder = nullptr;
    return builder;
}

// Serves a single load: BuildRoots first, then ResolveReferences with the same roots. The queue
// and the placeholder map hold raw object pointers, so the trees must stay alive until the
// references are resolved.
class Loader final : public ReadContext {
public:
    Loader(std::string label, TemplateLibrary& templates) : _label(std::move(label)), _templates(templates) {}

    // Throws, so code after a failed check can rely on the check. The place is worked out at the
    // moment of the throw, which is why the path, component and field must be up to date before
    // anything that can fail.
    [[noreturn]] void Fail(const std::string& reason) override { throw SceneDataError(Location() + reason); }

    // The location is taken now, because by the time the reference is resolved the loader has
    // moved on to other objects. The current object is kept as the starting point for relative
    // paths.
    void DeferReference(const Json& spec, ReferenceTarget target,
                        std::function<void(Object*)> assign) override {
        _pending.push_back({spec, std::move(target), std::move(assign), Location(), _object});
    }

    std::vector<std::unique_ptr<SceneObject>> BuildRoots(const Json& objects) {
        std::vector<std::unique_ptr<SceneObject>> roots;
        if (!objects.is_array()) Fail("\"objects\" must be an array");
        for (size_t i = 0; i < objects.size(); ++i) roots.push_back(BuildObject(objects[i], "", i));
        return roots;
    }

    void ResolveReferences(const std::vector<std::unique_ptr<SceneObject>>& roots) {
        // The loop holds a reference into _pending, so nothing called from here may defer another
        // reference: growing the vector would leave p dangling.
        for (Pending& p : _pending) {
            _where = p.where;
            Object* target = Resolve(p, roots);
            p.assign(target);
        }
    }

private:
    struct Pending {
        Json spec;
        ReferenceTarget target;
        std::function<void(Object*)> assign;
        std::string where;
        SceneObject* owner;
    };

    // Object names and keys come from the file: escaped, so the message stays one line.
    std::string Location() const {
        // _where was escaped when the reference was queued; escaping it again would double its
        // backslashes.
        if (!_where.empty()) return _where;
        std::string loc = _label + ": " + (_objectPath.empty() ? "/" : _objectPath) + ": ";
        if (!_component.empty()) {
            std::string field = FieldPath();
            loc += _component + (field.empty() ? "" : "." + field) + ": ";
        }
        return Escaped(loc);
    }

    [[noreturn]] void FailAt(const std::string& where, const std::string& reason) {
        throw SceneDataError(where + reason);
    }

    // Builds one object and, by recursion, everything below it. The object's own values and
    // components come before its children, and each child is complete when it is attached.
    std::unique_ptr<SceneObject> BuildObject(const Json& j, const std::string& parentPath, size_t index) {
        // The index stands in until a name is known: the third entry under /Shop is reported as
        // /Shop/[2].
        _objectPath = parentPath + "/[" + std::to_string(index) + "]";
        if (!j.is_object()) Fail("an object entry must be a JSON object");
        if (j.contains("name") && j["name"].is_string())
            _objectPath = parentPath + "/" + j["name"].get<std::string>();
        for (auto it = j.begin(); it != j.end(); ++it)
            if (!kObjectKeys.contains(it.key())) Fail("unknown key " + Quoted(it.key()));

        std::unique_ptr<SceneObject> object;
        const bool instance = j.contains("template");
        if (instance) {
            object = CopyOfTemplate(j["template"]);
        } else {
            if (!j.contains("name") || !j["name"].is_string()) Fail("every object needs a \"name\" string");
            object = SceneObject::CreateDetached(j["name"].get<std::string>());
        }
        // For an instance the name is optional: given, it renames the copy; left out, the copy
        // keeps the template's name.
        if (j.contains("name")) {
            if (!j["name"].is_string()) Fail("\"name\" must be a string");
            object->SetName(j["name"].get<std::string>());
        }
        _objectPath = parentPath + "/" + object->name();
        // Component fields read below defer their references with _object as the owner. Building a
        // child replaces it, so the previous value is put back before returning to the parent.
        SceneObject* previous = _object;
        _object = object.get();
        ApplyObjectValues(j, *object);
        if (j.contains("model")) AddModel(j["model"], *object);
        if (j.contains("components")) ReadComponents(j["components"], *object, instance);
        // Runs once all listed fields are read, and also covers components an instance took over
        // from its template without listing them. References are still unresolved and the children
        // listed here aren't attached yet, so a check can't depend on either.
        CheckComponents(*object);
        if (j.contains("children")) {
            const Json& children = j["children"];
            if (!children.is_array()) Fail("\"children\" must be an array");
            // A copy is needed: BuildObject takes the parent path by reference and overwrites
            // _objectPath, so passing the member itself would change the path under the child
            // being built.
            const std::string myPath = _objectPath;
            for (size_t i = 0; i < children.size(); ++i)
                object->AddChildDetached(BuildObject(children[i], myPath, i));
            _objectPath = myPath;
        }
        _object = previous;
        return object;
    }

    void AddModel(const Json& path, SceneObject& o) {
        if (!path.is_string() || path.get<std::string>().empty())
            Fail("\"model\" must be the path of a model file");
        if (!ModelBuilder()) Fail("\"model\" can't be read: no model support is registered");
        // A builder that returns false doesn't fail the load. The object is noted as a placeholder
        // with the model's path, and StandIn later makes up the model nodes that references ask
        // for.
        if (!ModelBuilder()(path.get<std::string>(), o)) _placeholders[&o] = path.get<std::string>();
    }

    // Each instance gets its own copy, and the values and components read afterwards are applied
    // to that copy, not to the object the library returned.
    std::unique_ptr<SceneObject> CopyOfTemplate(const Json& name) {
        if (!name.is_string()) Fail("\"template\" must be a template name");
        std::string error;
        SceneObject* original = _templates.Get(name.get<std::string>(), &error);
        if (!original) Fail(error);
        auto copy = CopyTree(*original, &error);
        if (!copy) Fail(error);
        return copy;
    }

    // A key that is absent leaves the value alone, so an instance keeps what its template set.
    void ApplyObjectValues(const Json& j, SceneObject& o) {
        if (j.contains("tag")) {
            if (!j["tag"].is_string()) Fail("\"tag\" must be a string");
            o.SetTag(j["tag"].get<std::string>());
        }
        if (j.contains("layer")) o.SetLayer(ReadLayer(j["layer"]));
        if (j.contains("active")) {
            if (!j["active"].is_boolean()) Fail("\"active\" must be true or false");
            o.SetActive(j["active"].get<bool>());
        }
        Transform* t = o.transform();
        if (j.contains("position")) {
            Vector3 p;
            ReadValue("position", j["position"], p);
            if (!WithinWorld(p))
                FailAtTransform("position", j["position"].dump() + " is farther than " +
                                                std::to_string(int(kFarthestPosition)) +
                                                " m from the origin");
            t->SetLocalPosition(p);
        }
        if (j.contains("rotation")) {
            Quaternion q;
            ReadValue("rotation", j["rotation"], q);
            t->SetLocalRotation(q);
        }
        if (j.contains("scale")) {
            Vector3 s;
            ReadValue("scale", j["scale"], s);
            t->SetLocalScale(s);
        }
    }

    // Reads an object's own key as if it were a Transform field, so errors name it that way.
    // Component and field are cleared afterwards, or later failures on the same object would be
    // blamed on the Transform.
    template <class T>
    void ReadValue(const char* key, const Json& j, T& value) {
        PushField(key);
        _component = "Transform";
        FieldTraits<T>::Read(j, value, *this);
        _component.clear();
        PopField();
    }

    // ReadValue has already cleared the component and field, so they are set again for the
    // message. Nothing has to be undone, because Fail throws.
    [[noreturn]] void FailAtTransform(const char* key, const std::string& reason) {
        _component = "Transform";
        PushField(key);
        Fail(reason);
    }

    int ReadLayer(const Json& j) {
        // A number written as 3.0 is not an integer to the JSON library and ends at the last
        // failure below.
        if (j.is_number_integer()) {
            int layer = j.get<int>();
            if (layer < 0 || layer >= Layers::kCount) Fail("layer " + j.dump() + " is outside 0..31");
            return layer;
        }
        if (j.is_string()) {
            int layer = Layers::NameToLayer(j.get<std::string>());
            if (layer < 0) Fail("unknown layer " + j.dump());
            return layer;
        }
        Fail("\"layer\" must be a layer name or number");
    }

    // On a plain object every entry adds a component. On an instance an entry first looks for a
    // component of the same type that no earlier entry has claimed: if the template has two of a
    // type and the scene lists three, the first two entries override those in order and the third
    // is added.
    void ReadComponents(const Json& list, SceneObject& o, bool instance) {
        if (!list.is_array()) Fail("\"components\" must be an array");
        std::set<Component*> overridden;
        for (const Json& entry : list) {
            // Called before the entry is known to be an object; TypeKey then answers "type", and
            // the object test on the next line fails first.
            const char* typeKey = TypeKey(entry);
            if (!entry.is_object() || !entry.contains(typeKey) || !entry[typeKey].is_string())
                Fail("every component needs a \"type\" (or \"component\") string");
            const std::string typeName = entry[typeKey].get<std::string>();
            const ComponentType* type = ComponentRegistry::Instance().Find(typeName);
            if (!type) Fail("unknown component type " + Quoted(typeName));
            if (type->builtIn) Fail(Quoted(typeName) + " can't be listed; use the object's own keys");
            Component* c = instance ? FirstNotOverridden(o, *type, overridden) : nullptr;
            if (!c) c = o.AddComponentDetached(*type);
            if (!c) Fail("component type \"" + typeName + "\" can't be created");
            // Added components are recorded too; otherwise the next entry of the same type would
            // override this one instead of adding another.
            overridden.insert(c);
            ReadComponentFields(entry, *c);
        }
    }

    // A type's check returns false for a bad component and fills in the field and the reason,
    // which are then reported like any other field error.
    void CheckComponents(const SceneObject& o) {
        for (const auto& c : o.components()) {
            if (!c->type().check) continue;
            std::string field, reason;
            if (c->type().check(*c, field, reason)) continue;
            _component = c->type().name;
            PushField(field);
            Fail(reason);
        }
    }

    // "component" names the type when the component has a field called "type" of its own.
    static const char* TypeKey(const Json& entry) {
        return entry.is_object() && entry.contains("component") ? "component" : "type";
    }

    static Component* FirstNotOverridden(SceneObject& o, const ComponentType& type,
                                         const std::set<Component*>& done) {
        // Types are compared by the address of their descriptor, so a component of a derived type
        // doesn't match its base.
        for (const auto& c : o.components())
            if (&c->type() == &type && !done.contains(c.get())) return c.get();
        return nullptr;
    }

    void ReadComponentFields(const Json& entry, Component& c) {
        _component = c.type().name;
        for (auto it = entry.begin(); it != entry.end(); ++it) {
            const std::string& key = it.key();
            // The key that named the type is skipped. In an entry with "component", a "type" key
            // is therefore read as an ordinary field.
            if (key == TypeKey(entry)) continue;
            PushField(key);
            // Handled here for every component type, so a field called "enabled" never reaches
            // FindField.
            if (key == "enabled") {
                if (!it.value().is_boolean()) Fail("expected true or false");
                c.SetEnabled(it.value().get<bool>());
            } else {
                const FieldInfo<Component>* field = c.type().FindField(key);
                if (!field) Fail("unknown field");
                field->read(it.value(), c, *this);
            }
            PopField();
        }
        _component.clear();
    }

    // ---- references ----

    Object* Resolve(const Pending& p, const std::vector<std::unique_ptr<SceneObject>>& roots) {
        const Json& spec = p.spec;
        SceneObject* object = nullptr;
        std::string described;
        std::string componentName;
        if (spec.is_string()) {
            described = spec.get<std::string>();
            object = FindPath(described, p.owner, roots);
            if (!object) object = StandIn(described, p.owner, roots);
        } else if (spec.is_object()) {
            for (auto it = spec.begin(); it != spec.end(); ++it)
                if (it.key() != "ref" && it.key() != "template" && it.key() != "path" &&
                    it.key() != "component")
                    Fail("unknown reference key " + Quoted(it.key()));
            if (spec.contains("component")) {
                if (!spec["component"].is_string()) Fail("\"component\" must be a type name");
                componentName = spec["component"].get<std::string>();
            }
            if (spec.contains("ref")) {
                if (!spec["ref"].is_string()) Fail("\"ref\" must be a path");
                described = spec["ref"].get<std::string>();
                object = FindPath(described, p.owner, roots);
                if (!object) object = StandIn(described, p.owner, roots);
            } else if (spec.contains("template")) {
                object = FindInTemplate(spec, described);
            } else {
                Fail("a reference needs \"ref\" or \"template\"");
            }
        } else {
            Fail("a reference must be null, a path or a {\"ref\": ...} object, got " + spec.dump());
        }
        // The common exit for paths and templates that lead nowhere; each branch has filled in
        // described by now.
        if (!object) Fail("reference to " + Quoted(described) + " names no object");
        return PickOn(*object, componentName, p.target, described);
    }

    // Finds an object inside the library's original, not inside an instance in the scene. An
    // unknown template fails at once, while an unknown path gives null and is reported by Resolve.
    SceneObject* FindInTemplate(const Json& spec, std::string& described) {
        if (!spec["template"].is_string()) Fail("\"template\" must be a template name");
        const std::string name = spec["template"].get<std::string>();
        described = "template " + name;
        std::string error;
        SceneObject* root = _templates.Get(name, &error);
        if (!root) Fail(error);
        if (!spec.contains("path")) return root;
        if (!spec["path"].is_string()) Fail("\"path\" must be a string");
        described += " " + spec["path"].get<std::string>();
        Transform* t = root->transform()->Find(spec["path"].get<std::string>());
        return t ? t->sceneObject() : nullptr;
    }

    Object* PickOn(SceneObject& object, const std::string& componentName, const ReferenceTarget& target,
                   const std::string& described) {
        Object* picked = nullptr;
        // Without a component name the target's own pick chooses what fits the field.
        if (componentName.empty()) {
            picked = target.pick(&object);
        } else if (componentName == "Transform") {
            picked = object.transform();
        } else {
            picked = object.GetComponentByTypeName(componentName);
        }
        // A component chosen by name must also suit the field, so naming an existing one of the
        // wrong type still fails. When a named component is missing, the message calls accepts
        // with null, so accepts has to cope with that.
        if (!picked || !target.accepts(picked))
            Fail(Quoted(described) + " has no " + (componentName.empty() ? target.typeName : componentName) +
                 (componentName.empty() || target.accepts(picked) ? "" : " of the kind " + target.typeName));
        return picked;
    }

    // The model a placeholder stands in for at O or above it, or null.
    const std::string* PlaceholderModelAt(SceneObject* o) const {
        // Starts at the object itself and goes upwards, so with nested placeholders the nearest
        // one gives the model. A null object gives null.
        for (; o; o = o->parent())
            if (auto it = _placeholders.find(o); it != _placeholders.end()) return &it->second;
        return nullptr;
    }

    // PATH when it names nodes of a model a placeholder stands in for: they are made as empty
    // objects, the last one given something to show. Null when the path fails anywhere else.
    SceneObject* StandIn(const std::string& path, SceneObject* owner,
                         const std::vector<std::unique_ptr<SceneObject>>& roots, bool named = true) {
        // With every model read there are no placeholders, so a path that leads nowhere stays an
        // error.
        if (_placeholders.empty()) return nullptr;
        const size_t slash = path.find_last_of('/');
        const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
        SceneObject* parent = owner;
        if (slash != std::string::npos) {
            const std::string parentPath = path.substr(0, slash);
            if (parentPath.empty()) return nullptr;  // a root: no model above it
            parent = FindPath(parentPath, owner, roots);
            if (!parent) parent = StandIn(parentPath, owner, roots, false);
        }
        const std::string* model = PlaceholderModelAt(parent);
        // A parent that wasn't found has no model either, so parent can't be null after this line.
        if (!model || name.empty() || name == "." || name == "..") return nullptr;
        if (Transform* existing = parent->transform()->Find(name)) return existing->sceneObject();
        auto node = SceneObject::CreateDetached(name);
        node->SetLayer(parent->layer());
        if (named) {
            if (StandInBuilder()) StandInBuilder()(*node);
            Log::Warning(Location() + Quoted(path) + " is in " + *model +
                         ", which could not be read; a stand-in takes its place");
        }
        // The pointer is taken before the move, which leaves node empty.
        SceneObject* standIn = node.get();
        // Once attached, the node is part of the tree that FindPath searches, so further
        // references can share it.
        parent->AddChildDetached(std::move(node));
        return standIn;
    }

    // Follows a path from a root or from the owner. "/Shop/Door" splits into an empty part, Shop
    // and Door: Shop selects the root and Door is looked up below it. From /Shop/Window, "../Door"
    // reaches the same object. Empty parts and "." are skipped, and ".." above a root gives null.
    // It relies on finished trees, since ".." needs parents that are already attached.
    static SceneObject* FindPath(const std::string& path, SceneObject* owner,
                                 const std::vector<std::unique_ptr<SceneObject>>& roots) {
        if (path.empty()) return nullptr;
        std::stringstream parts(path);
        std::string part;
        SceneObject* current = nullptr;
        bool first = true;
        if (path[0] == '/') {
            std::getline(parts, part, '/');  // leading empty part
            // The path "/" alone has no second part and names nothing.
            if (!std::getline(parts, part, '/')) return nullptr;
            // Of several roots with the same name, the first in file order is taken.
            for (const auto& r : roots)
                if (r->name() == part) {
                    current = r.get();
                    break;
                }
            if (!current) return nullptr;
            first = false;
        } else {
            current = owner;
        }
        while (std::getline(parts, part, '/')) {
            if (part.empty() || part == ".") continue;
            if (part == "..") {
                current = current ? current->parent() : nullptr;
            } else {
                Transform* t = current ? current->transform()->Find(part) : nullptr;
                current = t ? t->sceneObject() : nullptr;
            }
            if (!current) return nullptr;
        }
        (void)first;
        return current;
    }

    std::string _label;
    TemplateLibrary& _templates;
    // Kept as the file wrote it, unescaped; Location escapes it when a message is made.
    std::string _objectPath;
    std::string _component;
    std::string _where;  // set while resolving references: the place they were written
    SceneObject* _object = nullptr;
    std::vector<Pending> _pending;
    std::map<SceneObject*, std::string> _placeholders;  // objects a placeholder model stands in on
};

bool ReadJsonFile(const std::string& path, Json& data, std::string& error) {
    std::string bytes, why;
    if (!files::ReadAll(path, bytes, &why)) {
        error = path + ": can't open the file (" + why + ")";
        return false;
    }
    // Tested on the raw bytes before parsing. BuildObject recurses once for each level of
    // children, so this limit also bounds its stack depth.
    if (NestsDeeperThan(bytes, kSceneNestingLimit)) {
        error = path + ": nests deeper than " + std::to_string(kSceneNestingLimit) + " arrays and objects";
        return false;
    }
    try {
        data = Json::parse(bytes);
    } catch (const Json::parse_error& e) {
        error = path + ": malformed JSON: " + e.what();
        return false;
    }
    return true;
}

// For the functions outside Loader, whose own Fail hides this one. The result starts fresh, so no
// name or roots accompany the error.
SceneLoadResult Fail(std::string error) {
    SceneLoadResult r;
    r.error = std::move(error);
    return r;
}

}  // namespace

// Holds for the whole process and replaces an earlier builder. It must be set before a scene with
// a "model" key loads, and the builder must return false when it can't supply the model.
void SetSceneModelBuilder(SceneModelBuilder builder) {
    ModelBuilder() = builder;
}

void SetSceneStandInBuilder(SceneStandInBuilder builder) {
    StandInBuilder() = builder;
}

SceneLoadResult LoadSceneJson(const Json& data, const std::string& label, TemplateLibrary& templates) {
    SceneLoadResult result;
    try {
        Loader loader(label, templates);
        // No object has been entered yet, so failures up to BuildRoots are reported at "/".
        if (!data.is_object()) loader.Fail("a scene file must be a JSON object");
        for (auto it = data.begin(); it != data.end(); ++it)
            if (it.key() != "name" && it.key() != "objects") loader.Fail("unknown key " + Quoted(it.key()));
        // The fallback name comes from the label: "scenes/Farm.json" gives "Farm".
        result.name = std::filesystem::path(label).stem().string();
        if (data.contains("name")) {
            if (!data["name"].is_string()) loader.Fail("\"name\" must be a string");
            result.name = data["name"].get<std::string>();
        }
        if (!data.contains("objects")) loader.Fail("no \"objects\" list");
        result.roots = loader.BuildRoots(data["objects"]);
        // Moving the vector of roots into the result doesn't move the objects themselves, so the
        // owners held in the queue are still valid.
        loader.ResolveReferences(result.roots);
        result.ok = true;
    } catch (const SceneDataError& e) {
        return Fail(e.what());  // the half-built objects go with `result`
    }
    return result;
}

SceneLoadResult LoadSceneFile(const std::string& path, TemplateLibrary& templates) {
    Json data;
    std::string error;
    if (!ReadJsonFile(path, data, error)) return Fail(error);
    return LoadSceneJson(data, path, templates);
}

SceneLoadResult LoadTemplateFile(const std::string& path, TemplateLibrary& templates) {
    Json data;
    std::string error;
    if (!ReadJsonFile(path, data, error)) return Fail(error);
    // The size test makes "object" the only key allowed, so a stray key is refused here as it is
    // in a scene.
    if (!data.is_object() || !data.contains("object") || data.size() != 1)
        return Fail(path + ": a template file holds one object under \"object\"");
    // Wrapped as a scene with a single root, so templates follow the same rules as scene objects.
    // An absolute path inside a template can therefore only start at the template's own root.
    // Json::array is spelled out so the braces can't be taken for anything but a list.
    Json scene = {{"objects", Json::array({data["object"]})}};
    return LoadSceneJson(scene, path, templates);
}

}  // namespace farm
