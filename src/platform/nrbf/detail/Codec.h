#pragma once

// How one C++ type travels in a member or array slot. Every codec offers:
//   kKind                       Primitive, String or Object (what array record holds it)
//   Sig(library)                the member type .NET records for it
//   TypeName()                  its .NET type name, without assembly
//   QualifiedName(library)      with assembly, as generic arguments spell it
//   IsNull(value)               whether it is written as a null (runs of nulls are merged)
//   Write(context, value)       writes the slot
//   Read(context, slot, value)  fills value from the slot
// This file holds the primitives and strings; the other codecs follow in their own headers.

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/nrbf/NrbfDocument.h"
#include "platform/nrbf/detail/ReadContext.h"
#include "platform/nrbf/detail/TypeSig.h"
#include "platform/nrbf/detail/WriteContext.h"

namespace nrbf::detail {

enum class Kind { Primitive, String, Object };

template <class M>
inline constexpr bool kUnsupported = false;

template <class M>
struct Codec {
    static_assert(
        kUnsupported<M>,
        "nrbf: no .NET mapping for this member type; use int32_t, float, bool, std::string, a described "
        "enum or record, std::optional, std::shared_ptr, std::vector, nrbf::Array or nrbf::Array2D");
};

template <class M, PrimitiveType P, const char* DotnetName>
struct PrimitiveCodec {
    static constexpr Kind kKind = Kind::Primitive;
    static constexpr PrimitiveType kPrimitive = P;
    static constexpr bool kContainer = false;

    static TypeSig Sig(std::string_view) { return {BinaryType::Primitive, P, {}}; }
    static std::string TypeName() { return DotnetName; }
    static std::string QualifiedName(std::string_view) {
        return TypeName() + ", " + std::string(kSystemLibrary);
    }
    static bool IsNull(const M&) { return false; }

    static void Write(WriteContext& context, M value) {
        if constexpr (std::is_same_v<M, bool>) {
            context.Out().U8(value ? 1 : 0);
        } else if constexpr (std::is_same_v<M, float>) {
            context.Out().F32(value);
        } else if constexpr (std::is_same_v<M, double>) {
            context.Out().F64(value);
        } else {
            context.Out().Fixed(value);
        }
    }

    static void Read(ReadContext& context, const Value& slot, M& value) {
        const M* held = std::get_if<M>(&slot);
        if (held == nullptr) context.Fail("expected a " + std::string(Name(P)) + " value");
        value = *held;
    }
};

inline constexpr char kBooleanName[] = "System.Boolean";
inline constexpr char kByteName[] = "System.Byte";
inline constexpr char kSByteName[] = "System.SByte";
inline constexpr char kInt16Name[] = "System.Int16";
inline constexpr char kUInt16Name[] = "System.UInt16";
inline constexpr char kInt32Name[] = "System.Int32";
inline constexpr char kUInt32Name[] = "System.UInt32";
inline constexpr char kInt64Name[] = "System.Int64";
inline constexpr char kUInt64Name[] = "System.UInt64";
inline constexpr char kSingleName[] = "System.Single";
inline constexpr char kDoubleName[] = "System.Double";

template <>
struct Codec<bool> : PrimitiveCodec<bool, PrimitiveType::Boolean, kBooleanName> {};
template <>
struct Codec<std::uint8_t> : PrimitiveCodec<std::uint8_t, PrimitiveType::Byte, kByteName> {};
template <>
struct Codec<std::int8_t> : PrimitiveCodec<std::int8_t, PrimitiveType::SByte, kSByteName> {};
template <>
struct Codec<std::int16_t> : PrimitiveCodec<std::int16_t, PrimitiveType::Int16, kInt16Name> {};
template <>
struct Codec<std::uint16_t> : PrimitiveCodec<std::uint16_t, PrimitiveType::UInt16, kUInt16Name> {};
template <>
struct Codec<std::int32_t> : PrimitiveCodec<std::int32_t, PrimitiveType::Int32, kInt32Name> {};
template <>
struct Codec<std::uint32_t> : PrimitiveCodec<std::uint32_t, PrimitiveType::UInt32, kUInt32Name> {};
template <>
struct Codec<std::int64_t> : PrimitiveCodec<std::int64_t, PrimitiveType::Int64, kInt64Name> {};
template <>
struct Codec<std::uint64_t> : PrimitiveCodec<std::uint64_t, PrimitiveType::UInt64, kUInt64Name> {};
template <>
struct Codec<float> : PrimitiveCodec<float, PrimitiveType::Single, kSingleName> {};
template <>
struct Codec<double> : PrimitiveCodec<double, PrimitiveType::Double, kDoubleName> {};

/// A string that is never null; a null in the stream is refused (use std::optional<std::string>).
template <>
struct Codec<std::string> {
    static constexpr Kind kKind = Kind::String;
    static constexpr bool kContainer = false;

    static TypeSig Sig(std::string_view) { return {BinaryType::String, PrimitiveType::None, {}}; }
    static std::string TypeName() { return "System.String"; }
    static std::string QualifiedName(std::string_view) {
        return TypeName() + ", " + std::string(kSystemLibrary);
    }
    static bool IsNull(const std::string&) { return false; }

    static void Write(WriteContext& context, const std::string& value) {
        context.String(context.NewId(), value);
    }

    static void Read(ReadContext& context, const Value& slot, std::string& value) {
        const std::string& text = context.ExpectString(slot);
        context.Spend(text.size());
        value = text;
    }
};

}  // namespace nrbf::detail
