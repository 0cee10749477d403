/*
 * Turns C++ types that carry an NRBF description into stream records and back. MapOf and EnumMapOf
 * build one description per type, and both codecs draw names, layouts and member access from it.
 * Its address also serves as the key under which the contexts know the class. Writing a class
 * emits a reference and queues the body, while struct and enum bodies go out in place. Reading
 * resolves the slot, works out where the stream put each member and fills the caller's value.
 */
#pragma once

// Codecs for described records (.NET classes and structs) and described enumerations.
// A class is written once and referenced by id; a struct and an enum value are written inside
// the record that holds them, with a negative id, as .NET does.

#include <cassert>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/core/QuotedText.h"
#include "platform/nrbf/NrbfFwd.h"
#include "platform/nrbf/detail/Codec.h"

namespace nrbf::detail {

template <class T>
concept HasMemberDescription = requires(ClassMap<T>& map) {
    T::DescribeNrbf(map);
};
// The call is unqualified, so argument-dependent lookup through ClassMap<T> finds a DescribeNrbf
// declared in T's own namespace.
template <class T>
concept HasFreeDescription = requires(ClassMap<T>& map) {
    DescribeNrbf(map);
};
template <class T>
concept DescribedRecord = std::is_class_v<T> &&(HasMemberDescription<T> || HasFreeDescription<T>);
template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires(EnumMap<E>& map) {
    DescribeNrbf(map);
};

/// The declaration of T, built on first use and kept for the life of the program.
template <DescribedRecord T>
const ClassMap<T>& MapOf() {
    // A local static is initialised once, even with several threads, and its address never
    // changes, which BeginClass needs for its key. DescribeNrbf must not ask for MapOf of the same
    // T, as that would re-enter the initialiser.
    static const ClassMap<T> map = [] {
        ClassMap<T> built;
        // A type that offers both forms uses its member function.
        if constexpr (HasMemberDescription<T>) {
            T::DescribeNrbf(built);
        } else {
            DescribeNrbf(built);
        }
        assert(!built.Name().empty() && "nrbf: DescribeNrbf must call Class() or Struct()");
        return built;
    }();
    return map;
}

template <DescribedEnum E>
const EnumMap<E>& EnumMapOf() {
    static const EnumMap<E> map = [] {
        EnumMap<E> built;
        DescribeNrbf(built);
        assert(!built.Name().empty() && "nrbf: DescribeNrbf must call Enum()");
        return built;
    }();
    return map;
}

template <DescribedRecord T>
struct Codec<T> {
    static constexpr Kind kKind = Kind::Object;
    static constexpr bool kContainer = false;

    static TypeSig Sig(std::string_view) {
        return {BinaryType::Class, PrimitiveType::None, MapOf<T>().Name()};
    }
    static std::string TypeName() { return MapOf<T>().Name(); }
    // With the type name "PlayerCar" and the library "Game" this gives "PlayerCar, Game".
    static std::string QualifiedName(std::string_view library) {
        return TypeName() + ", " + std::string(library);
    }
    static bool IsNull(const T&) { return false; }

    static void Write(WriteContext& context, const T& value) {
        if (MapOf<T>().IsStruct()) {
            WriteRecord(context, context.NewValueId(), &value);
            return;
        }
        // The queue keeps the bare address of value, so the object must stay alive and in place
        // until Finish has run. Each call takes a fresh id: writing the same object twice here
        // yields two records.
        const std::int32_t id = context.NewId();
        context.MemberReference(id);
        context.Enqueue(id, &value, &WriteRecord);
    }

    // Takes a void pointer to match RecordWriter, so the queue can hold objects of different
    // types; the cast relies on Write having passed a T.
    static void WriteRecord(WriteContext& context, std::int32_t id, const void* object) {
        const ClassMap<T>& map = MapOf<T>();
        const T& value = *static_cast<const T*>(object);
        context.BeginClass(id, &map, [&] {
            ClassLayout layout{map.Name(), false, {}, {}};
            for (const auto& member : map.Members()) {
                layout.memberNames.push_back(member->Name());
                layout.memberTypes.push_back(member->Sig(context.Library()));
            }
            return layout;
        });
        // Values carry no names, so they must follow the order of the layout above, also when
        // BeginClass wrote only a ClassWithId.
        for (const auto& member : map.Members()) member->Write(context, value);
    }

    static void Read(ReadContext& context, const Value& slot, T& value) {
        const ClassMap<T>& map = MapOf<T>();
        const Object& object = context.Resolve(slot, map.Name());
        ReadObject(context, object, value);
    }

    // Fills value in place: members the description leaves out keep their contents, and if one
    // member fails, those before it are already assigned.
    static void ReadObject(ReadContext& context, const Object& object, T& value) {
        const ClassMap<T>& map = MapOf<T>();
        const ClassObject& record = context.AsClass(object, map.Name());
        ObjectScope scope(context, object, map.Name());
        // Charged on every read, so one object held by value from many places cannot multiply
        // the work without bound.
        context.Spend(sizeof(T));
        const auto order = context.MemberOrder(record, &map, [&] {
            ExpectedLayout layout{map.Name(), {}, {}};
            for (const auto& member : map.Members()) {
                layout.memberNames.push_back(member->Name());
                // No library is passed, since class names are compared without their assembly
                // names.
                layout.memberTypes.push_back(member->Sig({}));
            }
            return layout;
        });
        const auto values = context.Doc().Members(record);
        const auto& members = map.Members();
        for (std::size_t i = 0; i < members.size(); ++i) {
            PathScope path(context, members[i]->Name());
            // order[i] is the stream position of declared member i. If a, b are declared and the
            // stream holds b, a, order is {1, 0} and a is read from values[1].
            members[i]->Read(context, values[order[i]], value);
        }
    }
};

/// An enumeration value: a struct record of the enum's type holding one Int32 "value__".
template <DescribedEnum E>
struct Codec<E> {
    // Unsigned enums pass too: 0xFFFFFFFF is written as -1 and casts back to the same value.
    static_assert(sizeof(E) == 4,
                  "nrbf: enumerations travel as Int32; give the enum a 32-bit underlying type");

    static constexpr Kind kKind = Kind::Object;
    static constexpr bool kContainer = false;
    static constexpr std::string_view kValueMember = "value__";

    static TypeSig Sig(std::string_view) {
        return {BinaryType::Class, PrimitiveType::None, EnumMapOf<E>().Name()};
    }
    static std::string TypeName() { return EnumMapOf<E>().Name(); }
    static std::string QualifiedName(std::string_view library) {
        return TypeName() + ", " + std::string(library);
    }
    static bool IsNull(const E&) { return false; }

    static void Write(WriteContext& context, const E& value) {
        const EnumMap<E>& map = EnumMapOf<E>();
        assert(map.Contains(value) && "nrbf: writing a value the enum's description does not list");
        // The negative id marks a value written in place; its Int32 must come straight after the
        // record header.
        context.BeginClass(context.NewValueId(), &map, [&] {
            return ClassLayout{
                map.Name(), false, {kValueMember}, {{BinaryType::Primitive, PrimitiveType::Int32, {}}}};
        });
        context.Out().I32(static_cast<std::int32_t>(value));
    }

    static void Read(ReadContext& context, const Value& slot, E& value) {
        const EnumMap<E>& map = EnumMapOf<E>();
        const Object& object = context.Resolve(slot, map.Name());
        const ClassObject& record = context.AsClass(object, map.Name());
        ObjectScope scope(context, object, map.Name());
        const auto order = context.MemberOrder(record, &map, [&] {
            return ExpectedLayout{
                map.Name(), {kValueMember}, {{BinaryType::Primitive, PrimitiveType::Int32, {}}}};
        });
        const Value& held = context.Doc().Members(record)[order[0]];
        const auto* number = std::get_if<std::int32_t>(&held);
        // The dereference below relies on Fail not returning.
        if (number == nullptr) context.Fail("value__ is not an Int32");
        const auto candidate = static_cast<E>(*number);
        if (!map.Contains(candidate))
            context.Fail(std::to_string(*number) + " is not " + std::string(farm::Article(map.Name())) + " " +
                         map.Name() + " value");
        // Assigned only after both checks, so a refused number leaves value as it was.
        value = candidate;
    }
};

}  // namespace nrbf::detail
