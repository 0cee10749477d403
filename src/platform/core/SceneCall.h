#pragma once
// A call authored in scene data, such as what a button does when clicked:
//
//   {"target": "/Canvas/ShopWindow", "method": "SetActive", "argument": true}
//   {"target": "/GameManager", "component": "GameManager", "method": "Restart"}
//
// The method is one the target's type declared with Fields::Action, or SetActive(bool) on the
// object itself when no component is named. Checked when the scene loads.

#include <string>
#include <vector>

#include "platform/core/Fields.h"

namespace farm {

class SceneCall {
public:
    SceneCall() = default;
    /// Runs the call; a target that is gone does nothing.
    void Invoke() const;

    Object* target() const { return Object::Resolve(_target); }
    const std::string& method() const { return _method; }
    const CallArgument& argument() const { return _argument; }

private:
    friend struct FieldTraits<SceneCall>;
    ObjectId _target;
    std::string _method;
    CallArgument _argument;
};

template <>
struct FieldTraits<SceneCall> {
    static void Read(const Json& j, SceneCall& v, ReadContext& ctx);
    static void Copy(const SceneCall& src, SceneCall& dst, const CopyContext& ctx);
};

/// Runs every call of a list in order.
void InvokeAll(const std::vector<SceneCall>& calls);

}  // namespace farm
