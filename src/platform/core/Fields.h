#pragma once
// Editor fields declared once per type, by member pointer and name:
//
//   static void Describe(Fields<Light>& f) { f("intensity", &Light::intensity)("range", &Light::range); }
//
// The scene loader reads scene data through the list, and template copying copies through it.
// Records (plain structs such as a task) declare theirs the same way and nest inside fields.
//
// Nearly every component header includes this one, so it sees the JSON library only through its
// forward declarations; reading a JSON value goes through the out-of-line helpers in detail::.
// Code that builds or inspects JSON itself includes <nlohmann/json.hpp>.

#include <array>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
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

namespace detail {

// The JSON reads a field needs, compiled once in Fields.cpp. Each fails through `ctx` with the
// value it got when the value has the wrong kind.
std::string Dump(const Json& j);
void ReadBool(const Json& j, bool& v, ReadContext& ctx);
void ReadString(const Json& j, std::string& v, ReadContext& ctx);
void ReadNumber(const Json& j, signed char& v, ReadContext& ctx);
void ReadNumber(const Json& j, unsigned char& v, ReadContext& ctx);
void ReadNumber(const Json& j, char& v, ReadContext& ctx);
void ReadNumber(const Json& j, short& v, ReadContext& ctx);
void ReadNumber(const Json& j, unsigned short& v, ReadContext& ctx);
void ReadNumber(const Json& j, int& v, ReadContext& ctx);
void ReadNumber(const Json& j, unsigned& v, ReadContext& ctx);
void ReadNumber(const Json& j, long& v, ReadContext& ctx);
void ReadNumber(const Json& j, unsigned long& v, ReadContext& ctx);
void ReadNumber(const Json& j, long long& v, ReadContext& ctx);
void ReadNumber(const Json& j, unsigned long long& v, ReadContext& ctx);
void ReadNumber(const Json& j, float& v, ReadContext& ctx);
void ReadNumber(const Json& j, double& v, ReadContext& ctx);
void ReadNumber(const Json& j, long double& v, ReadContext& ctx);
bool IsNull(const Json& j);
/// Copies the text of a JSON string; false for any other kind.
bool StringValue(const Json& j, std::string& text);
/// The value of a JSON integer; false for any other kind.
bool IntegerValue(const Json& j, long long& value);
/// The length of a JSON array; fails for any other kind.
size_t ArraySize(const Json& j, ReadContext& ctx);
const Json& Element(const Json& array, size_t index);

/// Calls `visit(state, key, value)` for each member of a JSON object; fails for any other kind.
using MemberVisitor = void (*)(void* state, const std::string& key, const Json& value);
void ForEachMember(const Json& j, ReadContext& ctx, MemberVisitor visit, void* state);

}  // namespace detail

template <>
struct FieldTraits<bool> : PlainCopy<bool> {
    static void Read(const Json& j, bool& v, ReadContext& ctx) { detail::ReadBool(j, v, ctx); }
};

template <class T>
requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) struct FieldTraits<T> : PlainCopy<T> {
    static void Read(const Json& j, T& v, ReadContext& ctx) { detail::ReadNumber(j, v, ctx); }
};

template <>
struct FieldTraits<std::string> : PlainCopy<std::string> {
    static void Read(const Json& j, std::string& v, ReadContext& ctx) { detail::ReadString(j, v, ctx); }
};

template <NamedEnum E>
struct FieldTraits<E> : PlainCopy<E> {
    static void Read(const Json& j, E& v, ReadContext& ctx) {
        std::string name;
        if (detail::StringValue(j, name)) {
            if (!ParseEnum(name, v)) ctx.Fail("unknown value " + detail::Dump(j));
            return;
        }
        long long raw = 0;
        if (detail::IntegerValue(j, raw)) {
            for (const auto& [value, valueName] : EnumNames(E{}))
                if (static_cast<long long>(value) == raw) {
                    v = value;
                    return;
                }
        }
        ctx.Fail("unknown value " + detail::Dump(j));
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
        const size_t size = detail::ArraySize(j, ctx);
        // Sized before reading: deferred references keep pointers to the elements.
        v.clear();
        v.resize(size);
        for (size_t i = 0; i < size; ++i) {
            ctx.PushField("[" + std::to_string(i) + "]");
            FieldTraits<T>::Read(detail::Element(j, i), v[i], ctx);
            ctx.PopField();
        }
    }
    static void Copy(const std::vector<T>& src, std::vector<T>& dst, const CopyContext& ctx) {
        dst.resize(src.size());
        for (size_t i = 0; i < src.size(); ++i) FieldTraits<T>::Copy(src[i], dst[i], ctx);
    }
};

/// A list of switches: std::vector<bool> packs its elements, so they are read one at a time.
template <>
struct FieldTraits<std::vector<bool>> : PlainCopy<std::vector<bool>> {
    static void Read(const Json& j, std::vector<bool>& v, ReadContext& ctx) {
        const size_t size = detail::ArraySize(j, ctx);
        v.assign(size, false);
        for (size_t i = 0; i < size; ++i) {
            ctx.PushField("[" + std::to_string(i) + "]");
            bool on = false;
            FieldTraits<bool>::Read(detail::Element(j, i), on, ctx);
            v[i] = on;
            ctx.PopField();
        }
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
        if (detail::IsNull(j)) return;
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
        struct Reading {
            T& record;
            ReadContext& ctx;
        } reading{v, ctx};
        detail::ForEachMember(
            j, ctx,
            [](void* state, const std::string& key, const Json& value) {
                auto& [record, context] = *static_cast<Reading*>(state);
                const FieldInfo<T>* f = FieldsOf<T>().Find(key);
                context.PushField(key);
                if (!f) context.Fail("unknown field");
                f->read(value, record, context);
                context.PopField();
            },
            &reading);
    }
    static void Copy(const T& src, T& dst, const CopyContext& ctx) {
        for (const auto& f : FieldsOf<T>().List()) f.copy(src, dst, ctx);
    }
};

}  // namespace farm
