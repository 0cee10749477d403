/*
 * Turns the numbers of the wire-format enumerations into fixed names and tells which primitive
 * kinds can hold a value. The Name overloads are plain switches that give "unknown" for a number
 * without an enumerator, so a raw byte cast to an enum can still be named. IsValuePrimitive builds
 * on that answer, which ties the set of accepted primitive kinds to the cases listed in
 * Name(PrimitiveType). The returned views point at string literals, so they stay valid for the
 * whole run and need no copy.
 */
#include "platform/nrbf/NrbfTypes.h"

namespace nrbf {

std::string_view Name(RecordType type) {
    // The switch has no default, so a compiler that warns about unhandled enumerators points here
    // when RecordType gains one.
    switch (type) {
        case RecordType::SerializedStreamHeader:
            return "SerializedStreamHeader";
        case RecordType::ClassWithId:
            return "ClassWithId";
        case RecordType::SystemClassWithMembers:
            return "SystemClassWithMembers";
        case RecordType::ClassWithMembers:
            return "ClassWithMembers";
        case RecordType::SystemClassWithMembersAndTypes:
            return "SystemClassWithMembersAndTypes";
        case RecordType::ClassWithMembersAndTypes:
            return "ClassWithMembersAndTypes";
        case RecordType::BinaryObjectString:
            return "BinaryObjectString";
        case RecordType::BinaryArray:
            return "BinaryArray";
        case RecordType::MemberPrimitiveTyped:
            return "MemberPrimitiveTyped";
        case RecordType::MemberReference:
            return "MemberReference";
        case RecordType::ObjectNull:
            return "ObjectNull";
        case RecordType::MessageEnd:
            return "MessageEnd";
        case RecordType::BinaryLibrary:
            return "BinaryLibrary";
        case RecordType::ObjectNullMultiple256:
            return "ObjectNullMultiple256";
        case RecordType::ObjectNullMultiple:
            return "ObjectNullMultiple";
        case RecordType::ArraySinglePrimitive:
            return "ArraySinglePrimitive";
        case RecordType::ArraySingleObject:
            return "ArraySingleObject";
        case RecordType::ArraySingleString:
            return "ArraySingleString";
        case RecordType::MethodCall:
            return "MethodCall";
        case RecordType::MethodReturn:
            return "MethodReturn";
    }
    // Reached when the enum holds a number with no enumerator, for example 18, which lies in the
    // gap between ArraySingleString and MethodCall.
    return "unknown";
}

std::string_view Name(BinaryType type) {
    switch (type) {
        case BinaryType::Primitive:
            return "Primitive";
        case BinaryType::String:
            return "String";
        case BinaryType::Object:
            return "Object";
        case BinaryType::SystemClass:
            return "SystemClass";
        case BinaryType::Class:
            return "Class";
        case BinaryType::ObjectArray:
            return "ObjectArray";
        case BinaryType::StringArray:
            return "StringArray";
        case BinaryType::PrimitiveArray:
            return "PrimitiveArray";
    }
    return "unknown";
}

// DocumentParser casts the stream byte to PrimitiveType before checking it, so this overload has
// to cope with any of the 256 byte values.
std::string_view Name(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::None:
            return "None";
        case PrimitiveType::Boolean:
            return "Boolean";
        case PrimitiveType::Byte:
            return "Byte";
        case PrimitiveType::Char:
            return "Char";
        case PrimitiveType::Decimal:
            return "Decimal";
        case PrimitiveType::Double:
            return "Double";
        case PrimitiveType::Int16:
            return "Int16";
        case PrimitiveType::Int32:
            return "Int32";
        case PrimitiveType::Int64:
            return "Int64";
        case PrimitiveType::SByte:
            return "SByte";
        case PrimitiveType::Single:
            return "Single";
        case PrimitiveType::TimeSpan:
            return "TimeSpan";
        case PrimitiveType::DateTime:
            return "DateTime";
        case PrimitiveType::UInt16:
            return "UInt16";
        case PrimitiveType::UInt32:
            return "UInt32";
        case PrimitiveType::UInt64:
            return "UInt64";
        case PrimitiveType::Null:
            return "Null";
        case PrimitiveType::String:
            return "String";
    }
    return "unknown";
}

std::string_view Name(ArrayShape shape) {
    switch (shape) {
        case ArrayShape::Single:
            return "Single";
        case ArrayShape::Jagged:
            return "Jagged";
        case ArrayShape::Rectangular:
            return "Rectangular";
        case ArrayShape::SingleOffset:
            return "SingleOffset";
        case ArrayShape::JaggedOffset:
            return "JaggedOffset";
        case ArrayShape::RectangularOffset:
            return "RectangularOffset";
    }
    return "unknown";
}

// Works on unchecked numbers: 8 (Int32) is named and gives true, 4 and 200 have no name and give
// false, and 17 (Null) has a name but is turned down by its own case.
bool IsValuePrimitive(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::None:
        case PrimitiveType::Null:
        case PrimitiveType::String:
            return false;
        default:
            // A new primitive kind must get a case in Name as well, or it is refused here and the
            // parser rejects streams that use it.
            return Name(type) != "unknown";
    }
}

}  // namespace nrbf
