/*
 * Reads, copies and runs calls written in scene data. Reading stores the method and argument at
 * once but queues the target, because the object it names may not be built yet; whether the method
 * exists and takes that argument is checked when the target is looked up. Invoke then resolves the
 * target by its id, so a destroyed one is skipped.
 */
#include "platform/core/SceneCall.h"

#include <nlohmann/json.hpp>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace farm {
namespace {

CallArgument ReadArgument(const Json& j, ReadContext& ctx) {
    if (j.is_null()) return std::monostate{};
    if (j.is_boolean()) return j.get<bool>();
    if (j.is_number_integer()) return j.get<int>();
    if (j.is_number()) return j.get<float>();
    if (j.is_string()) return j.get<std::string>();
    ctx.Fail("\"argument\" must be a boolean, number or string");
    return {};
}

// Ints are accepted where a float is wanted: authors write 1 for 1.0.
bool Fits(CallArgument& arg, size_t wanted) {
    // Indices follow the alternatives of CallArgument: 1 is bool, 2 int, 3 float. With wanted 3,
    // an int 1 is replaced by 1.0f in place; a float is not turned into an int.
    if (arg.index() == wanted) return true;
    if (wanted == 3 && arg.index() == 2) {
        arg = static_cast<float>(std::get<int>(arg));
        return true;
    }
    return false;
}

}  // namespace

void SceneCall::Invoke() const {
    Object* o = target();
    if (!o) return;
    if (auto* object = dynamic_cast<SceneObject*>(o)) {
        if (const bool* active = std::get_if<bool>(&_argument)) object->SetActive(*active);
        return;
    }
    // The cast is unchecked: it relies on reading having accepted only a SceneObject or a
    // Component as the target.
    auto* c = static_cast<Component*>(o);
    if (const ActionInfo<Component>* action = c->type().FindAction(_method))
        action->call(*c, _argument);
    else
        Log::Error("'" + c->name() + "' has no method " + _method);
}

void FieldTraits<SceneCall>::Read(const Json& j, SceneCall& v, ReadContext& ctx) {
    if (!j.is_object()) ctx.Fail("a call must be an object {\"target\", \"method\", ...}");
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "target" && it.key() != "component" && it.key() != "method" && it.key() != "argument")
            ctx.Fail("unknown call key \"" + it.key() + "\"");
    if (!j.contains("target") || !j["target"].is_string()) ctx.Fail("a call needs a \"target\" path");
    if (!j.contains("method") || !j["method"].is_string()) ctx.Fail("a call needs a \"method\" name");
    v._method = j["method"].get<std::string>();
    v._argument = j.contains("argument") ? ReadArgument(j["argument"], ctx) : CallArgument{};

    Json spec = {{"ref", j["target"]}};
    const bool onObject = !j.contains("component");
    if (!onObject) spec["component"] = j["component"];
    if (onObject && v._method != "SetActive")
        ctx.Fail("name the \"component\" whose method " + v._method + " runs");
    if (onObject && v._argument.index() != 1) ctx.Fail("SetActive takes true or false");

    ReferenceTarget target;
    target.typeName = onObject ? "object" : "component with a method " + v._method;
    target.pick = [](SceneObject* o) -> Object* { return o; };
    const std::string method = v._method;
    CallArgument* argument = &v._argument;
    // Accepting also converts: Fits rewrites the stored argument through the pointer, so Invoke
    // passes the kind the action declared. The captured addresses mean v must stay where it is
    // until the references are resolved.
    target.accepts = [onObject, method, argument](Object* o) {
        if (onObject) return dynamic_cast<SceneObject*>(o) != nullptr;
        auto* c = dynamic_cast<Component*>(o);
        const ActionInfo<Component>* action = c ? c->type().FindAction(method) : nullptr;
        return action && Fits(*argument, action->argumentKind);
    };
    ctx.DeferReference(spec, std::move(target), [&v](Object* o) { v._target = o ? o->Id() : ObjectId{}; });
}

void FieldTraits<SceneCall>::Copy(const SceneCall& src, SceneCall& dst, const CopyContext& ctx) {
    Object* o = src.target();
    // The id comes from the object Remap returns, not straight from src; an absent target becomes
    // an empty id.
    dst._target = o ? ctx.Remap(o)->Id() : ObjectId{};
    dst._method = src._method;
    dst._argument = src._argument;
}

void InvokeAll(const std::vector<SceneCall>& calls) {
    for (const SceneCall& call : std::vector<SceneCall>(calls)) call.Invoke();  // a call may change the list
}

}  // namespace farm
