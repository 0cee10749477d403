/*
 * Adds a null case on top of the codec of the wrapped type. The optional codec handles null itself
 * and passes a present value on, so the value is stored exactly as a plain M would be. The
 * shared_ptr codec writes a reference and queues the record, and on reading looks the object up by
 * stream id before it builds one.
 */
#pragma once

// Members that may be null: std::optional of a .NET reference type (string, class, list, array),
// and std::shared_ptr of a class, which also keeps identity: one object referenced from two places
// is written once and read back as one object.

#include <cassert>
#include <memory>
#include <optional>

#include "platform/nrbf/detail/RecordCodec.h"

namespace nrbf::detail {

template <class M>
struct Codec<std::optional<M>> {
    static_assert(Codec<M>::kKind != Kind::Primitive, "nrbf: .NET primitives cannot be null");

    static constexpr Kind kKind = Codec<M>::kKind;
    static constexpr bool kContainer = Codec<M>::kContainer;

    static TypeSig Sig(std::string_view library) { return Codec<M>::Sig(library); }
    static std::string TypeName() { return Codec<M>::TypeName(); }
    static std::string QualifiedName(std::string_view library) { return Codec<M>::QualifiedName(library); }
    static bool IsNull(const std::optional<M>& value) { return !value.has_value(); }

    static void Write(WriteContext& context, const std::optional<M>& value) {
        AssertReferenceType();
        if (value) {
            Codec<M>::Write(context, *value);
        } else {
            context.Null();
        }
    }

    static void Read(ReadContext& context, const Value& slot, std::optional<M>& value) {
        if (std::holds_alternative<Null>(slot)) {
            value.reset();
            return;
        }
        // emplace destroys any value already held and starts from a fresh M, so nothing from
        // before the read survives in it.
        Codec<M>::Read(context, slot, value.emplace());
    }

private:
    static void AssertReferenceType() {
        if constexpr (DescribedRecord<M>) {
            assert(!MapOf<M>().IsStruct() && "nrbf: a .NET struct cannot be null; hold it by value");
        }
        if constexpr (DescribedEnum<M>) assert(false && "nrbf: a .NET enum cannot be null; hold it by value");
    }
};

template <DescribedRecord T>
struct Codec<std::shared_ptr<T>> {
    static constexpr Kind kKind = Kind::Object;
    static constexpr bool kContainer = false;

    static TypeSig Sig(std::string_view library) { return Codec<T>::Sig(library); }
    static std::string TypeName() { return Codec<T>::TypeName(); }
    static std::string QualifiedName(std::string_view library) { return Codec<T>::QualifiedName(library); }
    static bool IsNull(const std::shared_ptr<T>& value) { return value == nullptr; }

    static void Write(WriteContext& context, const std::shared_ptr<T>& value) {
        assert(!MapOf<T>().IsStruct() && "nrbf: a .NET struct has no identity to share; hold it by value");
        if (value == nullptr) {
            context.Null();
            return;
        }
        bool isNew = false;
        // The id belongs to the object's address. If two members point at one object, both write a
        // reference with the same id, but only the call that sees isNew queues the record. Since
        // the record is queued and not written here, a cycle of pointers does not recurse.
        const std::int32_t id = context.SharedId(value.get(), isNew);
        context.MemberReference(id);
        if (isNew) context.Enqueue(id, value.get(), &Codec<T>::WriteRecord);
    }

    static void Read(ReadContext& context, const Value& slot, std::shared_ptr<T>& value) {
        if (std::holds_alternative<Null>(slot)) {
            value.reset();
            return;
        }
        const Object& object = context.Resolve(slot, MapOf<T>().Name());
        // The address of T's map stands for the C++ type. FindShared fails when the id was
        // registered under another key, which is what makes the cast from void below valid.
        const void* typeKey = &MapOf<T>();
        if (auto known = context.FindShared(object.id, typeKey)) {
            value = std::static_pointer_cast<T>(known);
            return;
        }
        auto created = std::make_shared<T>();
        // Registered before its members are read, so a cycle back to it finds it.
        context.AddShared(object.id, typeKey, created);
        Codec<T>::ReadObject(context, object, *created);
        // The caller's pointer changes only once the members are read; if ReadObject throws, it
        // keeps its old value.
        value = std::move(created);
    }
};

}  // namespace nrbf::detail
