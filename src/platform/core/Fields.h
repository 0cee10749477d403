#pragma once
// Editor fields declared once per type, by member pointer and name:
//
//   static void Describe(Fields<Light>& f) { f("intensity", &Light::intensity)("range", &Light::range); }
//
// The scene loader reads scene data through the list, and template copying copies through it.
// Records (plain structs such as a task) declare theirs the same way and nest inside fields.

#include <array>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace farm {

class SceneObject;
class Transform;
using Json = nlohmann::json;

/// Bad scene data; the message names the file, the object path and the field.
class SceneDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a reference field accepts, so the loader can resolve it without knowing the type.
struct ReferenceTarget {
    std::string typeName;                       // for messages
    std::function<Object*(SceneObject*)> pick;  // default choice on an object
    std::function<bool(Object*)> accepts;       // for an explicitly named component
};

class ReadContext {
public:
    virtual ~ReadContext() = default;
    [[noreturn]] virtual void Fail(const std::string& reason) = 0;
    /// Resolved once every object of the file exists; `assign` receives the target.
    virtual void DeferReference(const Json& spec, ReferenceTarget target,
                                std::function<void(Object*)> assign) = 0;

    void PushField(std::string name) { _fieldPath.push_back(std::move(name)); }
    void PopField() { _fieldPath.pop_back(); }
    std::string FieldPath() const;

private:
    std::vector<std::string> _fieldPath;
};

class CopyContext {
public:
    virtual ~CopyContext() = default;
    /// The copy of `original` when it lies inside the copied tree, else `original` itself.
    virtual Object* Remap(Object* original) const = 0;
};

// Out of line, so reference fields work where SceneObject is only declared.
Object* AsObject(SceneObject* object);
Object* TransformOf(SceneObject* object);
Object* FirstComponentOn(SceneObject* object, bool (*accepts)(Object*));

template <class T>
Object* PickTarget(SceneObject* object) {
    if constexpr (std::is_same_v<T, SceneObject>)
        return AsObject(object);
    else if constexpr (std::is_same_v<T, Transform>)
        return TransformOf(object);
    else
        return FirstComponentOn(object, [](Object* c) { return dynamic_cast<T*>(c) != nullptr; });
}

template <class T>
struct FieldTraits;

template <class Owner>
struct FieldInfo {
    std::string name;
    std::function<void(const Json&, Owner&, ReadContext&)> read;
    std::function<void(const Owner&, Owner&, const CopyContext&)> copy;
};

/// The argument a scene-data call passes: none, or one plain value.
using CallArgument = std::variant<std::monostate, bool, int, float, std::string>;

/// A method that scene data may call (a button's click, for one), by name.
template <class Owner>
struct ActionInfo {
    std::string name;
    size_t argumentKind = 0;  // index into CallArgument
    std::function<void(Owner&, const CallArgument&)> call;
};

template <class A>
constexpr size_t ArgumentKind() {
    if constexpr (std::is_same_v<A, bool>)
        return 1;
    else if constexpr (std::is_same_v<A, int>)
        return 2;
    else if constexpr (std::is_same_v<A, float>)
        return 3;
    else if constexpr (std::is_same_v<A, std::string>)
        return 4;
    else
        static_assert(sizeof(A) == 0, "scene calls take bool, int, float or std::string");
}

template <class Owner>
class Fields {
public:
    template <class C, class M>
    requires std::is_base_of_v<C, Owner> Fields& operator()(std::string name, M C::*member) {
        FieldInfo<Owner> info;
        info.name = std::move(name);
        info.read = [member](const Json& j, Owner& o, ReadContext& ctx) {
            FieldTraits<M>::Read(j, static_cast<C&>(o).*member, ctx);
        };
        info.copy = [member](const Owner& src, Owner& dst, const CopyContext& ctx) {
            FieldTraits<M>::Copy(static_cast<const C&>(src).*member, static_cast<C&>(dst).*member, ctx);
        };
        _list.push_back(std::move(info));
        return *this;
    }

    /// Declares a method that scene data may call by name.
    template <class C>
    requires std::is_base_of_v<C, Owner> Fields& Action(std::string name, void (C::*method)()) {
        _actions.push_back({std::move(name), 0,
                            [method](Owner& o, const CallArgument&) { (static_cast<C&>(o).*method)(); }});
        return *this;
    }
    template <class C, class A>
    requires std::is_base_of_v<C, Owner> Fields& Action(std::string name, void (C::*method)(A)) {
        using Arg = std::remove_cvref_t<A>;
        _actions.push_back({std::move(name), ArgumentKind<Arg>(), [method](Owner& o, const CallArgument& a) {
                                (static_cast<C&>(o).*method)(std::get<Arg>(a));
                            }});
        return *this;
    }

    const std::vector<FieldInfo<Owner>>& List() const { return _list; }
    const std::vector<ActionInfo<Owner>>& Actions() const { return _actions; }
    const FieldInfo<Owner>* Find(std::string_view name) const {
        for (const auto& f : _list)
            if (f.name == name) return &f;
        return nullptr;
    }

private:
    std::vector<FieldInfo<Owner>> _list;
    std::vector<ActionInfo<Owner>> _actions;
};

template <class T>
concept Described = requires(Fields<T>& f) {
    T::Describe(f);
};

/// The field list of a described type, built on first use.
template <Described T>
const Fields<T>& FieldsOf() {
    static const Fields<T> fields = [] {
        Fields<T> f;
        T::Describe(f);
        return f;
    }();
    return fields;
}

/// Enumerations are written by name in scene data: declare `constexpr auto EnumNames(MyEnum)`
/// next to the enum, returning an array of {value, "Name"} pairs.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    EnumNames(e);
};

template <NamedEnum E>
std::string_view EnumName(E value) {
    for (const auto& [v, name] : EnumNames(E{}))
        if (v == value) return name;
    return {};
}

template <NamedEnum E>
bool ParseEnum(std::string_view name, E& value) {
    for (const auto& [v, n] : EnumNames(E{}))
        if (n == name) {
            value = v;
            return true;
        }
    return false;
}

// ---- value kinds -------------------------------------------------------------------------------

template <class T>
struct PlainCopy {
    static void Copy(const T& src, T& dst, const CopyContext&) { dst = src; }
};

template <>
struct FieldTraits<bool> : PlainCopy<bool> {
    static void Read(const Json& j, bool& v, ReadContext& ctx) {
        if (!j.is_boolean()) ctx.Fail("expected true or false, got " + j.dump());
        v = j.get<bool>();
    }
};

template <class T>
requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) struct FieldTraits<T> : PlainCopy<T> {
    static void Read(const Json& j, T& v, ReadContext& ctx) {
        if constexpr (std::is_integral_v<T>) {
            if (!j.is_number_integer()) ctx.Fail("expected an integer, got " + j.dump());
        } else {
            if (!j.is_number()) ctx.Fail("expected a number, got " + j.dump());
        }
        v = j.get<T>();
    }
};

template <>
struct FieldTraits<std::string> : PlainCopy<std::string> {
    static void Read(const Json& j, std::string& v, ReadContext& ctx) {
        if (!j.is_string()) ctx.Fail("expected a string, got " + j.dump());
        v = j.get<std::string>();
    }
};

template <NamedEnum E>
struct FieldTraits<E> : PlainCopy<E> {
    static void Read(const Json& j, E& v, ReadContext& ctx) {
        if (j.is_string()) {
            if (!ParseEnum(j.get<std::string>(), v)) ctx.Fail("unknown value " + j.dump());
            return;
        }
        if (j.is_number_integer()) {
            auto raw = j.get<std::underlying_type_t<E>>();
            for (const auto& [value, name] : EnumNames(E{}))
                if (static_cast<std::underlying_type_t<E>>(value) == raw) {
                    v = value;
                    return;
                }
        }
        ctx.Fail("unknown value " + j.dump());
    }
};

/// Fixed-size float arrays: vectors, colours.
void ReadFloats(const Json& j, std::span<float> out, size_t minimum, ReadContext& ctx);

template <int N>
struct FieldTraits<glm::vec<N, float, glm::defaultp>> : PlainCopy<glm::vec<N, float, glm::defaultp>> {
    static void Read(const Json& j, glm::vec<N, float, glm::defaultp>& v, ReadContext& ctx) {
        ReadFloats(j, std::span<float>(&v[0], N), N, ctx);
    }
};

/// Rotations are written as Euler degrees [x, y, z] or as a quaternion [x, y, z, w].
template <>
struct FieldTraits<Quaternion> : PlainCopy<Quaternion> {
    static void Read(const Json& j, Quaternion& v, ReadContext& ctx);
};

/// Colours: [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldTraits<Color> : PlainCopy<Color> {
    static void Read(const Json& j, Color& v, ReadContext& ctx);
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static void Read(const Json& j, std::vector<T>& v, ReadContext& ctx) {
        if (!j.is_array()) ctx.Fail("expected an array, got " + j.dump());
        // Sized before reading: deferred references keep pointers to the elements.
        v.clear();
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            ctx.PushField("[" + std::to_string(i) + "]");
            FieldTraits<T>::Read(j[i], v[i], ctx);
            ctx.PopField();
        }
    }
    static void Copy(const std::vector<T>& src, std::vector<T>& dst, const CopyContext& ctx) {
        dst.resize(src.size());
        for (size_t i = 0; i < src.size(); ++i) FieldTraits<T>::Copy(src[i], dst[i], ctx);
    }
};

template <class T>
struct FieldTraits<Ref<T>> {
    static ReferenceTarget Target() {
        ReferenceTarget t;
        t.typeName = TypeLabel();
        t.pick = [](SceneObject* o) { return PickTarget<T>(o); };
        t.accepts = [](Object* o) { return dynamic_cast<T*>(o) != nullptr; };
        return t;
    }
    static std::string TypeLabel() {
        if constexpr (requires { T::kTypeName; })
            return std::string(T::kTypeName);
        else
            return "object";
    }
    static void Read(const Json& j, Ref<T>& v, ReadContext& ctx) {
        v.Reset();
        if (j.is_null()) return;
        ctx.DeferReference(j, Target(), [&v](Object* o) { v = Ref<T>(dynamic_cast<T*>(o)); });
    }
    static void Copy(const Ref<T>& src, Ref<T>& dst, const CopyContext& ctx) {
        T* target = src.Get();
        dst = target ? Ref<T>(dynamic_cast<T*>(ctx.Remap(target))) : Ref<T>();
    }
};

/// Records nest as JSON objects of their declared fields.
template <Described T>
requires(!std::is_base_of_v<Object, T>) struct FieldTraits<T> {
    static void Read(const Json& j, T& v, ReadContext& ctx) {
        if (!j.is_object()) ctx.Fail("expected an object, got " + j.dump());
        const Fields<T>& fields = FieldsOf<T>();
        for (auto it = j.begin(); it != j.end(); ++it) {
            const FieldInfo<T>* f = fields.Find(it.key());
            ctx.PushField(it.key());
            if (!f) ctx.Fail("unknown field");
            f->read(it.value(), v, ctx);
            ctx.PopField();
        }
    }
    static void Copy(const T& src, T& dst, const CopyContext& ctx) {
        for (const auto& f : FieldsOf<T>().List()) f.copy(src, dst, ctx);
    }
};

}  // namespace farm
