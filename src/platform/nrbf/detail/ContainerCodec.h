/*
 * Maps lists, arrays and grids to stream records and back. On writing, the slot gets only a
 * reference to a fresh id, and the record itself goes to Enqueue as an object address plus a
 * function that writes it; a list needs two such records, its class and its item array. On
 * reading, a slot is resolved to an object, its shape and element type are checked, the memory is
 * charged with Spend, and only then are elements read through ReadSlots.
 */
#pragma once

// Containers as .NET writes them:
//   std::vector<E>    System.Collections.Generic.List`1[[E, library]] with _items, _size, _version
//   nrbf::Array<E>    E[]: ArraySinglePrimitive, ArraySingleString, or a single BinaryArray
//   nrbf::Array2D<E>  E[,]: a rectangular BinaryArray of rank 2
// Elements may be anything but another container.

#include <span>
#include <string>
#include <vector>

#include "platform/nrbf/NrbfArray.h"
#include "platform/nrbf/detail/NullableCodec.h"

namespace nrbf::detail {

// Checked at compile time, so an element codec has to define kContainer; a vector of vectors fails
// this constraint.
template <class E>
concept ArrayElement = !Codec<E>::kContainer;

/// Member type of an E[].
template <ArrayElement E>
TypeSig ArraySig() {
    if constexpr (Codec<E>::kKind == Kind::Primitive) {
        return {BinaryType::PrimitiveArray, Codec<E>::kPrimitive, {}};
    } else if constexpr (Codec<E>::kKind == Kind::String) {
        return {BinaryType::StringArray, PrimitiveType::None, {}};
    } else {
        // The slot is declared as a class whose name ends in "[]". This relies on the parser's
        // CheckFits letting arrays stand in Class slots.
        return {BinaryType::Class, PrimitiveType::None, Codec<E>::TypeName() + "[]"};
    }
}

// Writes the elements after an array header. Primitives go out as bare values with no record
// around them; other elements go through their codec, with neighbouring nulls merged into one run.
template <ArrayElement E, class Range>
void WriteSlots(WriteContext& context, const Range& items) {
    if constexpr (Codec<E>::kKind == Kind::Primitive) {
        // Taken by value so that a range with proxy elements, such as std::vector<bool>, works
        // too.
        for (const E item : items) Codec<E>::Write(context, item);
    } else {
        std::uint32_t nulls = 0;
        for (const auto& item : items) {
            if (Codec<E>::IsNull(item)) {
                ++nulls;
                continue;
            }
            // Flushes the nulls seen since the last written item, which must come first to keep
            // slot order. For a, null, null, b the calls are NullRun(0), a, NullRun(2), b, so
            // NullRun is also called with zero.
            context.NullRun(nulls);
            nulls = 0;
            Codec<E>::Write(context, item);
        }
        // Nulls at the end have no later item to flush them; without this call the array would be
        // short of slots.
        context.NullRun(nulls);
    }
}

// Picks the record by element kind, then writes the slots. The header's length and the number of
// slots both come from items, so the range must not change in between.
template <ArrayElement E, class Range>
void WriteSingleArray(WriteContext& context, std::int32_t id, const Range& items) {
    const auto length = static_cast<std::uint32_t>(std::size(items));
    if constexpr (Codec<E>::kKind == Kind::Primitive) {
        context.SinglePrimitiveArray(id, length, Codec<E>::kPrimitive);
    } else if constexpr (Codec<E>::kKind == Kind::String) {
        context.SingleStringArray(id, length);
    } else {
        const std::int32_t lengths[] = {static_cast<std::int32_t>(length)};
        context.BinaryArray(id, ArrayShape::Single, lengths, Codec<E>::Sig(context.Library()));
    }
    WriteSlots<E>(context, items);
}

/// Reads slots one by one, handing each element to store(index, element). Callers charge the
/// memory before they allocate for the elements.
template <ArrayElement E, class Store>
void ReadSlots(ReadContext& context, std::span<const Value> slots, Store&& store) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        PathScope path(context, static_cast<std::int64_t>(i));
        // Each element starts value-initialised and is handed on by move, so nothing carries over
        // from the slot before it.
        E item{};
        Codec<E>::Read(context, slots[i], item);
        store(i, std::move(item));
    }
}

/// Writes an E[] record for any range of E; used by lists and arrays.
template <ArrayElement E, class Range>
void WriteArrayRecord(WriteContext& context, std::int32_t id, const void* object) {
    // The type is lost in the void pointer, so Range must be exactly the type whose address was
    // passed to Enqueue.
    WriteSingleArray<E>(context, id, *static_cast<const Range*>(object));
}

// Checks that the slot holds a one-dimensional array of E before filling out. Previous contents
// are dropped, and elements are appended as they are read, so a read that throws midway leaves out
// partly filled.
template <ArrayElement E, class Range>
void ReadSingleArray(ReadContext& context, const Value& slot, Range& out) {
    const ArrayObject& array = context.ExpectArray(slot, ArrayShape::Single, 1, Codec<E>::Sig({}));
    const Object& object = context.Resolve(slot, "an array");
    ObjectScope scope(context, object, "array");
    // Charged before the reserve below, so a large count is refused before memory is taken for it.
    context.Spend(std::uint64_t{sizeof(E)} * array.count);
    out.clear();
    out.reserve(array.count);
    ReadSlots<E>(context, context.Doc().Elements(array),
                 [&](std::size_t, E&& item) { out.push_back(std::move(item)); });
}

template <ArrayElement E>
struct Codec<std::vector<E>> {
    static constexpr Kind kKind = Kind::Object;
    static constexpr bool kContainer = true;

    static std::string ListName(std::string_view library) {
        return "System.Collections.Generic.List`1[[" + Codec<E>::QualifiedName(library) + "]]";
    }
    static TypeSig Sig(std::string_view library) {
        return {BinaryType::SystemClass, PrimitiveType::None, ListName(library)};
    }
    static bool IsNull(const std::vector<E>&) { return false; }

    static void Write(WriteContext& context, const std::vector<E>& list) {
        const std::int32_t id = context.NewId();
        context.MemberReference(id);
        // Passes on the address, not a copy, so the list must stay alive and unmoved until
        // WriteRecord has run.
        context.Enqueue(id, &list, &WriteRecord);
    }

    // Writes the list's class record. Its member slots have no names beside them, so the three
    // writes below must keep the order that Layout declares: _items, _size, _version.
    static void WriteRecord(WriteContext& context, std::int32_t id, const void* object) {
        const auto& list = *static_cast<const std::vector<E>*>(object);
        context.BeginClass(id, &kKey, [&] { return Layout(context.Library()); });
        const std::int32_t itemsId = context.NewId();
        context.MemberReference(itemsId);
        // The same list is queued again, this time for its item array, under the id just written
        // as the _items reference.
        context.Enqueue(itemsId, &list, &WriteArrayRecord<E, std::vector<E>>);
        const auto size = static_cast<std::int32_t>(list.size());
        context.Out().I32(size);  // _size
        context.Out().I32(size);  // _version: a list built by adding its items
    }

    // Reads the class record, then the array its _items member refers to. MemberOrder supplies the
    // positions of the expected members, so order[0] finds _items and order[1] finds _size;
    // _version is not used.
    static void Read(ReadContext& context, const Value& slot, std::vector<E>& list) {
        const Object& object = context.Resolve(slot, "a list");
        const ClassObject& record = context.AsClass(object, "List");
        ObjectScope scope(context, object, "List");
        const auto order = context.MemberOrder(record, &kKey, [] {
            const ClassLayout layout = Layout({});
            return ExpectedLayout{layout.name, layout.memberNames, layout.memberTypes};
        });
        const auto members = context.Doc().Members(record);
        const ArrayObject& items =
            context.ExpectArray(members[order[0]], ArrayShape::Single, 1, Codec<E>::Sig({}));
        const auto* size = std::get_if<std::int32_t>(&members[order[1]]);
        // A .NET list's backing array may be longer than the list. With 4 array slots, a _size of
        // 3 is fine and 5 fails; the negative test comes first so that the unsigned cast keeps the
        // value.
        if (size == nullptr || *size < 0 || static_cast<std::uint32_t>(*size) > items.count) {
            context.Fail("list _size does not fit its " + std::to_string(items.count) + " items");
        }
        ObjectScope itemsScope(context, context.Resolve(members[order[0]], "an array"), "array");
        context.Spend(std::uint64_t{sizeof(E)} * static_cast<std::uint32_t>(*size));
        list.clear();
        list.reserve(static_cast<std::size_t>(*size));
        // Only the first _size slots are list items; the rest is spare capacity and is neither
        // charged nor read.
        ReadSlots<E>(context, context.Doc().Elements(items).first(static_cast<std::size_t>(*size)),
                     [&](std::size_t, E&& item) { list.push_back(std::move(item)); });
    }

private:
    static constexpr char kKey = 0;  // identifies this list type's class metadata

    // Both WriteRecord and Read take the layout from here, so a change to the names, types or
    // order affects the two sides together.
    static ClassLayout Layout(std::string_view library) {
        const TypeSig int32{BinaryType::Primitive, PrimitiveType::Int32, {}};
        return ClassLayout{
            ListName(library), true, {"_items", "_size", "_version"}, {ArraySig<E>(), int32, int32}};
    }
};

template <ArrayElement E>
struct Codec<Array<E>> {
    static constexpr Kind kKind = Kind::Object;
    static constexpr bool kContainer = true;

    static TypeSig Sig(std::string_view) { return ArraySig<E>(); }
    static bool IsNull(const Array<E>&) { return false; }

    static void Write(WriteContext& context, const Array<E>& array) {
        const std::int32_t id = context.NewId();
        context.MemberReference(id);
        context.Enqueue(id, &array, &WriteArrayRecord<E, Array<E>>);
    }

    static void Read(ReadContext& context, const Value& slot, Array<E>& array) {
        ReadSingleArray<E>(context, slot, array);
    }
};

template <ArrayElement E>
struct Codec<Array2D<E>> {
    static constexpr Kind kKind = Kind::Object;
    static constexpr bool kContainer = true;

    // .NET records E[,] as a class: a system class for system element types, else one of ours.
    static TypeSig Sig(std::string_view) {
        const bool system = Codec<E>::kKind != Kind::Object;
        return {system ? BinaryType::SystemClass : BinaryType::Class, PrimitiveType::None,
                Codec<E>::TypeName() + "[,]"};
    }
    static bool IsNull(const Array2D<E>&) { return false; }

    static void Write(WriteContext& context, const Array2D<E>& array) {
        const std::int32_t id = context.NewId();
        context.MemberReference(id);
        context.Enqueue(id, &array, &WriteRecord);
    }

    static void WriteRecord(WriteContext& context, std::int32_t id, const void* object) {
        const auto& array = *static_cast<const Array2D<E>*>(object);
        const std::int32_t lengths[] = {static_cast<std::int32_t>(array.Rows()),
                                        static_cast<std::int32_t>(array.Columns())};
        // The row count goes first; Read takes lengths[0] as rows and lengths[1] as columns.
        context.BinaryArray(id, ArrayShape::Rectangular, lengths, Codec<E>::Sig(context.Library()));
        // Read puts slot i at row i / columns, so Items() has to run row by row.
        WriteSlots<E>(context, array.Items());
    }

    static void Read(ReadContext& context, const Value& slot, Array2D<E>& array) {
        const ArrayObject& record = context.ExpectArray(slot, ArrayShape::Rectangular, 2, Codec<E>::Sig({}));
        ObjectScope scope(context, context.Resolve(slot, "an array"), "array");
        const auto rows = static_cast<std::size_t>(record.lengths[0]);
        const auto columns = static_cast<std::size_t>(record.lengths[1]);
        context.Spend(std::uint64_t{sizeof(E)} * record.count);
        // Built apart from the target and moved in at the end, so a failing element leaves the
        // caller's grid as it was.
        Array2D<E> filled(rows, columns);
        ReadSlots<E>(context, context.Doc().Elements(record),
                     [&](std::size_t i, E&& item) { filled(i / columns, i % columns) = std::move(item); });
        array = std::move(filled);
    }
};

}  // namespace nrbf::detail
